// The reference YCbCr 4:2:2 to BGRA row: plain integer arithmetic.
#include <cstddef>

#include "ycbcr422_coefficients.h"
#include "ycbcr422_kernels.h"

namespace vastrel::generic {
namespace {

using namespace ycbcr422;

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

const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgra};

}  // namespace vastrel::generic
