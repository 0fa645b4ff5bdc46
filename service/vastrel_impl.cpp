/*
 * Forwards each service call to one primitive and folds the primitive's status into a service code
 * with ToServiceStatus. Resize picks its primitive by mode. The two colour conversions first
 * require both images to have the same width and height, then pass pixels and strides straight
 * through, leaving the pointer and size checks to the primitive.
 */
#include "vastrel_impl.h"

#include "ippi.h"
#include "resize_and_blend.h"
#include "resize_image.h"
#include "status_codes.h"

namespace vastrel {

const char* VastrelImpl::GetStatusText(VsrStatus status) { return StatusText(status); }

VsrStatus VastrelImpl::Resize(const ImageDescriptor* destination, const ImageDescriptor* source, std::int32_t mode,
                              std::uint8_t opacity) {
    // The mode is judged before either record is read, so an invalid mode is
    // answered even for null records.
    if (mode == 0) return ToServiceStatus(ResizeImage(destination, source));
    if (mode == 1) return ToServiceStatus(ResizeAndBlend(destination, source, opacity));
    // Any mode but 0 or 1, for example 2 or -1, is refused here without a primitive being called.
    return VSR_INVALID_PARAM;
}

VsrStatus VastrelImpl::ConvertBgraToYCbCr422(const ImageDescriptor* source, const ImageDescriptor* destination) {
    // Only equal sizes are checked here, so a width of 1 passes and the primitive's own refusal
    // comes back folded by ToServiceStatus.
    if (source->width != destination->width || source->height != destination->height) return VSR_INVALID_PARAM;
    const IppiSize size{source->width, source->height};
    return ToServiceStatus(
        ippiBGRToYCbCr422_8u_AC4C2R(source->pixels, source->stride, destination->pixels, destination->stride, size));
}

VsrStatus VastrelImpl::ConvertYCbCr422ToBgra(const ImageDescriptor* source, const ImageDescriptor* destination,
                                             std::uint8_t alpha) {
    // The size is taken from the destination, which the line before proves equal to the source's.
    if (destination->width != source->width || destination->height != source->height) return VSR_INVALID_PARAM;
    const IppiSize size{destination->width, destination->height};
    return ToServiceStatus(ippiYCbCr422ToBGR_8u_C2C4R(source->pixels, source->stride, destination->pixels,
                                                      destination->stride, size, alpha));
}

}  // namespace vastrel
