#!/bin/sh
# Builds everything with warnings as errors and runs every test suite.
#   VASTREL_JOBS   parallel build and test jobs (default: all cores)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/toolchain.sh"
export VASTREL_JOBS="$jobs"
"$root/scripts/install-deps.sh" build example bench

echo "== native build and tests"
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DVASTREL_WERROR=ON -DVASTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build-test" --parallel "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure --parallel "$jobs"

echo "== sanitizers: ASan+UBSan on every test, TSan on the host tests"
"$root/scripts/test-sanitizers.sh"

echo "== 32-bit Windows build, tests under Wine"
"$root/scripts/test-windows.sh"

echo "== fuzzing"
"$root/scripts/test-fuzz.sh"
