#include "compositing_loop.h"

#include "ippi.h"

namespace vastrel {

IppStatus CompositeAtOpacity(const ImageDescriptor& destination, const ImageDescriptor& overlay,
                             std::uint8_t opacity) {
    // The walk ends where the destination pointer reaches its top row plus
    // height strides, fixed before the first row: `height` rows for any
    // non-zero stride, none for a stride of 0. A negative height is left to
    // the primitive to refuse.
    const int rows = destination.stride == 0 && destination.height > 0 ? 0 : destination.height;
    return AlphaCompAtOpacity(overlay.pixels, overlay.stride, destination.pixels, destination.stride,
                              {destination.width, rows}, opacity);
}

}  // namespace vastrel
