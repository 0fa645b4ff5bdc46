// Compositing a source over the destination in place: straight from the
// source when the sizes are equal, through a resized temporary otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "blend_reference.h"
#include "resize_and_blend.h"
#include "resize_image.h"
#include "test_image.h"

namespace vastrel::test {
namespace {

TestImage Uniform(int width, int height, int stride, const Pixel& pixel) {
    TestImage image(width, height, 4, stride);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) std::copy(pixel.begin(), pixel.end(), image.pixel(x, y));
    }
    return image;
}

// Every destination pixel is the formula of its opacity applied to the
// overlay pixel at the same place and the destination pixel as it was.
void ExpectComposited(const TestImage& destination, const std::vector<std::uint8_t>& before,
                      const std::vector<std::uint8_t>& overlay, unsigned opacity) {
    const std::vector<std::uint8_t> after = destination.Pixels();
    ASSERT_EQ(after.size(), before.size());
    ASSERT_EQ(overlay.size(), before.size());
    for (std::size_t i = 0; i < after.size(); i += 4) {
        ASSERT_EQ(LoadPixel(&after[i]), BlendReference(LoadPixel(&overlay[i]), LoadPixel(&before[i]), opacity))
            << "pixel " << i / 4 << " opacity " << opacity;
    }
    EXPECT_TRUE(destination.OutsideIntact());
}

TEST(ResizeAndBlend, WorkedPixels) {
    const struct {
        Pixel overlay, destination;
        std::uint8_t opacity;
        Pixel result;
    } cases[] = {
        {{0, 0, 255, 255}, {255, 0, 0, 255}, 128, {127, 0, 128, 255}},
        // Opacity 0 keeps only the destination, premultiplied by its own alpha.
        {{9, 99, 199, 200}, {200, 100, 50, 128}, 0, {100, 50, 25, 128}},
        {{9, 99, 199, 200}, {200, 100, 50, 255}, 0, {200, 100, 50, 255}},
        {{9, 99, 199, 200}, {200, 100, 50, 0}, 0, {0, 0, 0, 0}},
        // A transparent destination takes the overlay scaled by its effective alpha.
        {{200, 100, 50, 255}, {7, 8, 9, 0}, 128, {100, 50, 25, 128}},
        {{9, 99, 199, 0}, {200, 100, 50, 128}, 255, {100, 50, 25, 128}},
        {{9, 99, 199, 255}, {200, 100, 50, 128}, 255, {9, 99, 199, 255}},
        // 255 takes the full-opacity formula, 254 the scaled one: both 124
        // here, where the scaled formula at 255 would give 125.
        {{200, 200, 200, 128}, {100, 100, 100, 128}, 255, {124, 124, 124, 191}},
        {{200, 200, 200, 128}, {100, 100, 100, 128}, 254, {124, 124, 124, 191}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "opacity " << +c.opacity);
        // Five pixels a row: a four-pixel block and a tail on the vector paths.
        TestImage source = Uniform(5, 2, 20, c.overlay);
        TestImage destination = Uniform(5, 2, 20, c.destination);
        const ImageDescriptor d = destination.descriptor(), s = source.descriptor();
        ASSERT_EQ(ResizeAndBlend(&d, &s, c.opacity), ippStsNoErr);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 5; ++x) ASSERT_EQ(LoadPixel(destination.pixel(x, y)), c.result);
        }
    }
}

// With equal sizes the source is composited from its own memory with its own
// stride, which need not match the destination's in value or in sign.
TEST(ResizeAndBlend, EqualSizesKeepEachImagesStride) {
    const int w = 13, h = 4;
    const struct {
        int destination_stride, source_stride;
    } strides[] = {{w * 4, w * 4}, {w * 4 + 8, w * 4}, {w * 4, -(w * 4 + 3)}, {-(w * 4), w * 4 + 20}, {-(w * 4 + 1), -(w * 4)}};
    for (const auto& s : strides) {
        for (unsigned opacity : {0u, 100u, 254u, 255u}) {
            SCOPED_TRACE(::testing::Message() << "strides " << s.destination_stride << ", " << s.source_stride);
            TestImage source(w, h, 4, s.source_stride), destination(w, h, 4, s.destination_stride);
            source.FillRandom(opacity + 1);
            destination.FillRandom(opacity + 2);
            const std::vector<std::uint8_t> before = destination.Pixels(), overlay = source.Pixels();
            const ImageDescriptor d = destination.descriptor(), src = source.descriptor();
            ASSERT_EQ(ResizeAndBlend(&d, &src, static_cast<std::uint8_t>(opacity)), ippStsNoErr);
            ExpectComposited(destination, before, overlay, opacity);
            EXPECT_EQ(source.Pixels(), overlay);
            EXPECT_TRUE(source.OutsideIntact());
        }
    }
}

// The loop's walk ends where it starts when the destination stride is 0.
TEST(ResizeAndBlend, DestinationStrideZeroCompositesNothingBelowFullOpacity) {
    TestImage source(6, 3, 4, 24), destination(6, 3, 4, 0);
    source.FillRandom(3);
    destination.FillRandom(4);
    const std::vector<std::uint8_t> before = destination.Pixels();
    const ImageDescriptor d = destination.descriptor(), s = source.descriptor();
    for (std::uint8_t opacity : {0, 128, 254}) {
        EXPECT_EQ(ResizeAndBlend(&d, &s, opacity), ippStsNoErr);
        EXPECT_EQ(destination.Pixels(), before);
    }
}

TEST(ResizeAndBlend, EqualZeroSidesCompositeNothing) {
    const struct {
        int width, height;
    } sizes[] = {{0, 3}, {4, 0}, {0, 0}};
    for (const auto& size : sizes) {
        for (unsigned opacity : {0u, 128u, 254u, 255u}) {
            SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height << " opacity " << opacity);
            TestImage source(size.width, size.height, 4, 16), destination(size.width, size.height, 4, 16);
            const ImageDescriptor d = destination.descriptor(), s = source.descriptor();
            EXPECT_EQ(ResizeAndBlend(&d, &s, static_cast<std::uint8_t>(opacity)),
                      opacity == 255 ? ippStsSizeErr : ippStsNoErr);
            EXPECT_TRUE(destination.OutsideIntact());
        }
    }
}

// Null pixels and negative sides are answered before any pixel is written,
// on both compositing paths; null comes first.
TEST(ResizeAndBlend, RefusesNullPixelsAndNegativeSides) {
    const struct {
        const char* name;
        bool destination_null, source_null;
        int width, height;  // of both images
    } cases[] = {
        {"null destination", true, false, 4, 2},
        {"null source", false, true, 4, 2},
        {"null destination, no pixels", true, false, 0, 2},
        {"null source, no rows", false, true, 4, 0},
        {"negative width", false, false, -1, 2},
        {"negative height", false, false, 4, -2},
        {"null before negative", true, false, -1, 2},
    };
    for (const auto& c : cases) {
        for (unsigned opacity : {0u, 128u, 254u, 255u}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", opacity " << opacity);
            TestImage source(4, 2, 4, 16), destination(4, 2, 4, 16);
            source.FillRandom(1);
            destination.FillRandom(2);
            const std::vector<std::uint8_t> before = destination.Pixels();
            ImageDescriptor d = destination.descriptor(), s = source.descriptor();
            d.width = s.width = c.width;
            d.height = s.height = c.height;
            if (c.destination_null) d.pixels = nullptr;
            if (c.source_null) s.pixels = nullptr;
            const bool null = c.destination_null || c.source_null;
            EXPECT_EQ(ResizeAndBlend(&d, &s, static_cast<std::uint8_t>(opacity)),
                      null ? ippStsNullPtrErr : ippStsSizeErr);
            EXPECT_EQ(destination.Pixels(), before);
            EXPECT_TRUE(destination.OutsideIntact());
        }
    }
}

// A destination that no temporary image can be made for, while the sizes
// differ, is refused before anything is allocated or written; a null source
// is still answered first, as the resize would.
TEST(ResizeAndBlend, DifferentSizesRefuseUnusableDestinationsBeforeAllocating) {
    const struct {
        const char* name;
        int width, height;
        bool source_null;
        IppStatus status;
    } cases[] = {
        {"negative width", -1, 5, false, ippStsSizeErr},
        {"negative height", 5, -1, false, ippStsSizeErr},
        {"no pixels, width 0", 0, 5, false, ippStsSizeErr},
        {"no pixels, height 0", 5, 0, false, ippStsSizeErr},
        {"byte count of exactly 2^32", 65536, 16384, false, ippStsSizeErr},
        {"byte count wrapping 32 bits", 40000, 40000, false, ippStsSizeErr},
        {"packed stride past the stride field", 0x20000000, 1, false, ippStsSizeErr},
        {"both sides far below zero", INT32_MIN, INT32_MIN, false, ippStsSizeErr},
        {"null source before a negative side", -1, 5, true, ippStsNullPtrErr},
        {"null source before a wrapping count", 40000, 40000, true, ippStsNullPtrErr},
    };
    for (const auto& c : cases) {
        for (unsigned opacity : {0u, 128u, 255u}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", opacity " << opacity);
            TestImage source(3, 2, 4, 12), destination(4, 2, 4, 16);
            destination.FillRandom(9);
            const std::vector<std::uint8_t> before = destination.Pixels();
            ImageDescriptor d = destination.descriptor();
            d.width = c.width;
            d.height = c.height;
            ImageDescriptor s = source.descriptor();
            if (c.source_null) s.pixels = nullptr;
            EXPECT_EQ(ResizeAndBlend(&d, &s, static_cast<std::uint8_t>(opacity)), c.status);
            EXPECT_EQ(destination.Pixels(), before);
            EXPECT_TRUE(destination.OutsideIntact());
        }
    }
}

// A failing resize step ends the call with its own status; nothing is composited.
TEST(ResizeAndBlend, ResizeStepFailureLeavesDestinationUntouched) {
    const struct {
        const char* name;
        int source_width, source_height;
    } cases[] = {{"source width 0", 0, 3}, {"source height below 0", 3, -1}};
    for (const auto& c : cases) {
        for (unsigned opacity : {0u, 128u, 255u}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", opacity " << opacity);
            TestImage source(3, 3, 4, 12), destination(5, 4, 4, 20);
            source.FillRandom(1);
            destination.FillRandom(2);
            const std::vector<std::uint8_t> before = destination.Pixels();
            ImageDescriptor s = source.descriptor();
            s.width = c.source_width;
            s.height = c.source_height;
            const ImageDescriptor d = destination.descriptor();
            EXPECT_EQ(ResizeAndBlend(&d, &s, static_cast<std::uint8_t>(opacity)), ippStsSizeErr);
            EXPECT_EQ(destination.Pixels(), before);
            EXPECT_TRUE(destination.OutsideIntact());
        }
    }
}

// A uniform source resizes to the same colour at any size, so every pixel of
// the destination shows the composite of that one colour.
TEST(ResizeAndBlend, DifferentSizesCompositeTheResizedSource) {
    const Pixel colour{30, 160, 240, 150};
    for (int destination_stride : {7 * 4, -(7 * 4 + 5)}) {
        for (unsigned opacity : {0u, 128u, 254u, 255u}) {
            SCOPED_TRACE(::testing::Message() << "stride " << destination_stride << " opacity " << opacity);
            TestImage source = Uniform(2, 3, 2 * 4 + 4, colour);
            TestImage destination(7, 5, 4, destination_stride);
            destination.FillRandom(opacity);
            const std::vector<std::uint8_t> before = destination.Pixels();
            std::vector<std::uint8_t> overlay;
            for (int i = 0; i < 7 * 5; ++i) overlay.insert(overlay.end(), colour.begin(), colour.end());
            const ImageDescriptor d = destination.descriptor(), s = source.descriptor();
            ASSERT_EQ(ResizeAndBlend(&d, &s, static_cast<std::uint8_t>(opacity)), ippStsNoErr);
            ExpectComposited(destination, before, overlay, opacity);
            EXPECT_TRUE(source.OutsideIntact());
        }
    }
}

// The composite of a resized source is exactly the plain resize's pixels
// composited over the destination.
TEST(ResizeAndBlend, DifferentSizesMatchResizeThenComposite) {
    TestImage source(3, 2, 4, -(3 * 4 + 2));
    source.FillRandom(11);
    for (unsigned opacity : {0u, 1u, 128u, 254u, 255u}) {
        SCOPED_TRACE(::testing::Message() << "opacity " << opacity);
        TestImage resized(9, 4, 4, 9 * 4), destination(9, 4, 4, 9 * 4 + 4);
        destination.FillRandom(opacity + 20);
        const ImageDescriptor r = resized.descriptor(), d = destination.descriptor(), s = source.descriptor();
        ASSERT_EQ(ResizeImage(&r, &s), ippStsNoErr);
        const std::vector<std::uint8_t> before = destination.Pixels();
        ASSERT_EQ(ResizeAndBlend(&d, &s, static_cast<std::uint8_t>(opacity)), ippStsNoErr);
        ExpectComposited(destination, before, resized.Pixels(), opacity);
    }
}

}  // namespace
}  // namespace vastrel::test
