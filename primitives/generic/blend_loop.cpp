#include <cstddef>

#include "blend_kernels.h"

namespace vastrel::generic {

void PartialRow(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity) {
    for (std::ptrdiff_t i = 0; i < width; ++i) {
        const std::uint8_t* q = overlay + 4 * i;
        std::uint8_t* p = destination + 4 * i;
        const unsigned e = q[3] * unsigned{opacity} / 255;
        const unsigned f = (255 - e) * p[3] / 255;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((q[c] * e + p[c] * f) / 255);
        // The destination's alpha fed f above, so it is replaced last.
        p[3] = static_cast<std::uint8_t>(e + f);
    }
}

}  // namespace vastrel::generic
