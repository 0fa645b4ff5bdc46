#!/bin/sh
# Installs the peer libraries, builds the benchmarks and prints a table of
# medians with ratios to each peer and to memcpy.
# Usage: bench/run.sh [benchmark filter regex]
#   VASTREL_JOBS   parallel build jobs (default: all cores)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/toolchain.sh"
"$root/scripts/install-deps.sh" build bench
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DVASTREL_BUILD_BENCH=ON \
      -DVASTREL_BUILD_TESTS=OFF -DVASTREL_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$root/build-bench" --parallel "$jobs" --target vastrel_bench
mkdir -p "$root/bench/results"
out="$root/bench/results/latest.json"
"$root/build-bench/bench/vastrel_bench" --benchmark_filter="${1:-.}" --benchmark_repetitions=7 \
    --benchmark_report_aggregates_only=true --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 "$root/bench/table.py" "$out"
