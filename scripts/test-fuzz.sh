#!/bin/sh
# Builds the libFuzzer targets (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs all of them at once, each for a bounded
# time, starting from the committed seeds in fuzz/corpus/<target>. Any crash,
# failed check, leak, hang or sanitizer report fails the run; the input that
# shows it is kept under build-fuzz/run/<target>/findings/.
#   VASTREL_FUZZ_SECONDS  time per target (default 120)
#   VASTREL_FUZZ_TARGETS  which targets (default: all four)
#   VASTREL_JOBS          parallel build jobs (default: all cores)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/toolchain.sh"
seconds=${VASTREL_FUZZ_SECONDS:-120}
targets=${VASTREL_FUZZ_TARGETS:-"resize bgra_to_ycbcr422 ycbcr422_to_bgra status_text"}
build="$root/build-fuzz"
"$root/scripts/install-deps.sh" build sanitize

start=$(date +%s)
echo "== fuzz targets: build"
CC=$vastrel_clang CXX=$vastrel_clangxx cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVASTREL_WERROR=ON \
    -DVASTREL_BUILD_EXAMPLES=OFF -DVASTREL_BUILD_FUZZ=ON >/dev/null
names=""
for target in $targets; do names="$names ${target}_fuzzer"; done
# shellcheck disable=SC2086
cmake --build "$build" --parallel "$jobs" --target $names

echo "== fuzz targets: ${seconds} s each, all at once"
run="$build/run"
rm -rf "$run"
for target in $targets; do
    mkdir -p "$run/$target/corpus" "$run/$target/findings"
    (
        set +e
        ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
            "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
            -artifact_prefix="$run/$target/findings/" "$run/$target/corpus" "$root/fuzz/corpus/$target" \
            >"$run/$target/log" 2>&1
        echo $? >"$run/$target/status"
    ) &
done
wait

passed=0
failed=0
for target in $targets; do
    status=$(cat "$run/$target/status")
    executions=$(awk '/stat::number_of_executed_units/ {print $2}' "$run/$target/log" | tail -n1)
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "$target: ${executions:-?} executions, no finding"
    else
        failed=$((failed + 1))
        echo "$target: FAILED after ${executions:-?} executions (exit $status); log $run/$target/log"
        grep -E 'check failed|ERROR|SUMMARY|runtime error|Test unit written' "$run/$target/log" | head -n 20 || true
    fi
done
echo "fuzzing took $(( $(date +%s) - start )) s"
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
