// What the two colour conversions may return for a pair of records.
#ifndef VASTREL_FUZZ_CONVERSION_STATUSES_H
#define VASTREL_FUZZ_CONVERSION_STATUSES_H

#include <vector>

#include "fuzz_image.h"
#include "vastrel.h"

namespace vastrel::fuzz {

inline VsrStatus ConversionStatus(const ImageDescriptor& source, const ImageDescriptor& destination) {
    if (source.width != destination.width || source.height != destination.height) return VSR_INVALID_PARAM;
    if (source.pixels == nullptr || destination.pixels == nullptr) return VSR_NULL_POINTER;
    if (source.width < 2 || source.height < 1) return VSR_BAD_SIZE;
    return VSR_OK;
}

// Source and destination layouts, mostly of one size; images of different
// sizes are refused before any pixel is touched, so theirs may be inaccessible.
struct ConversionImages {
    FuzzImage source;
    FuzzImage destination;
};

inline ConversionImages DecodeConversion(FuzzedDataProvider& input, int source_bpp, int destination_bpp) {
    const Layout source = DecodeLayout(input, source_bpp);
    const bool same_size = input.ConsumeIntegralInRange(0, 7) != 0;
    const Layout destination = DecodeLayout(input, destination_bpp, same_size ? &source : nullptr);
    const bool differ = source.width != destination.width || source.height != destination.height;
    const FuzzImage::Oversized oversized = differ ? FuzzImage::Oversized::kInaccessible : FuzzImage::Oversized::kNull;
    return {FuzzImage(source, oversized, input), FuzzImage(destination, oversized, input)};
}

}  // namespace vastrel::fuzz

#endif
