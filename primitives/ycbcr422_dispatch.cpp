// Which kernels each processor path runs for the two YCbCr 4:2:2 conversions.
// SSE adds nothing for this integer work; SSE3 runs the SSE2 kernels.
#include "ycbcr422_kernels.h"

namespace vastrel {
namespace {

constexpr PathTable<BgraToYCbCr422Kernels> kToYCbCr422Table{{
    &generic::kBgraToYCbCr422Kernels,
    &generic::kBgraToYCbCr422Kernels,
    VASTREL_X86_KERNELS(&sse2::kBgraToYCbCr422Kernels, &generic::kBgraToYCbCr422Kernels),
    VASTREL_X86_KERNELS(&sse2::kBgraToYCbCr422Kernels, &generic::kBgraToYCbCr422Kernels),
    VASTREL_X86_KERNELS(&ssse3::kBgraToYCbCr422Kernels, &generic::kBgraToYCbCr422Kernels),
    VASTREL_X86_KERNELS(&sse41::kBgraToYCbCr422Kernels, &generic::kBgraToYCbCr422Kernels),
}};

constexpr PathTable<YCbCr422ToBgraKernels> kToBgraTable{{
    &generic::kYCbCr422ToBgraKernels,
    &generic::kYCbCr422ToBgraKernels,
    VASTREL_X86_KERNELS(&sse2::kYCbCr422ToBgraKernels, &generic::kYCbCr422ToBgraKernels),
    VASTREL_X86_KERNELS(&sse2::kYCbCr422ToBgraKernels, &generic::kYCbCr422ToBgraKernels),
    VASTREL_X86_KERNELS(&ssse3::kYCbCr422ToBgraKernels, &generic::kYCbCr422ToBgraKernels),
    VASTREL_X86_KERNELS(&sse41::kYCbCr422ToBgraKernels, &generic::kYCbCr422ToBgraKernels),
}};

}  // namespace

const BgraToYCbCr422Kernels& BgraToYCbCr422KernelsFor(CpuPath path) { return kToYCbCr422Table[path]; }
const YCbCr422ToBgraKernels& YCbCr422ToBgraKernelsFor(CpuPath path) { return kToBgraTable[path]; }

}  // namespace vastrel
