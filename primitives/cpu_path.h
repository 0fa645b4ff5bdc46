// Processor paths: which kernels every primitive call runs. The path is chosen
// once at load (ippStaticInit) and only read afterwards.
#ifndef VASTREL_PRIMITIVES_CPU_PATH_H
#define VASTREL_PRIMITIVES_CPU_PATH_H

#include <cstdint>

#include "ipp_types.h"

namespace vastrel {

// Ordered from the least to the most demanding; a path may use everything the
// paths before it use.
enum class CpuPath : int { kGeneric = 0, kSse, kSse2, kSse3, kSsse3, kSse41 };
constexpr int kCpuPathCount = 6;

const char* CpuPathName(CpuPath path);

// What the processor reports, as far as path selection cares.
struct CpuFeatures {
    bool has_cpuid;
    char vendor[13];        // leaf 0 vendor string, NUL-terminated
    std::uint32_t leaf1_ecx;
    std::uint32_t leaf1_edx;
};

struct PathSelection {
    CpuPath path;
    IppStatus status;  // ippStsNoErr, or ippStsNonIntelCpu
};

// Pure: the whole selection rule, testable with made-up processors.
PathSelection SelectCpuPath(const CpuFeatures& features);

// Reads the running processor (generic features on non-x86 builds).
CpuFeatures ProbeCpuFeatures();

// The path stored at load; the generic path until ippStaticInit has run.
CpuPath SelectedCpuPath();
void StoreSelectedCpuPath(CpuPath path);

// Whether the running processor can execute a path's kernels (for tests and
// benchmarks that call every path's kernels directly).
bool CpuCanRun(CpuPath path);

}  // namespace vastrel

#endif
