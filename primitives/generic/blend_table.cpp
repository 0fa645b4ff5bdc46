/*
 * Publishes the generic over and partial-opacity rows as this path's table.
 */
#include "blend_kernels.h"

namespace vastrel::generic {

const BlendKernels kBlendKernels{&OverRow, &PartialRow};

}  // namespace vastrel::generic
