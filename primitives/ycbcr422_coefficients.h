// BT.601 studio-range coefficients in 16.16 fixed point (17-bit shift for a
// pair's summed colour). Every path's kernels compute with exactly these.
#ifndef VASTREL_PRIMITIVES_YCBCR422_COEFFICIENTS_H
#define VASTREL_PRIMITIVES_YCBCR422_COEFFICIENTS_H

#include <cstdint>

namespace vastrel::ycbcr422 {

// BGRA to YCbCr. Y = (kYB*B + kYG*G + kYR*R + kYOffset) >> 16; a pair's Cb and
// Cr take the sums of its two pixels and kPairChromaOffset, shifted by 17; a
// lone last pixel's Cb takes its own colour and kLoneChromaOffset, shifted by 16.
constexpr std::int32_t kYB = 6423, kYG = 33030, kYR = 16843, kYOffset = 1081344;
constexpr std::int32_t kCbB = 28770, kCbG = -19071, kCbR = -9699;
constexpr std::int32_t kCrB = -4653, kCrG = -24117, kCrR = 28770;
constexpr std::int32_t kPairChromaOffset = 16793600, kLoneChromaOffset = 8396800;

// YCbCr to BGR, each >> 16 (arithmetic) and then clamped to 0..255.
constexpr std::int32_t kToBgrY = 76284;
constexpr std::int32_t kBlueCb = 132186, kBlueOffset = -18140365;
constexpr std::int32_t kGreenCr = -53281, kGreenCb = -25690, kGreenOffset = 8887730;
constexpr std::int32_t kRedCr = 104595, kRedOffset = -14608761;

}  // namespace vastrel::ycbcr422

#endif
