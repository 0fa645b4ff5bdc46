/*
 * Looks up, for a processor path, the row kernels of each YCbCr 4:2:2 conversion direction by
 * indexing one constant table per direction, built from the kernel objects named in the macro.
 */
#include "ycbcr422_kernels.h"

namespace vastrel {
namespace {

constexpr PathTable<BgraToYCbCr422Kernels> kToYCbCr422Table =
    VASTREL_PATH_TABLE(BgraToYCbCr422Kernels, kBgraToYCbCr422Kernels);
constexpr PathTable<YCbCr422ToBgraKernels> kToBgraTable =
    VASTREL_PATH_TABLE(YCbCr422ToBgraKernels, kYCbCr422ToBgraKernels);

}  // namespace

const BgraToYCbCr422Kernels& BgraToYCbCr422KernelsFor(CpuPath path) { return kToYCbCr422Table[path]; }
const YCbCr422ToBgraKernels& YCbCr422ToBgraKernelsFor(CpuPath path) { return kToBgraTable[path]; }

}  // namespace vastrel
