/*
 * Prints which processor path the library selected, then runs every registered benchmark.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "cpu_path.h"

int main(int argc, char** argv) {
    std::printf("selected path: %s\n", vastrel::CpuPathName(vastrel::SelectedCpuPath()));
    benchmark::Initialize(&argc, argv);
    // Unknown flags end the run with status 1 before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
