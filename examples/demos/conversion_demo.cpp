#include <cstdio>

#include "demos.h"
#include "image_files.h"

namespace example {

// The test card to YCbCr 4:2:2 and back (opaque), plus the luma on its own.
bool RunConversionDemo(IVastrel* service) {
    std::puts("conversion: BGRA -> YCbCr 4:2:2 -> BGRA");
    constexpr int kWidth = 641, kHeight = 360;  // odd: the last pixel of each row has no partner
    OwnedImage card = MakeTestCard(kWidth, kHeight);
    OwnedImage ycbcr(kWidth, kHeight, 2);
    OwnedImage round_trip(kWidth, kHeight);
    const ImageDescriptor card_image = card.Descriptor();
    const ImageDescriptor ycbcr_image = ycbcr.Descriptor(2);
    const ImageDescriptor round_trip_image = round_trip.Descriptor();

    const VsrStatus to_ycbcr = service->ConvertBgraToYCbCr422(&card_image, &ycbcr_image);
    const VsrStatus to_bgra = service->ConvertYCbCr422ToBgra(&ycbcr_image, &round_trip_image, 255);
    std::printf("  to 4:2:2: %s, back: %s\n", service->GetStatusText(to_ycbcr), service->GetStatusText(to_bgra));
    if (to_ycbcr != VSR_OK || to_bgra != VSR_OK) return false;

    // Every pixel's Y sits at an even byte of its row.
    OwnedImage luma(kWidth, kHeight);
    for (std::size_t p = 0; p < luma.bytes.size() / 4; ++p) {
        luma.bytes[4 * p] = luma.bytes[4 * p + 1] = luma.bytes[4 * p + 2] = ycbcr.bytes[2 * p];
        luma.bytes[4 * p + 3] = 255;
    }
    return WriteBgraPng("conversion_card.png", card) && WriteBgraPng("conversion_round_trip.png", round_trip) &&
           WriteBgraPng("conversion_luma.png", luma);
}

}  // namespace example
