/*
 * Gathers the SSSE3 over and partial rows into this path's kernel table.
 */
#include "blend_kernels.h"

namespace vastrel::ssse3 {

const BlendKernels kBlendKernels{&OverRow, &PartialRow};

}  // namespace vastrel::ssse3
