#include "compositing_loop.h"

#include <cstddef>

namespace vastrel {

void CompositeRows(const ImageDescriptor& destination, const ImageDescriptor& overlay, std::uint8_t opacity,
                   const BlendKernels& kernels) {
    // The walk ends where the destination pointer reaches its top row plus
    // height strides, fixed before the first row. Counted as rows, that is
    // `height` rows for any non-zero stride and none for a stride of 0, with
    // no pointer ever formed outside the images.
    const int rows = destination.stride == 0 ? 0 : destination.height;
    for (int r = 0; r < rows; ++r) {
        const std::ptrdiff_t row = r;
        kernels.partial_row(overlay.pixels + row * overlay.stride, destination.pixels + row * destination.stride,
                            destination.width, opacity);
    }
}

void CompositeRows(const ImageDescriptor& destination, const ImageDescriptor& overlay, std::uint8_t opacity) {
    CompositeRows(destination, overlay, opacity, BlendKernelsFor(SelectedCpuPath()));
}

}  // namespace vastrel
