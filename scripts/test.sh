#!/bin/sh
# Builds everything with warnings as errors and runs every test suite. Every
# stage runs even when one before it failed; the end is one line per stage
# (name, passed or failed, seconds) and "N passed, M failed", counting stages.
# Exits non-zero when any stage failed.
#   VASTREL_JOBS   parallel build and test jobs (default: all cores)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/toolchain.sh"
export VASTREL_JOBS="$jobs"

# Each stage is one command; within a function the steps are chained with &&
# (set -e does not stop a function that runs as a condition).
install_packages() {
    "$root/scripts/install-deps.sh" build example bench emulate
}

native_release() {
    cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DVASTREL_WERROR=ON \
        -DVASTREL_BUILD_BENCH=ON -DVASTREL_QEMU_RUNS=ON >/dev/null &&
        cmake --build "$root/build-test" --parallel "$jobs" &&
        ctest --test-dir "$root/build-test" --output-on-failure --parallel "$jobs" --label-exclude qemu
}

# The suites of the Release build under qemu-x86_64, once per processor path.
native_emulated() {
    ctest --test-dir "$root/build-test" --output-on-failure --parallel "$jobs" --label-regex qemu
}

# Without optimisation nothing is inlined, so every inline function that a
# path folder's objects define shows up in them: the path-symbol check sees
# there what a Release build hides. Library and check only.
native_debug_path_symbols() {
    cmake -S "$root" -B "$root/build-debug" -DCMAKE_BUILD_TYPE=Debug -DVASTREL_WERROR=ON \
        -DVASTREL_BUILD_EXAMPLES=OFF >/dev/null &&
        cmake --build "$root/build-debug" --parallel "$jobs" --target vastrel vastrel_path_symbols_fixture &&
        ctest --test-dir "$root/build-debug" --output-on-failure --tests-regex '^paths\.'
}

summary=""
passed=0
failed=0
stage() {
    name=$1
    shift
    echo "== $name"
    stage_started=$(date +%s)
    if "$@"; then
        outcome=passed
        passed=$((passed + 1))
    else
        outcome=failed
        failed=$((failed + 1))
    fi
    line=$(printf '%-44s %-6s %5d s' "$name" "$outcome" $(($(date +%s) - stage_started)))
    echo "== $line"
    summary="$summary$line
"
}

stage "packages" install_packages
stage "native build and tests (Release)" native_release
stage "native suites under qemu, per path" native_emulated
stage "path symbols in a Debug build" native_debug_path_symbols
stage "sanitizers: ASan+UBSan all, TSan host" "$root/scripts/test-sanitizers.sh"
stage "32-bit Windows build, tests under Wine" "$root/scripts/test-windows.sh"
stage "fuzzing" "$root/scripts/test-fuzz.sh"

echo
echo "== summary"
printf '%s' "$summary"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
