# Sources of the library, one list per layer. The generic kernels, the
# primitives' own code, imaging and the service are compiled for the baseline
# processor; each SIMD path's folder gets its own instruction-set flags and
# nothing else does.
set(_root "${CMAKE_CURRENT_SOURCE_DIR}")
file(GLOB VASTREL_PRIMITIVES_SOURCES CONFIGURE_DEPENDS "${_root}/primitives/*.cpp" "${_root}/primitives/generic/*.cpp")
file(GLOB VASTREL_IMAGING_SOURCES CONFIGURE_DEPENDS "${_root}/imaging/*.cpp")
file(GLOB VASTREL_SERVICE_SOURCES CONFIGURE_DEPENDS "${_root}/service/*.cpp")

set(VASTREL_PATH_DEFINITIONS "")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(VASTREL_PATH_DEFINITIONS VASTREL_HAS_X86_PATHS)
  foreach(_path_flags "sse2|-msse2" "ssse3|-mssse3" "sse41|-msse4.1")
    string(REPLACE "|" ";" _pair "${_path_flags}")
    list(GET _pair 0 _path)
    list(GET _pair 1 _flag)
    file(GLOB _path_sources CONFIGURE_DEPENDS "${_root}/primitives/${_path}/*.cpp")
    set_source_files_properties(${_path_sources} PROPERTIES COMPILE_OPTIONS "${_flag}")
    list(APPEND VASTREL_PRIMITIVES_SOURCES ${_path_sources})
  endforeach()
endif()
