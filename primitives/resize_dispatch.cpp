#include "resize_kernels.h"

namespace vastrel {
namespace {

constexpr PathTable<ResizeKernels> kResizeTable{{
    &generic::kResizeKernels,
    // The SSE path has no resize code of its own.
    &generic::kResizeKernels,
    VASTREL_X86_KERNELS(&sse2::kResizeKernels, &generic::kResizeKernels),
    VASTREL_X86_KERNELS(&sse2::kResizeKernels, &generic::kResizeKernels),
    VASTREL_X86_KERNELS(&ssse3::kResizeKernels, &generic::kResizeKernels),
    VASTREL_X86_KERNELS(&sse41::kResizeKernels, &generic::kResizeKernels),
}};

}  // namespace

const ResizeKernels& ResizeKernelsFor(CpuPath path) { return kResizeTable[path]; }

}  // namespace vastrel
