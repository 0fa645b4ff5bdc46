// Shared pieces of the benchmarks. Benchmark names follow
// "<operation>/<case>/<implementation>", which bench/table.py groups by case;
// implementations are "vastrel" (selected path), "vastrel_<path>", peer
// library names, and "memcpy".
#ifndef VASTREL_BENCH_SUPPORT_H
#define VASTREL_BENCH_SUPPORT_H

#include <benchmark/benchmark.h>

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

}  // namespace vastrel::bench

#endif
