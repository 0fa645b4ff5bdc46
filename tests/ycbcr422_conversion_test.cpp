// The two colour conversions as a host calls them: through the service object,
// with their checks, worked values, odd widths, strides and alpha.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "test_image.h"
#include "vastrel.h"
#include "ycbcr422_reference.h"

namespace vastrel::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each conversion below goes through the object that VastrelGetInstance returns, the way a host
// reaches the library.
IVastrel& Service() { return *VastrelGetInstance(); }

// Converts packed BGRA pixels (one row) to 4:2:2 through the service.
Bytes ToYCbCr(const Bytes& bgra) {
    // Both images get packed strides, so Pixels() returns the converted row as contiguous bytes; a
    // vector holding several packed rows is converted as one wide row.
    const int width = static_cast<int>(bgra.size() / 4);
    TestImage source(width, 1, 4, 4 * width);
    TestImage destination(width, 1, 2, 2 * width);
    source.SetPixels(bgra);
    const ImageDescriptor s = source.descriptor(), d = destination.descriptor();
    // EXPECT rather than ASSERT, so the destination's bytes still come back for the caller to
    // compare when the status is wrong.
    EXPECT_EQ(Service().ConvertBgraToYCbCr422(&s, &d), VSR_OK);
    return destination.Pixels();
}

// The inverse helper: a 4:2:2 row of size/2 pixels becomes BGRA with every alpha byte set to
// `alpha`.
Bytes ToBgra(const Bytes& ycbcr, std::uint8_t alpha) {
    const int width = static_cast<int>(ycbcr.size() / 2);
    TestImage source(width, 1, 2, 2 * width);
    TestImage destination(width, 1, 4, 4 * width);
    source.SetPixels(ycbcr);
    const ImageDescriptor s = source.descriptor(), d = destination.descriptor();
    EXPECT_EQ(Service().ConvertYCbCr422ToBgra(&s, &d, alpha), VSR_OK);
    return destination.Pixels();
}

// Sizes are compared first, then pixel pointers, then the size range; nothing
// is written unless the call succeeds.
TEST(YCbCr422Conversion, ChecksInOrderAndWriteNothingOnError) {
    // Each case pins one ordering: the third pairs a size mismatch with two null pointers and
    // expects VSR_INVALID_PARAM, the sixth pairs null pointers with negative sizes and expects
    // VSR_NULL_POINTER, so mismatch outranks null and null outranks range. Width 1 fails at
    // heights 1 and 5, while 2x1 passes.
    const struct {
        int source_width, source_height, destination_width, destination_height;
        bool source_null, destination_null;
        VsrStatus status;
    } cases[] = {
        {4, 1, 5, 1, false, false, VSR_INVALID_PARAM},
        {2, 3, 2, 4, false, false, VSR_INVALID_PARAM},
        {4, 1, 5, 1, true, true, VSR_INVALID_PARAM},
        {0, 0, 0, 0, true, false, VSR_NULL_POINTER},
        {0, 0, 0, 0, false, true, VSR_NULL_POINTER},
        {-3, -3, -3, -3, true, true, VSR_NULL_POINTER},
        {1, 1, 1, 1, false, false, VSR_BAD_SIZE},
        {1, 5, 1, 5, false, false, VSR_BAD_SIZE},
        {2, 0, 2, 0, false, false, VSR_BAD_SIZE},
        {2, -1, 2, -1, false, false, VSR_BAD_SIZE},
        {-4, 2, -4, 2, false, false, VSR_BAD_SIZE},
        {2, 1, 2, 1, false, false, VSR_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source_width << "x" << c.source_height << " -> " << c.destination_width
                                        << "x" << c.destination_height);
        // 512 bytes at a stride of 64 hold the one passing case (2x1) read either as BGRA or as
        // 4:2:2, so the same descriptors serve both directions.
        std::array<std::uint8_t, 512> source{}, destination{};
        for (std::size_t i = 0; i < destination.size(); ++i) destination[i] = PatternByte(i);
        const auto before = destination;
        const ImageDescriptor s{c.source_width, c.source_height, c.source_null ? nullptr : source.data(), 64};
        const ImageDescriptor d{c.destination_width, c.destination_height,
                                c.destination_null ? nullptr : destination.data(), 64};
        EXPECT_EQ(Service().ConvertBgraToYCbCr422(&s, &d), c.status);
        if (c.status != VSR_OK) {
            EXPECT_EQ(destination, before);
        }
        // Restores the pattern the first call may have overwritten, so both calls start from the
        // same destination.
        destination = before;
        EXPECT_EQ(Service().ConvertYCbCr422ToBgra(&s, &d, 255), c.status);
        if (c.status != VSR_OK) {
            EXPECT_EQ(destination, before);
        }
    }
}

TEST(YCbCr422Conversion, BgraToYCbCrWorkedValues) {
    const Bytes black{0, 0, 0, 255}, white{255, 255, 255, 255}, grey{128, 128, 128, 255};
    const Bytes red{0, 0, 255, 255}, green{0, 255, 0, 255}, blue{255, 0, 0, 255};
    // Concatenates pixels into one packed row, so each case converts a single row of 2 or 3
    // pixels.
    const auto row = [](std::initializer_list<Bytes> pixels) {
        Bytes all;
        for (const Bytes& p : pixels) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const struct {
        const char* name;
        Bytes bgra, ycbcr;
    } cases[] = {
        {"black", row({black, black}), {16, 128, 16, 128}},
        {"white", row({white, white}), {235, 128, 235, 128}},
        {"grey", row({grey, grey}), {126, 128, 126, 128}},
        {"red", row({red, red}), {82, 90, 82, 240}},
        {"green", row({green, green}), {145, 53, 145, 34}},
        {"blue", row({blue, blue}), {41, 240, 41, 110}},
        // Each Y is the pixel's own; the chroma is the pair's mean colour's.
        {"blue then red", row({blue, red}), {41, 165, 82, 175}},
        // The lone last pixel: its Y and its own Cb.
        {"blue, red, green", row({blue, red, green}), {41, 165, 82, 175, 145, 53}},
        {"white, black, white", row({white, black, white}), {235, 128, 16, 128, 235, 128}},
    };
    // The pair case shows the chroma averaging: blue's Cb 240 and red's 90 give 165, blue's Cr 110
    // and red's 240 give 175; a three-pixel row yields six bytes, the lone third pixel
    // contributing only its Y and its Cb.
    for (const auto& c : cases) EXPECT_EQ(ToYCbCr(c.bgra), c.ycbcr) << c.name;
}

TEST(YCbCr422Conversion, AlphaOfTheSourcePlaysNoPart) {
    TestImage image(37, 3, 4, 4 * 37);
    image.FillRandom(5);
    Bytes opaque = image.Pixels(), clear = opaque;
    // Opaque alphas become 255, while the other copy's alpha takes the low byte of its offset (3,
    // 7, 11, ...), varying pixel to pixel with colour unchanged. The three 37-pixel rows are
    // converted as one row of 111 pixels.
    for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255, clear[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(ToYCbCr(opaque), ToYCbCr(clear));
}

TEST(YCbCr422Conversion, YCbCrToBgraWorkedValues) {
    // Y 16 and 17 map to 0 and 1, Y 235 and 236 to 254 and 255, and red reaches 255 between Y 81
    // and 82: these pin the rounding and clamping at both ends of the range.
    const struct {
        int y, cb, cr, blue, green, red;
    } cases[] = {
        {0, 128, 128, 0, 0, 0},       {16, 128, 128, 0, 0, 0},       {17, 128, 128, 1, 1, 1},
        {126, 128, 128, 128, 128, 128}, {128, 128, 128, 130, 130, 130}, {235, 128, 128, 254, 254, 254},
        {236, 128, 128, 255, 255, 255}, {255, 128, 128, 255, 255, 255}, {81, 90, 240, 0, 0, 254},
        {82, 90, 240, 0, 0, 255},     {145, 54, 34, 0, 255, 0},      {145, 53, 34, 0, 255, 0},
        {16, 240, 240, 225, 0, 178},  {0, 255, 255, 237, 0, 184},    {41, 240, 110, 255, 0, 0},
    };
    for (const auto& c : cases) {
        const auto y = static_cast<std::uint8_t>(c.y), cb = static_cast<std::uint8_t>(c.cb),
                   cr = static_cast<std::uint8_t>(c.cr);
        const auto b = static_cast<std::uint8_t>(c.blue), g = static_cast<std::uint8_t>(c.green),
                   r = static_cast<std::uint8_t>(c.red);
        EXPECT_EQ(ToBgra({y, cb, y, cr}, 255), (Bytes{b, g, r, 255, b, g, r, 255})) << c.y << " " << c.cb << " " << c.cr;
    }
    // Every Y from 0 to 16 is black, every Y from 236 up white.
    for (int y = 0; y < 256; ++y) {
        if (y > 16 && y < 236) continue;
        const auto v = static_cast<std::uint8_t>(y), level = static_cast<std::uint8_t>(y <= 16 ? 0 : 255);
        // Alpha 1 makes the expected rows also show that alpha is written as given, not forced to
        // 255.
        EXPECT_EQ(ToBgra({v, 128, v, 128}, 1), (Bytes{level, level, level, 1, level, level, level, 1})) << y;
    }
}

TEST(YCbCr422Conversion, AlphaIsWrittenUnchangedAndLeavesColourAlone) {
    TestImage image(19, 2, 2, 2 * 19);
    image.FillRandom(8);
    // 38 random 4:2:2 pixels (two rows of 19 read as one row) converted at full alpha give the
    // colour reference; every other alpha may change only the fourth byte of each pixel.
    const Bytes opaque = ToBgra(image.Pixels(), 255);
    for (std::uint8_t alpha : {0, 77, 255}) {
        Bytes out = ToBgra(image.Pixels(), alpha);
        for (std::size_t i = 3; i < out.size(); i += 4) {
            ASSERT_EQ(out[i], alpha);
            out[i] = 255;
        }
        EXPECT_EQ(out, opaque) << int{alpha};
    }
}

// Rows of width 3 flush against a guard page: the byte after the lone pixel's
// Cb is never read, and nothing after its two bytes or its four is written.
TEST(YCbCr422Conversion, OddWidthStopsAtTheLastPixel) {
    for (auto flush : {GuardedMemory::Flush::kEnd, GuardedMemory::Flush::kStart}) {
        // Strides of 11 and 15 leave 5 and 3 padding bytes after each row; with kEnd the last
        // row's final byte abuts the guard page, with kStart the first row's first byte follows
        // one.
        TestImage ycbcr(3, 2, 2, 6 + 5, flush);  // padded rows: writes past a row show
        ycbcr.SetPixels({81, 90, 82, 240, 145, 54, 16, 128, 235, 30, 200, 10});
        TestImage bgra(3, 2, 4, 12 + 3, flush);
        ImageDescriptor s = ycbcr.descriptor(), d = bgra.descriptor();
        ASSERT_EQ(Service().ConvertYCbCr422ToBgra(&s, &d, 9), VSR_OK);
        EXPECT_TRUE(bgra.OutsideIntact());
        const Bytes out = bgra.Pixels();
        // The lone third pixel of each row takes its own Y and Cb with the Cr of the pair before
        // it: row 0 gives (145, 54, 240) and row 1 gives (200, 10, 30).
        const int expected[][3] = {{81, 90, 240}, {82, 90, 240}, {145, 54, 240}, {16, 128, 30}, {235, 128, 30},
                                   {200, 10, 30}};
        for (int p = 0; p < 6; ++p) {
            const auto [y, cb, cr] = expected[p];
            EXPECT_EQ(out[4 * p], RefBlue(y, cb, cr)) << p;
            EXPECT_EQ(out[4 * p + 1], RefGreen(y, cb, cr)) << p;
            EXPECT_EQ(out[4 * p + 2], RefRed(y, cb, cr)) << p;
            EXPECT_EQ(out[4 * p + 3], 9) << p;
        }

        // Back to 4:2:2 with 7 padding bytes per row, so a write past the lone pixel's two bytes
        // would change a pattern byte.
        TestImage back(3, 2, 2, 6 + 7, flush);
        s = bgra.descriptor();
        d = back.descriptor();
        ASSERT_EQ(Service().ConvertBgraToYCbCr422(&s, &d), VSR_OK);
        EXPECT_TRUE(back.OutsideIntact());
    }
}

// Strides of any sign give the same bytes per row; padding is never touched.
TEST(YCbCr422Conversion, StridesOfEitherSignGiveTheSameRows) {
    constexpr int kWidth = 21, kHeight = 5;
    const struct {
        int bgra_stride, ycbcr_stride;
    } strides[] = {{4 * kWidth, 2 * kWidth}, {4 * kWidth + 9, 2 * kWidth + 3}, {-4 * kWidth, -2 * kWidth - 6},
                   {-(4 * kWidth + 1), 2 * kWidth + 1}};
    TestImage reference_bgra(kWidth, kHeight, 4, 4 * kWidth);
    reference_bgra.FillRandom(21);
    Bytes reference_ycbcr, reference_back;
    for (const auto& st : strides) {
        SCOPED_TRACE(testing::Message() << st.bgra_stride << " " << st.ycbcr_stride);
        TestImage bgra(kWidth, kHeight, 4, st.bgra_stride);
        TestImage ycbcr(kWidth, kHeight, 2, st.ycbcr_stride);
        // The round trip lands in an image with the opposite stride sign, so rows stored in
        // reverse memory order must still come back top row first.
        TestImage back(kWidth, kHeight, 4, -st.bgra_stride);
        bgra.SetPixels(reference_bgra.Pixels());
        ImageDescriptor s = bgra.descriptor(), d = ycbcr.descriptor();
        ASSERT_EQ(Service().ConvertBgraToYCbCr422(&s, &d), VSR_OK);
        s = ycbcr.descriptor();
        d = back.descriptor();
        ASSERT_EQ(Service().ConvertYCbCr422ToBgra(&s, &d, 128), VSR_OK);
        EXPECT_TRUE(ycbcr.OutsideIntact());
        EXPECT_TRUE(back.OutsideIntact());
        // The first, packed case sets the expected bytes; every later stride must reproduce them
        // exactly.
        if (reference_ycbcr.empty()) {
            reference_ycbcr = ycbcr.Pixels();
            reference_back = back.Pixels();
        }
        EXPECT_EQ(ycbcr.Pixels(), reference_ycbcr);
        EXPECT_EQ(back.Pixels(), reference_back);
    }
}

// Rows go from the top down: with a destination stride of 0 the one row
// written last holds the last source row's conversion.
TEST(YCbCr422Conversion, ZeroDestinationStrideEndsWithTheLastRow) {
    constexpr int kWidth = 13, kHeight = 4;
    TestImage bgra(kWidth, kHeight, 4, 4 * kWidth);
    bgra.FillRandom(4);
    // A zero stride makes all four destination rows the same bytes, and TestImage allocates just
    // that one row.
    TestImage ycbcr(kWidth, kHeight, 2, 0);
    ImageDescriptor s = bgra.descriptor(), d = ycbcr.descriptor();
    ASSERT_EQ(Service().ConvertBgraToYCbCr422(&s, &d), VSR_OK);
    const Bytes all = bgra.Pixels();
    const Bytes last_row(all.end() - 4 * kWidth, all.end());
    // This matches only if rows are converted top to bottom, so that the last source row is
    // written last.
    EXPECT_EQ(Bytes(ycbcr.row(0), ycbcr.row(0) + 2 * kWidth), ToYCbCr(last_row));

    TestImage source(kWidth, kHeight, 2, 2 * kWidth);
    source.FillRandom(6);
    TestImage out(kWidth, kHeight, 4, 0);
    s = source.descriptor();
    d = out.descriptor();
    ASSERT_EQ(Service().ConvertYCbCr422ToBgra(&s, &d, 3), VSR_OK);
    const Bytes packed = source.Pixels();
    // The reverse direction: the 4:2:2 source's last row converted alone, alpha 3 included, must
    // equal the shared row.
    EXPECT_EQ(Bytes(out.row(0), out.row(0) + 4 * kWidth), ToBgra(Bytes(packed.end() - 2 * kWidth, packed.end()), 3));
}

// What the forward conversion makes of red, green, white and black comes back
// as those colours (white one below full: no half is added before the shift).
TEST(YCbCr422Conversion, RoundTripOfPrimaries) {
    // The 4:2:2 inputs are the forward results for red, green, white and black from
    // BgraToYCbCrWorkedValues; white's Y of 235 comes back as 254, not 255.
    const struct {
        Bytes ycbcr, bgra;
    } cases[] = {
        {{82, 90, 82, 240}, {0, 0, 255, 7, 0, 0, 255, 7}},
        {{145, 53, 145, 34}, {0, 255, 0, 7, 0, 255, 0, 7}},
        {{235, 128, 235, 128}, {254, 254, 254, 7, 254, 254, 254, 7}},
        {{16, 128, 16, 128}, {0, 0, 0, 7, 0, 0, 0, 7}},
    };
    for (const auto& c : cases) EXPECT_EQ(ToBgra(c.ycbcr, 7), c.bgra);
}

}  // namespace
}  // namespace vastrel::test
