/*
 * Decodes image layouts from fuzz input and measures them. DecodeSide and DecodeStride use a
 * leading draw to choose between small values, values from fixed edge tables and any 32-bit value.
 * Most strides are derived from the row's byte count. Span and PixelBytes give the two measures
 * that FitsArena tests before real memory is made.
 */
#include "layout.h"

#include <limits>

namespace vastrel::fuzz {
namespace {

using Limits = std::numeric_limits<std::int32_t>;

constexpr std::int32_t kExtremeSides[] = {0,     -1,    1,       2,       3,          65535,      65536,
                                          46341, 16384, 1 << 29, 1 << 30, Limits::max(), Limits::min()};
constexpr std::int32_t kExtremeStrides[] = {Limits::min(), Limits::min() + 1, Limits::max(), -1, 1, -4, 4};

template <typename T, std::size_t N>
T Pick(FuzzedDataProvider& input, const T (&values)[N]) {
    return values[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

std::int32_t DecodeSide(FuzzedDataProvider& input, std::int32_t small_max) {
    // One draw in 16 picks a table value and one any 32-bit value; the other fourteen give a value
    // in -2..small_max.
    switch (input.ConsumeIntegralInRange(0, 15)) {
        case 0: return Pick(input, kExtremeSides);
        case 1: return input.ConsumeIntegral<std::int32_t>();
        default: return input.ConsumeIntegralInRange<std::int32_t>(-2, small_max);
    }
}

std::int32_t Clamp(std::int64_t value) {
    if (value > Limits::max()) return Limits::max();
    if (value < Limits::min()) return Limits::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t DecodeStride(FuzzedDataProvider& input, std::int64_t row_bytes) {
    const std::int64_t padding = input.ConsumeIntegralInRange(0, 64);
    switch (input.ConsumeIntegralInRange(0, 9)) {
        // The sum is formed in 64 bits, so Clamp pins results past the 32-bit range instead of
        // letting them wrap.
        case 0: case 1: case 2: return Clamp(row_bytes + padding);
        case 3: return Clamp(row_bytes);
        case 4: case 5: return Clamp(-(row_bytes + padding));
        case 6: return 0;
        case 7: return Clamp(input.ConsumeIntegralInRange<std::int64_t>(-row_bytes - 64, row_bytes + 64));
        case 8: return Pick(input, kExtremeStrides);
        default: return input.ConsumeIntegral<std::int32_t>();
    }
}

}  // namespace

std::uint64_t Layout::Span() const {
    if (!HasPixels()) return 0;
    const std::uint64_t row = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bytes_per_pixel);
    const std::int64_t s = stride;
    const std::uint64_t step = static_cast<std::uint64_t>(s < 0 ? -s : s);
    // For width 10, 4 bytes per pixel, height 3 and stride -48: 2 × 48 + 40 = 136 bytes. The
    // stride's sign does not change the span.
    return static_cast<std::uint64_t>(height - 1) * step + row;
}

std::uint64_t Layout::PixelBytes() const {
    if (!HasPixels()) return 0;
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bytes_per_pixel) *
           static_cast<std::uint64_t>(height);
}

Layout DecodeLayout(FuzzedDataProvider& input, int bytes_per_pixel, const Layout* same_size) {
    Layout layout;
    layout.bytes_per_pixel = bytes_per_pixel;
    // With same_size only the width and height are copied; the stride, the null pointer and the
    // flush side are still drawn anew.
    layout.width = same_size != nullptr ? same_size->width : DecodeSide(input, 200);
    layout.height = same_size != nullptr ? same_size->height : DecodeSide(input, 40);
    const std::int64_t row_bytes = layout.width > 0 ? std::int64_t{layout.width} * bytes_per_pixel : 0;
    layout.stride = DecodeStride(input, row_bytes);
    // One layout in 32 gets a null pixel pointer.
    layout.null_pixels = input.ConsumeIntegralInRange(0, 31) == 0;
    layout.flush = input.ConsumeBool() ? test::GuardedMemory::Flush::kEnd : test::GuardedMemory::Flush::kStart;
    return layout;
}

}  // namespace vastrel::fuzz
