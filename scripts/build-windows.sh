#!/bin/sh
# Cross-builds the 32-bit Windows library: build-windows/bin/Vastrel.dll, its
# import library build-windows/Vastrel.dll.a, and beside the DLL the three
# runtime DLLs that it and its hosts need. Starts no Wine.
# Usage: scripts/build-windows.sh [extra cmake configure arguments]
#   (-DVASTREL_BUILD_TESTS=OFF builds the libraries alone)
#   VASTREL_JOBS   parallel build jobs (default: all cores)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-windows"
. "$root/scripts/toolchain.sh"
"$root/scripts/install-deps.sh" windows
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVASTREL_WERROR=ON "$@" >/dev/null
cmake --build "$build" --parallel "$jobs"
echo "built $build/bin/Vastrel.dll"
