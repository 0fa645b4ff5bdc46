// Every primitive's per-path kernel table, filled at compile time; the path
// index stored at load picks the entry.
#include "blend_kernels.h"
#include "resize_kernels.h"
#include "ycbcr422_kernels.h"

namespace vastrel {
namespace {

// A per-path table of kernels, filled at compile time: entry i serves path i.
template <typename Kernels>
struct PathTable {
    const Kernels* entries[kCpuPathCount];
    const Kernels& operator[](CpuPath path) const { return *entries[static_cast<int>(path)]; }
};

// The per-path table of a primitive whose kernels live in the namespaces
// generic, sse2, ssse3 and sse41 under the name `table`. The SSE path runs the
// generic kernels (nothing in SSE alone helps 8-bit integer work) and SSE3
// runs SSE2's; on builds without x86 SIMD files every path runs generic.
#if defined(VASTREL_HAS_X86_PATHS)
#define VASTREL_PATH_TABLE(Kernels, table) \
    PathTable<Kernels> { {&generic::table, &generic::table, &sse2::table, &sse2::table, &ssse3::table, &sse41::table} }
#else
#define VASTREL_PATH_TABLE(Kernels, table) \
    PathTable<Kernels> { {&generic::table, &generic::table, &generic::table, &generic::table, &generic::table, &generic::table} }
#endif

constexpr PathTable<ResizeKernels> kResizeTable = VASTREL_PATH_TABLE(ResizeKernels, kResizeKernels);
constexpr PathTable<BlendKernels> kBlendTable = VASTREL_PATH_TABLE(BlendKernels, kBlendKernels);
constexpr PathTable<BgraToYCbCr422Kernels> kToYCbCr422Table =
    VASTREL_PATH_TABLE(BgraToYCbCr422Kernels, kBgraToYCbCr422Kernels);
constexpr PathTable<YCbCr422ToBgraKernels> kToBgraTable =
    VASTREL_PATH_TABLE(YCbCr422ToBgraKernels, kYCbCr422ToBgraKernels);

}  // namespace

const ResizeKernels& ResizeKernelsFor(CpuPath path) { return kResizeTable[path]; }
const BlendKernels& BlendKernelsFor(CpuPath path) { return kBlendTable[path]; }
const BgraToYCbCr422Kernels& BgraToYCbCr422KernelsFor(CpuPath path) { return kToYCbCr422Table[path]; }
const YCbCr422ToBgraKernels& YCbCr422ToBgraKernelsFor(CpuPath path) { return kToBgraTable[path]; }

}  // namespace vastrel
