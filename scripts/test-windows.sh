#!/bin/sh
# Cross-builds Vastrel.dll and the test suites for 32-bit Windows, checks the
# DLL's export table, and runs the suites under Wine once per emulated
# processor path (ctest, one process per suite and path). Exits non-zero on
# any failure, names the suites that passed only when run again, and prints
# how long it took.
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
log="$build/ctest-output.log"
trap '"$root/tests/windows/wine-server.sh" stop >/dev/null 2>&1 || true' EXIT
# A suite that fails is run once more: the emulator itself now and then
# crashes a process, while a real failure fails both times. ctest prints a
# result line for every run, so a suite with a failed run and a passed one
# passed only on the rerun.
{
    status=0
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --repeat until-pass:2 2>&1 || status=$?
    echo "$status" >"$log.status"
} | tee "$log"
status=$(cat "$log.status")
rerun=$(awk '
    / Test +#[0-9]+: / {
        sub(/.* Test +#[0-9]+: /, "")
        name = $1
        if ($0 ~ / Passed +[0-9.]+ sec/) passed[name] = 1; else failed_once[name] = 1
    }
    END { for (name in failed_once) if (name in passed) print name }' "$log" | sort | tr '\n' ' ')
if [ -n "$rerun" ]; then
    echo "windows: passed only when run again: $rerun"
else
    echo "windows: no suite needed a second run"
fi
echo "windows: $(( $(date +%s) - started )) s"
exit "$status"
