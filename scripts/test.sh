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
    "$root/scripts/install-deps.sh" build example bench
}

native_release() {
    cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DVASTREL_WERROR=ON \
        -DVASTREL_BUILD_BENCH=ON >/dev/null &&
        cmake --build "$root/build-test" --parallel "$jobs" &&
        ctest --test-dir "$root/build-test" --output-on-failure --parallel "$jobs"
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
stage "sanitizers: ASan+UBSan all, TSan host" "$root/scripts/test-sanitizers.sh"
stage "32-bit Windows build, tests under Wine" "$root/scripts/test-windows.sh"
stage "fuzzing" "$root/scripts/test-fuzz.sh"

echo
echo "== summary"
printf '%s' "$summary"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
