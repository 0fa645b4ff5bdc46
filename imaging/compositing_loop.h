#ifndef VASTREL_IMAGING_COMPOSITING_LOOP_H
#define VASTREL_IMAGING_COMPOSITING_LOOP_H

#include <cstdint>

#include "ipp_types.h"
#include "vastrel.h"

namespace vastrel {

// Composites `overlay` over `destination` in place with the overlay's alpha
// scaled by `opacity` (0..254). The destination's width, height and stride
// govern the walk; the overlay advances by its own stride. Returns the
// primitive's status: a null pixel pointer or a side below 0 is refused
// before any pixel is written.
IppStatus CompositeAtOpacity(const ImageDescriptor& destination, const ImageDescriptor& overlay,
                             std::uint8_t opacity);

}  // namespace vastrel

#endif
