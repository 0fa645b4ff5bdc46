#!/bin/sh
# Cross-builds Vastrel.dll and the test suites for 32-bit Windows, checks the
# DLL's export table, and runs the suites under Wine once per emulated
# processor path (ctest, one process per suite and path). Exits non-zero on
# any failure and prints how long it took.
#   VASTREL_JOBS   parallel build and test jobs (default: all cores)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-windows"
. "$root/scripts/toolchain.sh"
started=$(date +%s)

"$root/scripts/setup-wine.sh"
"$root/scripts/build-windows.sh" -DVASTREL_BUILD_TESTS=ON
"$root/tests/windows/check_dll_exports.sh" i686-w64-mingw32-objdump "$build/bin/Vastrel.dll"

# ctest starts and stops the build's wineserver; stop it also when interrupted.
export WINEPREFIX="$build/wine-prefix"
trap '"$root/tests/windows/wine-server.sh" stop >/dev/null 2>&1 || true' EXIT
status=0
# A suite that fails is run once more: the emulator itself now and then
# crashes a process, while a real failure fails both times.
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --repeat until-pass:2 || status=$?
echo "windows: $(( $(date +%s) - started )) s"
exit "$status"
