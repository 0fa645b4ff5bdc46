/*
 * Turns what the processor reports into a processor path, and keeps the one path that every later
 * primitive call reads. SelectCpuPath is pure: it picks the path from the leaf-1 flags.
 * StoreSelectedCpuPath writes the shared value that SelectedCpuPath returns. CpuCanRun probes the
 * processor again and checks a path against its flags.
 */
#include "cpu_path.h"

#include <cstring>

namespace vastrel {
namespace {

// A plain value: written once while the library loads, before any host can
// reach a primitive, and only read after that.
CpuPath g_selected_path = CpuPath::kGeneric;

// Feature bits of CPUID leaf 1 that PathFromFlags tests, from the most demanding down.
constexpr std::uint32_t kEcxSse3 = 1u << 0;
constexpr std::uint32_t kEcxSsse3 = 1u << 9;
constexpr std::uint32_t kEcxSse41 = 1u << 19;
constexpr std::uint32_t kEcxSse42 = 1u << 20;
constexpr std::uint32_t kEdxSse = 1u << 25;
constexpr std::uint32_t kEdxSse2 = 1u << 26;

// Returns the most demanding path whose flag is set, because the ecx tests come first. For
// example, ecx with only bit 9 and edx with bit 26 gives kSsse3. An SSE4.2 bit on its own also
// picks kSse41.
CpuPath PathFromFlags(std::uint32_t ecx, std::uint32_t edx) {
    if (ecx & (kEcxSse42 | kEcxSse41)) return CpuPath::kSse41;
    if (ecx & kEcxSsse3) return CpuPath::kSsse3;
    if (ecx & kEcxSse3) return CpuPath::kSse3;
    if (edx & kEdxSse2) return CpuPath::kSse2;
    if (edx & kEdxSse) return CpuPath::kSse;
    return CpuPath::kGeneric;
}

}  // namespace

const char* CpuPathName(CpuPath path) {
    switch (path) {
        case CpuPath::kGeneric: return "generic";
        case CpuPath::kSse: return "sse";
        case CpuPath::kSse2: return "sse2";
        case CpuPath::kSse3: return "sse3";
        case CpuPath::kSsse3: return "ssse3";
        case CpuPath::kSse41: return "sse41";
    }
    // Reached only for a value outside the six enumerators.
    return "unknown";
}

PathSelection SelectCpuPath(const CpuFeatures& features) {
    // Without CPUID nothing can be probed, so this gives the generic path with the non-Intel
    // status.
    if (!features.has_cpuid) return {CpuPath::kGeneric, ippStsNonIntelCpu};
    // The path depends on the features alone; the vendor changes only the status.
    const CpuPath path = PathFromFlags(features.leaf1_ecx, features.leaf1_edx);
    // Only the first 12 bytes are compared; the 13th holds the terminator.
    const bool intel = std::strncmp(features.vendor, "GenuineIntel", 12) == 0;
    return {path, intel ? ippStsNoErr : ippStsNonIntelCpu};
}

CpuPath SelectedCpuPath() { return g_selected_path; }

void StoreSelectedCpuPath(CpuPath path) { g_selected_path = path; }

bool CpuCanRun(CpuPath path) {
#if defined(VASTREL_HAS_X86_PATHS)
    const CpuFeatures features = ProbeCpuFeatures();
    if (!features.has_cpuid) return path == CpuPath::kGeneric;
    // Relies on the order of CpuPath: every path at or below the one the flags pick can run.
    return static_cast<int>(path) <= static_cast<int>(PathFromFlags(features.leaf1_ecx, features.leaf1_edx));
#else
    // Builds without the x86 paths run only the generic kernels.
    return path == CpuPath::kGeneric;
#endif
}

}  // namespace vastrel
