#include <cmath>
#include <cstdio>
#include <string>

#include "demos.h"
#include "image_files.h"

namespace example {
namespace {

// A broadcast-style overlay: a translucent banner across the lower third, an
// opaque badge with a soft edge in the top-right corner, and a stripe whose
// alpha fades from left to right; fully transparent everywhere else.
OwnedImage MakeOverlay(int width, int height) {
    OwnedImage overlay(width, height);
    const double badge_x = width * 0.82, badge_y = height * 0.2, badge_r = height * 0.12;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &overlay.bytes[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = p[1] = p[2] = p[3] = 0;
            if (y > height * 0.7 && y < height * 0.9) {  // banner: dark blue at alpha 170
                p[0] = 120;
                p[1] = 40;
                p[2] = 20;
                p[3] = 170;
            }
            if (y > height * 0.45 && y < height * 0.52) {  // stripe: orange fading in
                p[0] = 0;
                p[1] = 140;
                p[2] = 255;
                p[3] = static_cast<std::uint8_t>(x * 255 / (width - 1));
            }
            const double distance = std::hypot(x - badge_x, y - badge_y);
            const double coverage = badge_r + 0.5 - distance;  // one-pixel soft edge
            if (coverage > 0) {
                p[0] = 40;
                p[1] = 200;
                p[2] = 40;
                p[3] = static_cast<std::uint8_t>(coverage >= 1 ? 255 : coverage * 255);
            }
        }
    }
    return overlay;
}

bool Composite(IVastrel* service, const std::string& path, const OwnedImage& card, OwnedImage overlay,
               std::uint8_t opacity) {
    OwnedImage result = card;
    const ImageDescriptor destination = result.Descriptor();
    const ImageDescriptor source = overlay.Descriptor();
    const VsrStatus status = service->Resize(&destination, &source, 1, opacity);
    std::printf("  %dx%d over %dx%d at opacity %d: 0x%08X %s\n", overlay.width, overlay.height, card.width,
                card.height, opacity, static_cast<unsigned>(status), service->GetStatusText(status));
    return status == VSR_OK && WriteBgraPng(path, result);
}

}  // namespace

bool RunBlendDemo(IVastrel* service) {
    std::puts("blend:");
    const OwnedImage card = MakeTestCard(640, 360);
    const OwnedImage overlay = MakeOverlay(640, 360);
    bool ok = WriteBgraPng("blend_overlay.png", overlay);
    ok = Composite(service, "blend_opacity_255.png", card, overlay, 255) && ok;
    ok = Composite(service, "blend_opacity_128.png", card, overlay, 128) && ok;
    // A quarter-size overlay is resized to the card's size before compositing.
    ok = Composite(service, "blend_resized_opacity_128.png", card, MakeOverlay(320, 180), 128) && ok;
    return ok;
}

}  // namespace example
