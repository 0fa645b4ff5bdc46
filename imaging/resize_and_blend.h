#ifndef VASTREL_IMAGING_RESIZE_AND_BLEND_H
#define VASTREL_IMAGING_RESIZE_AND_BLEND_H

#include <cstdint>

#include "vastrel.h"

namespace vastrel {

// Composites the source, resized to the destination's size when the sizes
// differ, over the destination in place at the given opacity. Returns a
// service status; throws std::bad_alloc when the temporary image cannot be had.
VsrStatus ResizeAndBlend(const ImageDescriptor* destination, const ImageDescriptor* source, std::uint8_t opacity);

}  // namespace vastrel

#endif
