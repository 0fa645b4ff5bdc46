#include "blend_kernels.h"

namespace vastrel {
namespace {

// SSE runs the generic kernels, SSE3 shares SSE2's, and SSE4.1 adds nothing
// over SSSE3 for this arithmetic.
constexpr PathTable<BlendKernels> kBlendTable{{
    &generic::kBlendKernels,
    &generic::kBlendKernels,
    VASTREL_X86_KERNELS(&sse2::kBlendKernels, &generic::kBlendKernels),
    VASTREL_X86_KERNELS(&sse2::kBlendKernels, &generic::kBlendKernels),
    VASTREL_X86_KERNELS(&ssse3::kBlendKernels, &generic::kBlendKernels),
    VASTREL_X86_KERNELS(&ssse3::kBlendKernels, &generic::kBlendKernels),
}};

}  // namespace

const BlendKernels& BlendKernelsFor(CpuPath path) { return kBlendTable[path]; }

}  // namespace vastrel
