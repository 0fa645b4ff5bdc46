// A generated test card and a PNG writer for the example host.
#ifndef VASTREL_EXAMPLES_IMAGE_FILES_H
#define VASTREL_EXAMPLES_IMAGE_FILES_H

#include <cstdint>
#include <string>
#include <vector>

#include "vastrel.h"

namespace example {

// A BGRA image that owns its pixels, rows packed.
struct OwnedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
    OwnedImage(int w, int h, int bytes_per_pixel = 4)
        : width(w), height(h), bytes(static_cast<std::size_t>(w) * h * bytes_per_pixel) {}
    ImageDescriptor Descriptor(int bytes_per_pixel = 4) {
        return {width, height, bytes.data(), width * bytes_per_pixel};
    }
};

// Colour bars, a grey ramp, a circle and an alpha gradient: enough to see
// scaling, colour and transparency at a glance.
OwnedImage MakeTestCard(int width, int height);

// Writes a BGRA image as an RGBA PNG; returns false on failure.
bool WriteBgraPng(const std::string& path, const OwnedImage& image);

}  // namespace example

#endif
