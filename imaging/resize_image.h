#ifndef VASTREL_IMAGING_RESIZE_IMAGE_H
#define VASTREL_IMAGING_RESIZE_IMAGE_H

#include "ipp_types.h"
#include "vastrel.h"

namespace vastrel {

// Overwrites every destination pixel with the source (BGRA) resized to the
// destination's size by linear interpolation. Returns the primitive's status.
IppStatus ResizeImage(const ImageDescriptor* destination, const ImageDescriptor* source);

}  // namespace vastrel

#endif
