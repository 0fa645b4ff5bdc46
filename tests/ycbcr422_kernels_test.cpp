// Every path's YCbCr 4:2:2 kernels: exhaustively against the formulas where the
// input space allows, and against the generic kernels over a matrix of shapes,
// strides and placements in guarded memory.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "per_path_test.h"
#include "test_image.h"
#include "ycbcr422_kernels.h"
#include "ycbcr422_reference.h"

namespace vastrel::test {
namespace {

// Fixture whose parameter selects a conversion path; ToYCbCr and ToBgra fetch that path's kernel
// tables on each call, so every test below runs separately for each path the instantiation
// supplies.
class YCbCr422Kernels : public PerPathTest {
protected:
    const BgraToYCbCr422Kernels& ToYCbCr() const { return BgraToYCbCr422KernelsFor(GetParam()); }
    const YCbCr422ToBgraKernels& ToBgra() const { return YCbCr422ToBgraKernelsFor(GetParam()); }
};

// Every (Y, Cb, Cr): one row per (Cb, Cr) whose 128 pairs hold Y 0..255.
TEST_P(YCbCr422Kernels, ExhaustiveToBgraMatchesFormulas) {
    // The row holds 256 pixels as (Y, chroma) byte pairs, and the output holds 4 bytes per pixel;
    // even pixels carry Cb and odd ones Cr, so each pair shares one (Cb, Cr) and Y runs 0..255
    // across the row, e.g. y = 4 gives row[8] = 4 and row[9] = cb.
    std::vector<std::uint8_t> row(512), out(1024), expected(1024);
    // Mismatches are counted over all 16.7 million combinations, but only the first is described,
    // which keeps a failure message short.
    long mismatches = 0;
    std::string first;
    for (int cb = 0; cb < 256; ++cb) {
        for (int cr = 0; cr < 256; ++cr) {
            for (int y = 0; y < 256; ++y) {
                row[2 * y] = static_cast<std::uint8_t>(y);
                row[2 * y + 1] = static_cast<std::uint8_t>(y % 2 == 0 ? cb : cr);
                expected[4 * y] = static_cast<std::uint8_t>(RefBlue(y, cb, cr));
                expected[4 * y + 1] = static_cast<std::uint8_t>(RefGreen(y, cb, cr));
                expected[4 * y + 2] = static_cast<std::uint8_t>(RefRed(y, cb, cr));
                // The alpha argument 0x5A must come out unchanged as every fourth byte.
                expected[4 * y + 3] = 0x5A;
            }
            ToBgra().convert_row(row.data(), out.data(), 256, 0x5A);
            // One vector comparison per row, with the per-byte scan only on a difference, keeps
            // the 65536 rows cheap when the kernel is right.
            if (out != expected) {
                for (int i = 0; i < 1024; ++i) {
                    if (out[i] == expected[i]) continue;
                    if (mismatches++ == 0) {
                        // Because pixel y holds Y = y, i / 4 is the Y value and i % 4 the BGRA
                        // byte; e.g. i = 10 reports Y 2, byte 2, which is red.
                        first = "Y " + std::to_string(i / 4) + " Cb " + std::to_string(cb) + " Cr " + std::to_string(cr) +
                                " byte " + std::to_string(i % 4) + ": got " + std::to_string(out[i]) + ", want " +
                                std::to_string(expected[i]);
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << first;
}

// Every colour's Y: one row per (G, R) whose pixels hold B 0..255.
TEST_P(YCbCr422Kernels, ExhaustiveLumaMatchesFormula) {
    // Blue varies across the row's pixels and is set once, while alpha gets varied truncated
    // values of b * 37; RefLuma takes no alpha, so luma must not depend on it.
    std::vector<std::uint8_t> row(1024), out(512);
    for (int b = 0; b < 256; ++b) {
        row[4 * b] = static_cast<std::uint8_t>(b);
        row[4 * b + 3] = static_cast<std::uint8_t>(b * 37);
    }
    long mismatches = 0;
    std::string first;
    for (int g = 0; g < 256; ++g) {
        for (int r = 0; r < 256; ++r) {
            for (int b = 0; b < 256; ++b) {
                row[4 * b + 1] = static_cast<std::uint8_t>(g);
                row[4 * b + 2] = static_cast<std::uint8_t>(r);
            }
            ToYCbCr().convert_row(row.data(), out.data(), 256);
            for (int b = 0; b < 256; ++b) {
                // Each pixel's Y is at the even byte 2 * b; the odd chroma bytes are not checked
                // here.
                if (out[2 * b] == RefLuma(b, g, r)) continue;
                if (mismatches++ == 0) {
                    first = "BGR " + std::to_string(b) + " " + std::to_string(g) + " " + std::to_string(r) + ": got " +
                            std::to_string(out[2 * b]) + ", want " + std::to_string(RefLuma(b, g, r));
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << first;
}

// Pair chroma and the lone last pixel's Cb on wide random samples: rows of 33
// pixels, so every SIMD step and the odd tail take part.
TEST_P(YCbCr422Kernels, ExhaustiveSampleOfChromaMatchesFormulas) {
    // 33 pixels make 16 pairs plus one unpaired last pixel.
    constexpr int kWidth = 33;
    std::mt19937 random(7);
    std::vector<std::uint8_t> row(4 * kWidth), out(2 * kWidth);
    long mismatches = 0;
    std::string first;
    // 65536 random rows from a fixed seed, so any failure repeats on rerun.
    for (int sample = 0; sample < 1 << 16; ++sample) {
        for (auto& byte : row) byte = static_cast<std::uint8_t>(random());
        ToYCbCr().convert_row(row.data(), out.data(), kWidth);
        // Increments the count only on a mismatch, and writes the message only when the count was
        // zero before.
        const auto check = [&](int got, int want, const char* what, int pixel) {
            if (got == want || mismatches++ != 0) return;
            first = std::string(what) + " of pixel " + std::to_string(pixel) + " in sample " + std::to_string(sample) +
                    ": got " + std::to_string(got) + ", want " + std::to_string(want);
        };
        // p takes 0, 2, ..., 30; channel sums of the two pixels reach 510, which the pair formulas
        // halve with a 17-bit shift. The pair's Cb sits in the first pixel's chroma byte and its
        // Cr in the second's.
        for (int p = 0; p + 1 < kWidth; p += 2) {
            const std::uint8_t* a = &row[4 * p];
            const int sb = a[0] + a[4], sg = a[1] + a[5], sr = a[2] + a[6];
            check(out[2 * p + 1], RefPairCb(sb, sg, sr), "pair Cb", p);
            check(out[2 * p + 3], RefPairCr(sb, sg, sr), "pair Cr", p);
        }
        // Pixel 32 has no partner, so its Y and Cb come from its own colour alone; it has no Cr to
        // check.
        const std::uint8_t* last = &row[4 * (kWidth - 1)];
        check(out[2 * (kWidth - 1)], RefLuma(last[0], last[1], last[2]), "lone Y", kWidth - 1);
        check(out[2 * (kWidth - 1) + 1], RefLoneCb(last[0], last[1], last[2]), "lone Cb", kWidth - 1);
    }
    EXPECT_EQ(mismatches, 0) << first;
}

// The lone last pixel on the way back: its own Y and Cb, the Cr before it.
TEST_P(YCbCr422Kernels, LonePixelToBgraTakesTheCrBeforeIt) {
    std::mt19937 random(11);
    // Odd widths only, so each row ends in an unpaired pixel.
    for (int width : {3, 9, 17, 23}) {
        std::vector<std::uint8_t> row(2 * width), out(4 * width);
        for (int sample = 0; sample < 2000; ++sample) {
            for (auto& byte : row) byte = static_cast<std::uint8_t>(random());
            ToBgra().convert_row(row.data(), out.data(), width, 9);
            // In the 2-byte-per-pixel row, the last pixel's Y and Cb are its own bytes and its Cr
            // is the previous pixel's chroma byte; for width 3 these are row[4], row[5] and
            // row[3].
            const int y = row[2 * width - 2], cb = row[2 * width - 1], cr = row[2 * width - 3];
            const std::uint8_t* px = &out[4 * (width - 1)];
            ASSERT_EQ(px[0], RefBlue(y, cb, cr)) << width;
            ASSERT_EQ(px[1], RefGreen(y, cb, cr)) << width;
            ASSERT_EQ(px[2], RefRed(y, cb, cr)) << width;
            ASSERT_EQ(px[3], 9);
        }
    }
}

struct Placement {
    // Added to the packed row size to form the stride.
    int extra_stride;  // bytes beyond a row; the stride is negated when `bottom_up`
    bool bottom_up;
    // Passed through unchanged to TestImage.
    GuardedMemory::Flush flush;
};

constexpr Placement kPlacements[] = {
    {0, false, GuardedMemory::Flush::kEnd},
    {0, false, GuardedMemory::Flush::kStart},
    {7, false, GuardedMemory::Flush::kEnd},
    {13, true, GuardedMemory::Flush::kStart},
    {3, true, GuardedMemory::Flush::kEnd},
};

// For example, 12 row bytes with extra 7 give 19, and with extra 13 bottom-up give -25.
int StrideOf(int row_bytes, const Placement& p) { return p.bottom_up ? -(row_bytes + p.extra_stride) : row_bytes + p.extra_stride; }

// The path's bytes equal the generic kernel's for every shape, and nothing
// outside the rows is read (guard pages) or written (pattern check).
TEST_P(YCbCr422Kernels, EqualsGenericForEveryShapeAndPlacement) {
    std::uint32_t seed = 1;
    for (int width = 2; width <= 70; ++width) {
        for (int height = 1; height <= 4; ++height) {
            for (const Placement& place : kPlacements) {
                // The destination uses the placement two ahead, wrapping at 5, so source and
                // destination layouts differ; index 3 pairs with index 0.
                const Placement& other = kPlacements[(&place - kPlacements + 2) % 5];
                SCOPED_TRACE(testing::Message() << width << "x" << height << " stride+" << place.extra_stride
                                                << (place.bottom_up ? " bottom-up" : ""));
                TestImage bgra(width, height, 4, StrideOf(4 * width, place), place.flush);
                TestImage ycbcr(width, height, 2, StrideOf(2 * width, other), other.flush);
                // The reference is tightly packed, with no extra stride.
                TestImage reference(width, height, 2, 2 * width);
                // The seed advances per filled image, so each image gets different yet repeatable
                // content.
                bgra.FillRandom(seed++);
                for (int r = 0; r < height; ++r) {
                    ToYCbCr().convert_row(bgra.row(r), ycbcr.row(r), width);
                    generic::kBgraToYCbCr422Kernels.convert_row(bgra.row(r), reference.row(r), width);
                }
                ASSERT_EQ(ycbcr.Pixels(), reference.Pixels());
                ASSERT_TRUE(ycbcr.OutsideIntact());

                // Takes the stride from the destination placement and the flush from the source
                // placement, giving yet another layout.
                TestImage back(width, height, 4, StrideOf(4 * width, other), place.flush);
                TestImage back_reference(width, height, 4, 4 * width);
                // Refilling with random bytes tests the backward kernels on arbitrary Y and
                // chroma, not only on values produced by the forward pass.
                ycbcr.FillRandom(seed++);
                const auto source_before = ycbcr.Pixels();
                for (int r = 0; r < height; ++r) {
                    ToBgra().convert_row(ycbcr.row(r), back.row(r), width, 200);
                    generic::kYCbCr422ToBgraKernels.convert_row(ycbcr.row(r), back_reference.row(r), width, 200);
                }
                ASSERT_EQ(back.Pixels(), back_reference.Pixels());
                ASSERT_TRUE(back.OutsideIntact());
                // The source must be unchanged after the backward conversion.
                ASSERT_EQ(ycbcr.Pixels(), source_before);
            }
        }
    }
}

// Registers the parameterized tests over the set of paths the macro provides.
VASTREL_INSTANTIATE_PER_PATH(YCbCr422Kernels);

}  // namespace
}  // namespace vastrel::test
