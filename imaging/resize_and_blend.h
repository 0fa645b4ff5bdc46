#ifndef VASTREL_IMAGING_RESIZE_AND_BLEND_H
#define VASTREL_IMAGING_RESIZE_AND_BLEND_H

#include <cstdint>

#include "ipp_types.h"
#include "vastrel.h"

namespace vastrel {

// Composites the source, resized to the destination's size when the sizes
// differ, over the destination in place at the given opacity. Returns the
// status of the primitive that ended the call; throws std::bad_alloc when the
// temporary image cannot be had.
IppStatus ResizeAndBlend(const ImageDescriptor* destination, const ImageDescriptor* source, std::uint8_t opacity);

}  // namespace vastrel

#endif
