#ifndef VASTREL_IMAGING_RESIZE_IMAGE_H
#define VASTREL_IMAGING_RESIZE_IMAGE_H

#include "vastrel.h"

namespace vastrel {

// Overwrites every destination pixel with the source (BGRA) resized to the
// destination's size by linear interpolation. Returns a service status.
VsrStatus ResizeImage(const ImageDescriptor* destination, const ImageDescriptor* source);

}  // namespace vastrel

#endif
