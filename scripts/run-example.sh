#!/bin/sh
# Builds the library and the example host, then runs the host: it loads the
# library as any host would and writes its pictures to build/example-output/.
# Also cross-builds the 32-bit Windows library, build-windows/bin/Vastrel.dll.
#   VASTREL_JOBS   parallel build jobs (default: all cores)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/toolchain.sh"
"$root/scripts/install-deps.sh" build example
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --parallel "$jobs"
"$root/scripts/build-windows.sh" -DVASTREL_BUILD_TESTS=OFF
mkdir -p "$root/build/example-output"
cd "$root/build/example-output"
"$root/build/examples/vastrel_example_host"
