#ifndef VASTREL_IMAGING_COMPOSITING_LOOP_H
#define VASTREL_IMAGING_COMPOSITING_LOOP_H

#include <cstdint>

#include "blend_kernels.h"
#include "vastrel.h"

namespace vastrel {

// Composites `overlay` over `destination` in place with the overlay's alpha
// scaled by `opacity` (0..254), row by row with the given path's kernels.
// The destination's width, height and stride govern the walk; the overlay
// advances by its own stride. Checks nothing: callers reject null pixels and
// negative sides first.
void CompositeRows(const ImageDescriptor& destination, const ImageDescriptor& overlay, std::uint8_t opacity,
                   const BlendKernels& kernels);

// The same with the kernels of the path selected at load.
void CompositeRows(const ImageDescriptor& destination, const ImageDescriptor& overlay, std::uint8_t opacity);

}  // namespace vastrel

#endif
