#include "resize_and_blend.h"

#include <cstdint>
#include <memory>

#include "ippi.h"
#include "resize_image.h"

namespace vastrel {
namespace {

// Whether a temporary image of the destination's size can be described at
// all: at least one pixel, a byte count that fits 32 bits unsigned, and a
// packed stride that fits the signed 32-bit stride field.
bool TemporaryImageFits(const ImageDescriptor& destination) {
    if (destination.width <= 0 || destination.height <= 0) return false;
    const std::uint64_t row_bytes = static_cast<std::uint64_t>(destination.width) * 4;
    return row_bytes <= INT32_MAX && row_bytes * static_cast<std::uint64_t>(destination.height) <= UINT32_MAX;
}

}  // namespace

IppStatus ResizeAndBlend(const ImageDescriptor* destination, const ImageDescriptor* source, std::uint8_t opacity) {
    ImageDescriptor overlay = *source;
    std::unique_ptr<std::uint8_t[]> temporary;  // released on every way out, exceptions included
    if (source->width != destination->width || source->height != destination->height) {
        // Refused before anything is allocated, in the resize's own order: a
        // null source first, then a size no buffer can be made for.
        if (source->pixels == nullptr) return ippStsNullPtrErr;
        if (!TemporaryImageFits(*destination)) return ippStsSizeErr;
        const std::size_t bytes = static_cast<std::size_t>(destination->width) * 4 *
                                  static_cast<std::size_t>(destination->height);
        temporary.reset(new std::uint8_t[bytes]());  // transparent black; std::bad_alloc reaches the host
        overlay = {destination->width, destination->height, temporary.get(), destination->width * 4};
        const IppStatus resized = ResizeImage(&overlay, source);
        if (resized != ippStsNoErr) return resized;
    }
    if (opacity == 255) {
        const IppiSize size{destination->width, destination->height};
        return ippiAlphaComp_8u_AC4R(overlay.pixels, overlay.stride, destination->pixels, destination->stride,
                                     destination->pixels, destination->stride, size, ippAlphaOver);
    }
    return AlphaCompAtOpacity(overlay.pixels, overlay.stride, destination->pixels, destination->stride,
                              {destination->width, destination->height}, opacity);
}

}  // namespace vastrel
