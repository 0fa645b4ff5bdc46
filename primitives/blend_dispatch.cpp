#include "blend_kernels.h"

namespace vastrel {
namespace {

// SSE runs the generic kernels and SSE3 shares SSE2's.
constexpr PathTable<BlendKernels> kBlendTable{{
    &generic::kBlendKernels,
    &generic::kBlendKernels,
    VASTREL_X86_KERNELS(&sse2::kBlendKernels, &generic::kBlendKernels),
    VASTREL_X86_KERNELS(&sse2::kBlendKernels, &generic::kBlendKernels),
    VASTREL_X86_KERNELS(&ssse3::kBlendKernels, &generic::kBlendKernels),
    VASTREL_X86_KERNELS(&sse41::kBlendKernels, &generic::kBlendKernels),
}};

}  // namespace

const BlendKernels& BlendKernelsFor(CpuPath path) { return kBlendTable[path]; }

}  // namespace vastrel
