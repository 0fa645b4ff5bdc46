/*
 * Publishes the SSE4.1 path's over and partial compositing rows as one table.
 */
#include "blend_kernels.h"

namespace vastrel::sse41 {

const BlendKernels kBlendKernels{&OverRow, &PartialRow};

}  // namespace vastrel::sse41
