# Cross build for 32-bit Windows with Debian's mingw-w64 GCC, posix thread
# model (std::thread and std::mutex need it):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
# Tests run under Wine through the emulator below; building never starts Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VASTREL_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${VASTREL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VASTREL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VASTREL_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${VASTREL_MINGW_PREFIX}-objdump)

# The baseline for everything outside the SIMD folders: plain i686 integer code
# and x87 floating point, said out loud rather than left to the compiler's
# default, so no SSE instruction can reach code that the generic path runs.
set(CMAKE_C_FLAGS_INIT "-march=i686 -mfpmath=387")
set(CMAKE_CXX_FLAGS_INIT "-march=i686 -mfpmath=387")

set(CMAKE_FIND_ROOT_PATH /usr/${VASTREL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run.sh")
endif()
