// The reference compositing rows: plain integer arithmetic, one pixel after
// another, which every other path reproduces bit for bit.
#include <cstddef>
#include <cstring>

#include "blend_kernels.h"

namespace vastrel::generic {
namespace {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    for (std::ptrdiff_t i = 0; i < width; ++i) {
        const std::uint8_t* q = top + 4 * i;
        const std::uint8_t* p = below + 4 * i;
        const unsigned q3 = q[3];
        const unsigned p3 = p[3];
        const unsigned rest = 255 - q3;
        // Both inputs are read in full before anything is stored: `out` may be either of them.
        std::uint8_t result[4];
        for (int c = 0; c < 3; ++c) {
            result[c] = static_cast<std::uint8_t>(q[c] * q3 / 255 + (p[c] * p3 / 255) * rest / 255);
        }
        result[3] = static_cast<std::uint8_t>(q3 + p3 * rest / 255);
        std::memcpy(out + 4 * i, result, 4);
    }
}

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

}  // namespace

const BlendKernels kBlendKernels{&OverRow, &PartialRow};

}  // namespace vastrel::generic
