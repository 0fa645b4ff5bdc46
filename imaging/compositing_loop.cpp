#include "compositing_loop.h"

#include "image_rows.h"

namespace vastrel {

void CompositeRows(const ImageDescriptor& destination, const ImageDescriptor& overlay, std::uint8_t opacity,
                   const BlendKernels& kernels) {
    // The walk ends where the destination pointer reaches its top row plus
    // height strides, fixed before the first row. Counted as rows, that is
    // `height` rows for any non-zero stride and none for a stride of 0, with
    // no pointer ever formed outside the images. Rows without pixels change
    // nothing, and there may be two billion of them: they are not walked.
    const int rows = destination.stride == 0 || destination.width == 0 ? 0 : destination.height;
    for (int r = 0; r < rows; ++r) {
        kernels.partial_row(RowAt(overlay.pixels, r, overlay.stride), RowAt(destination.pixels, r, destination.stride),
                            destination.width, opacity);
    }
}

void CompositeRows(const ImageDescriptor& destination, const ImageDescriptor& overlay, std::uint8_t opacity) {
    CompositeRows(destination, overlay, opacity, BlendKernelsFor(SelectedCpuPath()));
}

}  // namespace vastrel
