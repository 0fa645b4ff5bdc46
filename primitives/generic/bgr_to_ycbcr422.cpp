// The reference BGRA to YCbCr 4:2:2 row: plain integer arithmetic.
#include <cstddef>

#include "ycbcr422_coefficients.h"
#include "ycbcr422_kernels.h"

namespace vastrel::generic {
namespace {

using namespace ycbcr422;

std::uint8_t Luma(const std::uint8_t* p) {
    return static_cast<std::uint8_t>((kYB * p[0] + kYG * p[1] + kYR * p[2] + kYOffset) >> 16);
}

}  // namespace

void BgraRowToYCbCr422(const std::uint8_t* bgra, std::uint8_t* ycbcr, int width) {
    std::ptrdiff_t x = 0;
    for (; x + 1 < width; x += 2) {
        const std::uint8_t* p = bgra + 4 * x;
        const std::int32_t b = p[0] + p[4], g = p[1] + p[5], r = p[2] + p[6];
        std::uint8_t* out = ycbcr + 2 * x;
        out[0] = Luma(p);
        out[1] = static_cast<std::uint8_t>((kCbB * b + kCbG * g + kCbR * r + kPairChromaOffset) >> 17);
        out[2] = Luma(p + 4);
        out[3] = static_cast<std::uint8_t>((kCrB * b + kCrG * g + kCrR * r + kPairChromaOffset) >> 17);
    }
    if (x < width) {
        // The lone last pixel of an odd row: its Y and a Cb of its own, no Cr.
        const std::uint8_t* p = bgra + 4 * x;
        ycbcr[2 * x] = Luma(p);
        ycbcr[2 * x + 1] =
            static_cast<std::uint8_t>((kCbB * p[0] + kCbG * p[1] + kCbR * p[2] + kLoneChromaOffset) >> 16);
    }
}

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422};

}  // namespace vastrel::generic
