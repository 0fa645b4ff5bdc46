// The alpha-composition primitive: its checks in order, and the over
// composite of three images that each keep their own stride.
#include <gtest/gtest.h>

#include <vector>

#include "blend_reference.h"
#include "ippi.h"
#include "test_image.h"

namespace vastrel::test {
namespace {

// Each case sets one fault, or two to show which check wins: a null pointer beats a zero size and
// the unknown type 7, and a zero size beats type 7. The closing call with valid arguments shows
// the same buffers and strides are otherwise accepted.
TEST(AlphaComp, ChecksInOrderAndWritesNothingWhenRefusing) {
    std::uint8_t top[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::uint8_t below[8] = {9, 10, 11, 12, 13, 14, 15, 16};
    std::uint8_t out[8] = {};
    const struct {
        const char* name;
        bool top_null, below_null, out_null;
        IppiSize size;
        int type;
        IppStatus status;
    } cases[] = {
        {"top null", true, false, false, {2, 1}, ippAlphaOver, ippStsNullPtrErr},
        {"below null", false, true, false, {2, 1}, ippAlphaOver, ippStsNullPtrErr},
        {"output null", false, false, true, {2, 1}, ippAlphaOver, ippStsNullPtrErr},
        {"null before size", true, false, false, {0, 0}, 7, ippStsNullPtrErr},
        {"width 0", false, false, false, {0, 1}, ippAlphaOver, ippStsSizeErr},
        {"height 0", false, false, false, {2, 0}, ippAlphaOver, ippStsSizeErr},
        {"width below 0", false, false, false, {-2, 1}, ippAlphaOver, ippStsSizeErr},
        {"height below 0", false, false, false, {2, -1}, ippAlphaOver, ippStsSizeErr},
        {"size before type", false, false, false, {0, 1}, 7, ippStsSizeErr},
        {"another type", false, false, false, {2, 1}, 1, ippStsNotSupportedModeErr},
    };
    // out is never reset between cases, so a write by any earlier refused call still fails the
    // zero check of every later case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IppStatus status =
            ippiAlphaComp_8u_AC4R(c.top_null ? nullptr : top, 8, c.below_null ? nullptr : below, 8,
                                  c.out_null ? nullptr : out, 8, c.size, static_cast<IppiAlphaType>(c.type));
        EXPECT_EQ(status, c.status);
        for (std::uint8_t b : out) EXPECT_EQ(b, 0);
    }
    EXPECT_EQ(ippiAlphaComp_8u_AC4R(top, 8, below, 8, out, 8, {2, 1}, ippAlphaOver), ippStsNoErr);
}

// Each case composites one pixel in place, with below as both second source and output at stride
// 4. In the last non-zero case, colour 255 at alpha 1 over a fully transparent pixel gives 255 * 1
// / 255 = 1 in every channel.
TEST(AlphaComp, WorkedPixels) {
    const struct {
        Pixel top, below, result;
    } cases[] = {
        {{200, 200, 200, 128}, {100, 100, 100, 128}, {124, 124, 124, 191}},
        // A transparent top leaves the colour below premultiplied by its alpha.
        {{9, 99, 199, 0}, {200, 100, 50, 128}, {100, 50, 25, 128}},
        {{9, 99, 199, 0}, {200, 100, 50, 255}, {200, 100, 50, 255}},
        // An opaque top replaces what is below.
        {{9, 99, 199, 255}, {200, 100, 50, 128}, {9, 99, 199, 255}},
        {{0, 0, 255, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}},
        {{255, 255, 255, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The working copy is overwritten by the call, while c.below keeps the original input for
        // OverReference.
        Pixel below = c.below;
        ASSERT_EQ(ippiAlphaComp_8u_AC4R(c.top.data(), 4, below.data(), 4, below.data(), 4, {1, 1}, ippAlphaOver),
                  ippStsNoErr);
        EXPECT_EQ(below, c.result);
        EXPECT_EQ(below, OverReference(c.top, c.below));
    }
}

// Three images, each with its own stride (padded, bottom-up, packed), the
// output apart from both sources; each row is found through its own stride.
TEST(AlphaComp, EachImageKeepsItsOwnStride) {
    // Width 11 is odd and not a multiple of 4. The top stride adds 5 bytes, so its rows start
    // unaligned. The negative below stride stores rows bottom-up. out sits flush at the start of
    // its guarded memory, so a write before its first pixel faults.
    const int w = 11, h = 4;
    TestImage top(w, h, 4, w * 4 + 5), below(w, h, 4, -(w * 4)), out(w, h, 4, w * 4, GuardedMemory::Flush::kStart);
    top.FillRandom(1);
    below.FillRandom(2);
    const std::vector<std::uint8_t> top_pixels = top.Pixels(), below_pixels = below.Pixels();
    ASSERT_EQ(ippiAlphaComp_8u_AC4R(top.row(0), top.descriptor().stride, below.row(0), below.descriptor().stride,
                                    out.row(0), out.descriptor().stride, {w, h}, ippAlphaOver),
              ippStsNoErr);
    // Every pixel is compared against the reference computed from the same coordinates of both
    // sources, so mixing up strides shows as a mismatch.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(LoadPixel(out.pixel(x, y)), OverReference(LoadPixel(top.pixel(x, y)), LoadPixel(below.pixel(x, y))))
                << x << "," << y;
        }
    }
    // Unchanged sources and intact bytes outside every image show that only the output's pixels
    // were written.
    EXPECT_EQ(top.Pixels(), top_pixels);
    EXPECT_EQ(below.Pixels(), below_pixels);
    EXPECT_TRUE(out.OutsideIntact());
    EXPECT_TRUE(top.OutsideIntact());
    EXPECT_TRUE(below.OutsideIntact());
}

}  // namespace
}  // namespace vastrel::test
