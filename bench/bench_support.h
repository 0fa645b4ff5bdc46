// Shared pieces of the benchmarks. Benchmark names follow
// "<operation>/<case>/<implementation>", which bench/table.py groups by case;
// implementations are "vastrel" (selected path), "vastrel_<path>", peer
// library names, and "memcpy".
#ifndef VASTREL_BENCH_SUPPORT_H
#define VASTREL_BENCH_SUPPORT_H

#include <benchmark/benchmark.h>
#include <libyuv/cpu_id.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cpu_path.h"

namespace vastrel::bench {

inline std::vector<std::uint8_t> RandomBytes(std::size_t count, std::uint32_t seed = 1) {
    std::vector<std::uint8_t> bytes(count);
    std::mt19937 random(seed);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

// Registers "<prefix>/vastrel_<path>" for every path this processor can run,
// calling `run(path, state)`.
inline void RegisterPerPath(const std::string& prefix,
                            const std::function<void(CpuPath, benchmark::State&)>& run) {
    for (int i = 0; i < kCpuPathCount; ++i) {
        const CpuPath path = static_cast<CpuPath>(i);
        if (!CpuCanRun(path)) continue;
        benchmark::RegisterBenchmark((prefix + "/vastrel_" + CpuPathName(path)).c_str(),
                                     [run, path](benchmark::State& state) { run(path, state); })
            ->Unit(benchmark::kMicrosecond);
    }
}

// Registers "<prefix>/memcpy" copying `bytes` bytes.
inline void RegisterMemcpy(const std::string& prefix, std::size_t bytes) {
    benchmark::RegisterBenchmark((prefix + "/memcpy").c_str(),
                                 [bytes](benchmark::State& state) {
                                     std::vector<std::uint8_t> from = RandomBytes(bytes), to(bytes);
                                     for (auto _ : state) {
                                         std::memcpy(to.data(), from.data(), bytes);
                                         benchmark::ClobberMemory();
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond);
}

// Registers "<prefix>/libyuv" (its default, fastest path, AVX2 where the
// processor has it) and "<prefix>/libyuv_ssse3" (capped at SSSE3, beside our
// paths, which stop at SSE4.1), each calling `run(state)`. The cap goes
// through libyuv's own flag mask: some builds ignore its environment
// variables.
inline void RegisterLibyuv(const std::string& prefix, const std::function<void(benchmark::State&)>& run) {
    struct Level {
        const char* name;
        int flags;
    };
    const Level levels[] = {
        {"libyuv", -1},
        {"libyuv_ssse3", libyuv::kCpuInitialized | libyuv::kCpuHasX86 | libyuv::kCpuHasSSE2 | libyuv::kCpuHasSSSE3},
    };
    for (const Level& level : levels) {
        const int flags = level.flags;
        benchmark::RegisterBenchmark((prefix + "/" + level.name).c_str(),
                                     [run, flags](benchmark::State& state) {
                                         libyuv::MaskCpuFlags(flags);
                                         run(state);
                                         libyuv::MaskCpuFlags(-1);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace vastrel::bench

#endif
