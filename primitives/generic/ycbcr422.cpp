// The reference rows of both YCbCr 4:2:2 conversions: plain integer
// arithmetic, which every other path reproduces bit for bit.
#include <cstddef>

#include "ycbcr422_coefficients.h"
#include "ycbcr422_kernels.h"

namespace vastrel::generic {

using namespace ycbcr422;

namespace {

std::uint8_t Luma(const std::uint8_t* p) {
    return static_cast<std::uint8_t>((kYB * p[0] + kYG * p[1] + kYR * p[2] + kYOffset) >> 16);
}

std::uint8_t Clamp(std::int32_t fixed) {
    // Right shift of a negative value is arithmetic on every compiler we
    // build with (and defined so from C++20).
    const std::int32_t v = fixed >> 16;
    return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

void Pixel(std::int32_t y, std::int32_t cb, std::int32_t cr, std::uint8_t alpha, std::uint8_t* out) {
    const std::int32_t luma = kToBgrY * y;
    out[0] = Clamp(luma + kBlueCb * cb + kBlueOffset);
    out[1] = Clamp(luma + kGreenCr * cr + kGreenCb * cb + kGreenOffset);
    out[2] = Clamp(luma + kRedCr * cr + kRedOffset);
    out[3] = alpha;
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

void YCbCr422RowToBgra(const std::uint8_t* ycbcr, std::uint8_t* bgra, int width, std::uint8_t alpha) {
    std::ptrdiff_t x = 0;
    for (; x + 1 < width; x += 2) {
        const std::uint8_t* in = ycbcr + 2 * x;
        Pixel(in[0], in[1], in[3], alpha, bgra + 4 * x);
        Pixel(in[2], in[1], in[3], alpha, bgra + 4 * x + 4);
    }
    if (x < width) {
        // The lone last pixel: its own Y and Cb, the Cr of the pair before it.
        const std::uint8_t* in = ycbcr + 2 * x;
        Pixel(in[0], in[1], in[-1], alpha, bgra + 4 * x);
    }
}

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422};
const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgra};

}  // namespace vastrel::generic
