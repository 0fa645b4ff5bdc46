# 32-bit Windows: Vastrel.dll with its version resource and one export, the
# shared C++ runtime of the toolchain beside it, and every executable in the
# same folder so the loader finds them all without a search path.
enable_language(RC)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# A host that catches the library's exceptions (std::bad_alloc from Resize)
# must share one C++ runtime with it, so both link these DLLs rather than
# static copies. They come from the same toolchain variant (dw2, posix threads).
set(VASTREL_RUNTIME_DLLS "")
foreach(_dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${_dll}
                  OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not ship ${_dll}")
  endif()
  list(APPEND VASTREL_RUNTIME_DLLS "${_path}")
endforeach()
file(COPY ${VASTREL_RUNTIME_DLLS} DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
add_link_options(-shared-libgcc)
