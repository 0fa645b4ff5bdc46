#include <cstdio>
#include <string>

#include "demos.h"
#include "image_files.h"

namespace example {
namespace {

// Resizes the card into a new image of the given size (mode 0) and writes it.
bool ResizeTo(IVastrel* service, OwnedImage& card, int width, int height, const std::string& file) {
    OwnedImage resized(width, height);
    ImageDescriptor destination = resized.Descriptor();
    ImageDescriptor source = card.Descriptor();
    const VsrStatus status = service->Resize(&destination, &source, 0, 255);
    std::printf("  %dx%d -> %dx%d: 0x%08X %s\n", card.width, card.height, width, height,
                static_cast<unsigned>(status), service->GetStatusText(status));
    if (status != VSR_OK) return false;
    return WriteBgraPng(file, resized);
}

}  // namespace

bool RunResizeDemo(IVastrel* service) {
    std::puts("Resize (mode 0):");
    OwnedImage card = MakeTestCard(640, 360);
    bool ok = WriteBgraPng("resize_card_640x360.png", card);
    ok = ResizeTo(service, card, 256, 144, "resize_down_256x144.png") && ok;
    ok = ResizeTo(service, card, 1280, 720, "resize_up_1280x720.png") && ok;
    ok = ResizeTo(service, card, 200, 300, "resize_stretched_200x300.png") && ok;

    // A null pixel pointer is refused before anything is read or written.
    OwnedImage small(4, 4);
    ImageDescriptor destination = small.Descriptor();
    ImageDescriptor source = card.Descriptor();
    source.pixels = nullptr;
    const VsrStatus refused = service->Resize(&destination, &source, 0, 255);
    std::printf("  null source pixels: 0x%08X %s\n", static_cast<unsigned>(refused), service->GetStatusText(refused));
    return ok && refused == VSR_NULL_POINTER;
}

}  // namespace example
