/*
 * Publishes the SSE2 path's over and partial compositing rows as one table.
 */
#include "blend_kernels.h"

namespace vastrel::sse2 {

const BlendKernels kBlendKernels{&OverRow, &PartialRow};

}  // namespace vastrel::sse2
