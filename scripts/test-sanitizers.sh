#!/bin/sh
# Builds the library and every test with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite; then builds again under
# ThreadSanitizer and runs the host tests (the concurrency test among them).
# The first report of any sanitizer fails the run.
#   VASTREL_JOBS   parallel build and test jobs (default: all cores)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/toolchain.sh"
"$root/scripts/install-deps.sh" build example sanitize

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

configure() {
    CC=$vastrel_clang CXX=$vastrel_clangxx cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVASTREL_WERROR=ON \
        -DVASTREL_BUILD_EXAMPLES=OFF -DVASTREL_SANITIZE="$2" >/dev/null
}

start=$(date +%s)
echo "== address and undefined-behaviour sanitizers: every test"
configure "$root/build-asan" address,undefined
cmake --build "$root/build-asan" --parallel "$jobs"
ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs"

echo "== thread sanitizer: host tests"
configure "$root/build-tsan" thread
cmake --build "$root/build-tsan" --parallel "$jobs" --target vastrel_host_tests
"$root/build-tsan/tests/vastrel_host_tests" --gtest_brief=1
echo "sanitizers: done in $(( $(date +%s) - start )) s"
