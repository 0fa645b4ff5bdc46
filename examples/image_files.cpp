/*
 * Draws a synthetic BGRA test card and writes BGRA images as PNG files through stb_image_write,
 * whose implementation this file compiles. The card has colour bars over its top two thirds, a
 * grey ramp below them, a black ring at the centre and an alpha that falls from top to bottom. The
 * writer converts a copy of the pixels to RGBA before handing them to stb.
 */
#include "image_files.h"

#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace example {

OwnedImage MakeTestCard(int width, int height) {
    static const std::uint8_t kBars[8][3] = {{235, 235, 235}, {16, 235, 235}, {235, 235, 16}, {16, 235, 16},
                                             {235, 16, 235},  {16, 16, 235},  {235, 16, 16},  {16, 16, 16}};
    OwnedImage card(width, height);
    const int cx = width / 2, cy = height / 2, radius = (width < height ? width : height) / 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &card.bytes[(static_cast<std::size_t>(y) * width + x) * 4];
            if (y < height * 2 / 3) {
                // Splits the width into eight equal bars; at width 640, x = 639 gives 639 * 8 /
                // 640 = 7, the last bar.
                const std::uint8_t* bar = kBars[x * 8 / width];
                p[0] = bar[0];
                p[1] = bar[1];
                p[2] = bar[2];
            } else {
                // Ramps from 0 at the first column to 255 at the last.
                const auto grey = static_cast<std::uint8_t>(x * 255 / (width - 1));
                p[0] = p[1] = p[2] = grey;
            }
            const int dx = x - cx, dy = y - cy;
            // Keeps pixels inside the radius but outside radius minus 6, a ring six pixels thick.
            if (dx * dx + dy * dy < radius * radius && (dx * dx + dy * dy) > (radius - 6) * (radius - 6)) {
                p[0] = 0;
                p[1] = 0;
                p[2] = 0;
            }
            // Alpha is 255 on the top row and falls toward 128: at height 360 the last row gives
            // 255 - 359 * 128 / 360 = 128.
            p[3] = static_cast<std::uint8_t>(255 - (y * 128 / height));
        }
    }
    return card;
}

bool WriteBgraPng(const std::string& path, const OwnedImage& image) {
    std::vector<std::uint8_t> rgba(image.bytes);
    // Swaps bytes 0 and 2 of every pixel, turning BGRA into the RGBA order stb expects.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
    const int ok = stbi_write_png(path.c_str(), image.width, image.height, 4, rgba.data(), image.width * 4);
    if (ok) std::printf("  wrote %s (%dx%d)\n", path.c_str(), image.width, image.height);
    return ok != 0;
}

}  // namespace example
