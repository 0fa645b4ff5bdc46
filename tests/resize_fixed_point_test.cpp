// The 16-bit rewrites the vector resize kernels rely on, checked against the
// generic formulas over every input they can meet, with scalar models of the
// two multiplies they use.
#include <gtest/gtest.h>

#include <cstdint>

#include "resize_mapping.h"

namespace vastrel {
namespace {

// Rounded high half of a 16-bit signed product, shifted by 15.
int MulHighRounded(int a, int b) { return (a * b + 0x4000) >> 15; }

// High half of a 16-bit signed product.
int MulHigh(int a, int b) { return (a * b) >> 16; }

bool FitsInt16(int v) { return v >= INT16_MIN && v <= INT16_MAX; }

TEST(ResizeFixedPoint, HorizontalStepIsTheRoundedHighProductExhaustive) {
    // (left * (16384 - w) + right * w + 128) >> 8 = 64 * left + step(right - left, w)
    // for every difference and weight, the step being the rounded high
    // product of -64e and the stored weight -2w; then for every pixel pair
    // at a few weights.
    for (int e = -255; e <= 255; ++e) {
        ASSERT_TRUE(FitsInt16(-64 * e));
        for (int w = 0; w <= kResizeWeightOne; ++w) {
            ASSERT_TRUE(FitsInt16(-2 * w));
            ASSERT_EQ(MulHighRounded(-64 * e, -2 * w), (e * w + 128) >> 8) << e << " " << w;
        }
    }
    for (int w : {0, 1, 127, 128, 8191, 8192, 16383, kResizeWeightOne}) {
        for (int left = 0; left < 256; ++left) {
            for (int right = 0; right < 256; ++right) {
                const int want = (left * (kResizeWeightOne - w) + right * w + 128) >> 8;
                ASSERT_EQ(64 * left + MulHighRounded(64 * (left - right), -2 * w), want)
                    << left << " " << right << " " << w;
            }
        }
    }
}

TEST(ResizeFixedPoint, VerticalBlendIsTheHighProductExhaustive) {
    // Every difference between two filtered values (32..16352) and every
    // weight below 16384, each with an upper value that moves through all
    // those the difference allows. Mismatches are counted per difference to
    // keep the inner loop tight.
    constexpr int kLow = 32, kHigh = 16352;
    int moving = 0;
    for (int e = kLow - kHigh; e <= kHigh - kLow; ++e) {
        ASSERT_TRUE(FitsInt16(2 * e));
        const int lowest_upper = e < 0 ? kLow - e : kLow;
        const int span = kHigh - kLow - (e < 0 ? -e : e);
        int wrong = 0;
        for (int f = 0; f < kResizeWeightOne; ++f) {
            if (++moving > span) moving = 0;
            const int upper = lowest_upper + moving;
            const int want = (upper * (kResizeWeightOne - f) + (upper + e) * f) >> 20;
            wrong += (upper + MulHigh(2 * e, 2 * f)) >> 6 != want;
        }
        ASSERT_EQ(wrong, 0) << "difference " << e;
    }
}

}  // namespace
}  // namespace vastrel
