// Every primitive's per-path kernel table, filled at compile time; the path
// index stored at load picks the entry.
#include "blend_kernels.h"
#include "resize_kernels.h"
#include "ycbcr422_kernels.h"

namespace vastrel {
namespace {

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
