#include "resize_image.h"

#include "ippi.h"

namespace vastrel {

IppStatus ResizeImage(const ImageDescriptor* destination, const ImageDescriptor* source) {
    // No size is tested here: a zero side makes a factor infinite or NaN, and
    // the primitive's size check answers before any factor is used.
    const double x_factor = static_cast<double>(destination->width) / static_cast<double>(source->width);
    const double y_factor = static_cast<double>(destination->height) / static_cast<double>(source->height);
    const IppiSize source_size{source->width, source->height};
    const IppiRect source_region{0, 0, source->width, source->height};
    const IppiSize destination_size{destination->width, destination->height};
    return ippiResize_8u_C4R(source->pixels, source_size, source->stride, source_region, destination->pixels,
                             destination->stride, destination_size, x_factor, y_factor, IPPI_INTER_LINEAR);
}

}  // namespace vastrel
