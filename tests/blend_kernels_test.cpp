// The compositing kernels of every processor path: the generic kernels
// against the formulas, every other path against the generic kernels, over
// rows of every width, stride and alignment.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "blend_kernels.h"
#include "blend_reference.h"
#include "cpu_path.h"
#include "path_primitives.h"
#include "per_path_test.h"
#include "test_image.h"

namespace vastrel::test {
namespace {

// Runs each TEST_P once for each processor path that VASTREL_INSTANTIATE_PER_PATH instantiates,
// and kernels() returns the table of the path under test.
class BlendPath : public PerPathTest {
protected:
    const BlendKernels& kernels() const { return BlendKernelsFor(GetParam()); }
};

VASTREL_INSTANTIATE_PER_PATH(BlendPath);

// Pixel i of a packed row, 4 bytes per pixel.
Pixel PixelAt(const std::vector<std::uint8_t>& row, std::size_t i) { return LoadPixel(row.data() + 4 * i); }

// Alphas at and around the ends and the middle, where rounding turns.
constexpr std::uint8_t kAlphas[] = {0, 1, 2, 127, 128, 129, 254, 255};

// One row holding every (overlay, destination) pair of colour values, three
// pairs a pixel, with the given alphas.
struct ColourPairRow {
    std::vector<std::uint8_t> overlay, destination;
    ColourPairRow(std::uint8_t q3, std::uint8_t p3) {
        // 65536 colour pairs at three per pixel need (65536 + 2) / 3 = 21846 pixels. The last
        // pixel holds only one pair, because 65536 = 3 * 21845 + 1, and its other colour bytes
        // stay 0.
        const std::size_t pixels = (65536 + 2) / 3;
        overlay.assign(4 * pixels, 0);
        destination.assign(4 * pixels, 0);
        for (unsigned k = 0; k < 65536; ++k) {
            // Pair k puts its high byte in the overlay and its low byte in the destination, at
            // channel k % 3 of pixel k / 3. For example, k = 258 lands in channel 0 of pixel 86
            // with overlay 1 and destination 2.
            overlay[4 * (k / 3) + k % 3] = static_cast<std::uint8_t>(k >> 8);
            destination[4 * (k / 3) + k % 3] = static_cast<std::uint8_t>(k);
        }
        for (std::size_t i = 0; i < pixels; ++i) {
            overlay[4 * i + 3] = q3;
            destination[4 * i + 3] = p3;
        }
    }
    int width() const { return static_cast<int>(overlay.size() / 4); }
};

// One row holding every (overlay alpha, destination alpha) pair, colours mixed.
struct AlphaPairRow {
    // destination is initialised after overlay, in declaration order, so it copies the zero-filled
    // overlay.
    std::vector<std::uint8_t> overlay = std::vector<std::uint8_t>(4 * 65536), destination = overlay;
    AlphaPairRow() {
        for (unsigned k = 0; k < 65536; ++k) {
            for (int c = 0; c < 3; ++c) {
                overlay[4 * k + c] = static_cast<std::uint8_t>(k * 7 + c * 85);
                destination[4 * k + c] = static_cast<std::uint8_t>(k * 13 + c * 51 + 1);
            }
            // Pixel k holds overlay alpha k >> 8 and destination alpha k & 255, so each of the
            // 65536 alpha pairs appears exactly once.
            overlay[4 * k + 3] = static_cast<std::uint8_t>(k >> 8);
            destination[4 * k + 3] = static_cast<std::uint8_t>(k);
        }
    }
    static constexpr int width() { return 65536; }
};

// Covers 8 x 8 alpha pairs from kAlphas, each over all 65536 colour pairs. out is a separate
// buffer from both inputs.
TEST_P(BlendPath, OverFormulaExhaustiveForEveryColourPair) {
    std::vector<std::uint8_t> out;
    for (std::uint8_t q3 : kAlphas) {
        for (std::uint8_t p3 : kAlphas) {
            const ColourPairRow row(q3, p3);
            out.assign(row.overlay.size(), 0);
            kernels().over_row(row.overlay.data(), row.destination.data(), out.data(), row.width());
            for (int i = 0; i < row.width(); ++i) {
                const Pixel expected = OverReference(PixelAt(row.overlay, i), PixelAt(row.destination, i));
                ASSERT_EQ(PixelAt(out, i), expected) << "pixel " << i << " q3 " << +q3 << " p3 " << +p3;
            }
        }
    }
}

TEST_P(BlendPath, OverFormulaExhaustiveForEveryAlphaPair) {
    AlphaPairRow row;
    std::vector<std::uint8_t> out(row.overlay.size());
    kernels().over_row(row.overlay.data(), row.destination.data(), out.data(), row.width());
    for (int i = 0; i < row.width(); ++i) {
        ASSERT_EQ(PixelAt(out, i), OverReference(PixelAt(row.overlay, i), PixelAt(row.destination, i))) << i;
    }
}

// Opacity 255 is left out because full opacity takes the over formula, not this one. The partial
// kernel updates its destination in place, so out starts as a copy of the destination row.
TEST_P(BlendPath, PartialFormulaExhaustiveForEveryColourPair) {
    for (unsigned opacity : {0u, 1u, 127u, 128u, 254u}) {
        for (std::uint8_t q3 : kAlphas) {
            for (std::uint8_t p3 : kAlphas) {
                const ColourPairRow row(q3, p3);
                std::vector<std::uint8_t> out = row.destination;
                kernels().partial_row(row.overlay.data(), out.data(), row.width(), static_cast<std::uint8_t>(opacity));
                for (int i = 0; i < row.width(); ++i) {
                    const Pixel expected =
                        PartialReference(PixelAt(row.overlay, i), PixelAt(row.destination, i), opacity);
                    ASSERT_EQ(PixelAt(out, i), expected)
                        << "pixel " << i << " q3 " << +q3 << " p3 " << +p3 << " opacity " << opacity;
                }
            }
        }
    }
}

// Tries every opacity from 0 to 254 over all 65536 alpha pairs, one full row per opacity.
TEST_P(BlendPath, PartialFormulaExhaustiveForEveryAlphaPairAndOpacity) {
    AlphaPairRow row;
    std::vector<std::uint8_t> out;
    for (unsigned opacity = 0; opacity < 255; ++opacity) {
        out = row.destination;
        kernels().partial_row(row.overlay.data(), out.data(), row.width(), static_cast<std::uint8_t>(opacity));
        for (int i = 0; i < row.width(); ++i) {
            ASSERT_EQ(PixelAt(out, i), PartialReference(PixelAt(row.overlay, i), PixelAt(row.destination, i), opacity))
                << "pixel " << i << " opacity " << opacity;
        }
    }
}

// The two formulas part ways at 255: the scaled formula there would give 125,
// which is why full opacity never runs the partial kernel.
TEST_P(BlendPath, FormulasDifferAtFullOpacity) {
    const std::uint8_t overlay[4] = {200, 200, 200, 128};
    std::uint8_t over[4] = {100, 100, 100, 128};
    std::uint8_t partial[4] = {100, 100, 100, 128};
    // The second input and the output are the same buffer, so the over result replaces the
    // destination in place.
    kernels().over_row(overlay, over, over, 1);
    kernels().partial_row(overlay, partial, 1, 255);
    EXPECT_EQ(LoadPixel(over), (Pixel{124, 124, 124, 191}));
    EXPECT_EQ(LoadPixel(partial), (Pixel{125, 125, 125, 191}));
}

// Stride kinds for the shape matrix: packed, padded by an odd byte count (rows
// start unaligned), and both stored bottom-up.
int StrideFor(int kind, int width) {
    const int packed = width * 4;
    switch (kind) {
        case 0: return packed;
        case 1: return packed + 13;
        case 2: return -packed;
        default: return -(packed + 6);
    }
}

// The generic kernels are the reference that every other path's result must equal byte for byte.
const BlendKernels& Generic() { return BlendKernelsFor(CpuPath::kGeneric); }

// Runs on packed copies from Pixels(), indexed as rows row_bytes apart, so the expected bytes do
// not depend on the images' strides. The over result is written back into p.
std::vector<std::uint8_t> GenericOver(const TestImage& top, const TestImage& below) {
    std::vector<std::uint8_t> q = top.Pixels(), p = below.Pixels();
    const std::size_t row = static_cast<std::size_t>(top.row_bytes());
    for (int r = 0; r < top.height(); ++r) {
        Generic().over_row(q.data() + r * row, p.data() + r * row, p.data() + r * row, top.width());
    }
    return p;
}

// The partial kernel updates p in place, so p starts as the destination's pixels.
std::vector<std::uint8_t> GenericPartial(const TestImage& overlay, const TestImage& destination, std::uint8_t a) {
    std::vector<std::uint8_t> q = overlay.Pixels(), p = destination.Pixels();
    const std::size_t row = static_cast<std::size_t>(overlay.row_bytes());
    for (int r = 0; r < overlay.height(); ++r) {
        Generic().partial_row(q.data() + r * row, p.data() + r * row, overlay.width(), a);
    }
    return p;
}

// Each path's primitives on images flush against guard pages: a read or
// write past a row's last pixel (or before its first) faults, and
// OutsideIntact catches writes into the gaps between rows.
void CheckShape(CpuPath path, int width, int height, int stride_kind, const std::uint8_t* opacities,
                std::size_t opacity_count) {
    // The destination sits flush against the end guard when width + stride_kind is odd, and
    // against the start otherwise; the overlay takes the other end. For example, width 5 with kind
    // 0 puts the destination at the end, and the width loop gives each stride kind both
    // placements.
    const auto flush = (width + stride_kind) % 2 ? GuardedMemory::Flush::kEnd : GuardedMemory::Flush::kStart;
    const auto other = flush == GuardedMemory::Flush::kEnd ? GuardedMemory::Flush::kStart : GuardedMemory::Flush::kEnd;
    // The overlay takes the next stride kind, so the two images never share one; kind 3 pairs with
    // overlay kind 0.
    TestImage overlay(width, height, 4, StrideFor((stride_kind + 1) % 4, width), other);
    TestImage destination(width, height, 4, StrideFor(stride_kind, width), flush);
    overlay.FillRandom(static_cast<std::uint32_t>(width * 131 + height));
    const std::vector<std::uint8_t> overlay_pixels = overlay.Pixels();
    for (std::size_t k = 0; k < opacity_count; ++k) {
        const std::uint8_t opacity = opacities[k];
        SCOPED_TRACE(::testing::Message() << width << "x" << height << " stride kind " << stride_kind << " opacity "
                                          << +opacity);
        // The destination is refilled for each opacity, because each run overwrites it. The
        // overlay is filled once and checked unchanged after every run.
        destination.FillRandom(static_cast<std::uint32_t>(width * 7 + height * 3 + opacity));
        std::vector<std::uint8_t> expected;
        // Opacity 255 runs the over primitive with the destination as both second source and
        // output, while other opacities run the partial primitive. This mirrors the choice between
        // the two formulas.
        if (opacity == 255) {
            expected = GenericOver(overlay, destination);
            const ImageDescriptor q = overlay.descriptor(), p = destination.descriptor();
            ASSERT_EQ(AlphaCompOnPath(path, q.pixels, q.stride, p.pixels, p.stride, p.pixels, p.stride, {width, height},
                                      ippAlphaOver),
                      ippStsNoErr);
        } else {
            expected = GenericPartial(overlay, destination, opacity);
            const ImageDescriptor q = overlay.descriptor(), p = destination.descriptor();
            ASSERT_EQ(AlphaCompAtOpacityOnPath(path, q.pixels, q.stride, p.pixels, p.stride, {width, height}, opacity),
                      ippStsNoErr);
        }
        ASSERT_EQ(destination.Pixels(), expected);
        ASSERT_TRUE(destination.OutsideIntact());
        ASSERT_TRUE(overlay.OutsideIntact());
        ASSERT_EQ(overlay.Pixels(), overlay_pixels);
    }
}

// Tests every width from 1 to 70 at heights 1, 2 and 5, with all four stride kinds and five
// opacities that reach both primitives.
TEST_P(BlendPath, EqualsGenericForEveryWidthStrideAndAlignment) {
    const std::uint8_t opacities[] = {0, 77, 128, 254, 255};
    for (int width = 1; width <= 70; ++width) {
        for (int height : {1, 2, 5}) {
            for (int stride_kind = 0; stride_kind < 4; ++stride_kind) {
                CheckShape(GetParam(), width, height, stride_kind, opacities, std::size(opacities));
            }
        }
    }
}

TEST_P(BlendPath, EqualsGenericAtEveryOpacity) {
    std::uint8_t opacities[256];
    for (int i = 0; i < 256; ++i) opacities[i] = static_cast<std::uint8_t>(i);
    // width % 4 picks the stride kind, so widths 4 and 8 use kind 0, widths 1 and 5 use kind 1,
    // and widths 3 and 67 use kind 3.
    for (int width : {1, 3, 4, 5, 8, 67}) CheckShape(GetParam(), width, 3, width % 4, opacities, std::size(opacities));
}

// Over may write its result over either input.
TEST_P(BlendPath, OverInPlaceOverEitherInput) {
    TestImage top(37, 1, 4, 37 * 4), below(37, 1, 4, 37 * 4);
    top.FillRandom(5);
    below.FillRandom(6);
    std::vector<std::uint8_t> expected(37 * 4);
    // The expected row goes to a separate buffer first, so neither input is touched before the
    // aliased runs.
    Generic().over_row(top.row(0), below.row(0), expected.data(), 37);
    const std::vector<std::uint8_t> top_pixels = top.Pixels(), below_pixels = below.Pixels();
    kernels().over_row(top.row(0), below.row(0), below.row(0), 37);
    EXPECT_EQ(below.Pixels(), expected);
    // Restoring below gives the second run, with output aliased to top, the same inputs as the
    // expected row.
    below.SetPixels(below_pixels);
    kernels().over_row(top.row(0), below.row(0), top.row(0), 37);
    EXPECT_EQ(top.Pixels(), expected);
}

}  // namespace
}  // namespace vastrel::test
