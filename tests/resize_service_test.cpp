// Plain resize (mode 0) through the service object: worked pixel examples,
// the nearest-neighbour fallback for sources one pixel wide or high, the
// order of the argument checks, and how rows are addressed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "test_image.h"
#include "pixel.h"
#include "vastrel.h"

namespace vastrel {
namespace {

using test::Pixel;
using test::TestImage;

// A pixel with all four channels, alpha included, set to v; the cast keeps only the low byte, so
// callers pass 0 to 255.
Pixel Grey(int v) {
    const auto b = static_cast<std::uint8_t>(v);
    return {b, b, b, b};
}

// Flattens pixels into four bytes each, channel order kept and no row padding, which is the form
// the tests hand to SetPixels and compare against Pixels().
std::vector<std::uint8_t> Pack(const std::vector<Pixel>& pixels) {
    std::vector<std::uint8_t> bytes;
    for (const Pixel& p : pixels) bytes.insert(bytes.end(), p.begin(), p.end());
    return bytes;
}

// `row` repeated `times` times.
std::vector<Pixel> Rows(const std::vector<Pixel>& row, int times) {
    std::vector<Pixel> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), row.begin(), row.end());
    return all;
}

// One row of grey pixels, one per value, left to right.
std::vector<Pixel> Greys(std::initializer_list<int> values) {
    std::vector<Pixel> row;
    for (int v : values) row.push_back(Grey(v));
    return row;
}

// Mode 0 is plain resize, and the destination descriptor is passed first; tests that need to edit
// a descriptor field by hand call the service directly instead.
VsrStatus Resize(const TestImage& destination, const TestImage& source, std::uint8_t opacity = 0) {
    const ImageDescriptor d = destination.descriptor();
    const ImageDescriptor s = source.descriptor();
    return VastrelGetInstance()->Resize(&d, &s, 0, opacity);
}

// Sources at least two pixels on both sides interpolate linearly with corners aligned: column x
// reads x*(sw-1)/(dw-1), so 2 to 4 columns reads 0, 1/3, 2/3, 1 and gives 0, 85, 170, 255. A
// source one pixel wide or high switches to nearest neighbour with centres aligned: column x reads
// floor((x+0.5)*sw/dw), so 5 to 2 reads 1.25 and 3.75, columns 1 and 3, and 2 to 5 reads 0.2, 0.6,
// 1.0, 1.4, 1.8, columns 0, 0, 1, 1, 1.
TEST(ResizeService, WorkedExamples) {
    // The 3x3 centre averages all four corners: red (255+0+0+0)/4 = 63.75 becomes 64 and alpha
    // (0+255+128+64)/4 = 111.75 becomes 112.
    const Pixel kTopLeft{0, 0, 0, 0}, kTopRight{255, 0, 0, 255}, kBottomLeft{0, 255, 0, 128},
        kBottomRight{0, 0, 255, 64};
    // Distinct channel values in each pixel, so a wrong column, a wrong row or swapped channels
    // all show in the comparison.
    const Pixel a{1, 2, 3, 4}, b{50, 60, 70, 80}, c{90, 100, 110, 120}, d{130, 140, 150, 160}, e{200, 210, 220, 230};
    const struct Case {
        std::string name;
        int source_width, source_height;
        std::vector<Pixel> source;
        int destination_width, destination_height;
        std::vector<Pixel> expected;
    } cases[] = {
        {"end columns exact when enlarging", 2, 2, Rows(Greys({0, 255}), 2), 4, 2, Rows(Greys({0, 85, 170, 255}), 2)},
        {"middle columns skipped when shrinking", 4, 2, Rows(Greys({10, 20, 30, 40}), 2), 2, 2,
         Rows(Greys({10, 40}), 2)},
        {"one column wide takes the first column", 4, 2, Rows(Greys({10, 20, 30, 40}), 2), 1, 2,
         Rows(Greys({10}), 2)},
        {"one row high takes the top row", 2, 3, Greys({10, 20, 30, 40, 50, 60}), 2, 1, Greys({10, 20})},
        {"halves land on whole values", 3, 2, Rows(Greys({0, 100, 200}), 2), 5, 2,
         Rows(Greys({0, 50, 100, 150, 200}), 2)},
        // Alpha is interpolated like colour; 127.5 rounds up. Expected
        // values off the middle row and column follow the same arithmetic.
        {"four corners to 3x3", 2, 2, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}, 3, 3,
         {kTopLeft, {128, 0, 0, 128}, kTopRight,
          {0, 128, 0, 64}, {64, 64, 64, 112}, {128, 0, 128, 160},
          kBottomLeft, {0, 128, 128, 96}, kBottomRight}},
        {"one row high: centre-aligned nearest neighbour", 5, 1, {a, b, c, d, e}, 2, 1, {b, d}},
        {"two rows high: corner-aligned linear", 5, 2, Rows({a, b, c, d, e}, 2), 2, 2, Rows({a, e}, 2)},
        {"one column wide: rows picked, not blended", 1, 3, {a, b, c}, 1, 2, {a, c}},
        {"one column wide: repeated across", 1, 3, {a, b, c}, 3, 2, {a, a, a, c, c, c}},
        {"one row high enlarged", 2, 1, {a, b}, 5, 2, Rows({a, a, b, b, b}, 2)},
        {"single pixel fills everything", 1, 1, {c}, 3, 2, Rows({c, c, c}, 2)},
        {"equal sizes one row high copy", 4, 1, {a, b, c, d}, 4, 1, {a, b, c, d}},
        {"equal sizes one column wide copy", 1, 4, {a, b, c, d}, 1, 4, {a, b, c, d}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // Both images are packed tight at four bytes a pixel, so Pack of the expected pixels is
        // the exact byte image to compare.
        TestImage source(t.source_width, t.source_height, 4, 4 * t.source_width);
        source.SetPixels(Pack(t.source));
        TestImage destination(t.destination_width, t.destination_height, 4, 4 * t.destination_width);
        EXPECT_EQ(Resize(destination, source), VSR_OK);
        EXPECT_EQ(destination.Pixels(), Pack(t.expected));
    }
}

TEST(ResizeService, EqualSizesCopyExactlyAndOpacityIsIgnored) {
    const struct {
        int width, height;
    } sizes[] = {{2, 2}, {7, 5}, {33, 9}, {1, 6}, {6, 1}, {1, 1}};
    // One-wide and one-high sizes are included, so the nearest-neighbour route must copy exactly
    // at equal sizes as well as the linear one.
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        TestImage source(size.width, size.height, 4, 4 * size.width);
        source.FillRandom(7);
        TestImage first(size.width, size.height, 4, 4 * size.width);
        TestImage second(size.width, size.height, 4, 4 * size.width);
        second.FillRandom(8);  // earlier pixels play no part
        // Opacity 0 and 255 must both reproduce the source, and the second destination starts with
        // random bytes, so mode 0 does not mix in what the destination held.
        EXPECT_EQ(Resize(first, source, 0), VSR_OK);
        EXPECT_EQ(Resize(second, source, 255), VSR_OK);
        EXPECT_EQ(first.Pixels(), source.Pixels());
        EXPECT_EQ(second.Pixels(), source.Pixels());
    }
}

// Null pixel pointers are reported before any size check: the first two cases pair a null with a
// size that alone would give VSR_BAD_SIZE and still expect VSR_NULL_POINTER. After each rejected
// call the destination and the memory around it must be unchanged.
TEST(ResizeService, ChecksAnswerInOrderAndLeaveTheDestinationUntouched) {
    TestImage source(4, 4, 4, 16);
    source.FillRandom(1);
    TestImage destination(3, 3, 4, 12);
    destination.FillRandom(2);
    const std::vector<std::uint8_t> before = destination.Pixels();
    const struct Case {
        std::string name;
        bool null_source, null_destination;
        int source_width, source_height, destination_width, destination_height;
        VsrStatus expected;
    } cases[] = {
        {"null source, zero width", true, false, 0, 4, 3, 3, VSR_NULL_POINTER},
        {"null destination, negative height", false, true, 4, 4, 3, -1, VSR_NULL_POINTER},
        {"both null", true, true, 4, 4, 3, 3, VSR_NULL_POINTER},
        {"source width 0", false, false, 0, 4, 3, 3, VSR_BAD_SIZE},
        {"source height -5", false, false, 4, -5, 3, 3, VSR_BAD_SIZE},
        {"destination width 0", false, false, 4, 4, 0, 3, VSR_BAD_SIZE},
        {"destination height -1", false, false, 4, 4, 3, -1, VSR_BAD_SIZE},
        {"every side 0", false, false, 0, 0, 0, 0, VSR_BAD_SIZE},
        {"most negative width", false, false, INT32_MIN, 4, 3, 3, VSR_BAD_SIZE},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // Each case starts from valid descriptors and overwrites only the fields it tests.
        ImageDescriptor s = source.descriptor();
        ImageDescriptor d = destination.descriptor();
        s.width = t.source_width;
        s.height = t.source_height;
        d.width = t.destination_width;
        d.height = t.destination_height;
        if (t.null_source) s.pixels = nullptr;
        if (t.null_destination) d.pixels = nullptr;
        EXPECT_EQ(VastrelGetInstance()->Resize(&d, &s, 0, 255), t.expected);
        EXPECT_EQ(destination.Pixels(), before);
        EXPECT_TRUE(destination.OutsideIntact());
    }
}

TEST(ResizeService, RowsAreAddressedByStrideOfAnySign) {
    // The same 9x6 picture stored top-down and bottom-up, each with padding,
    // resized into destinations stored either way, linear and nearest.
    const struct {
        int source_width, source_height, destination_width, destination_height;
    } shapes[] = {{9, 6, 14, 4}, {9, 1, 5, 3}, {1, 6, 3, 11}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.source_width) + "x" + std::to_string(shape.source_height));
        // Padding of 12, 5, 8 or 3 bytes is added below, so most strides are not whole pixels away
        // from the row width; the 9x1 and 1x6 shapes take the nearest-neighbour route.
        const int source_row = 4 * shape.source_width, destination_row = 4 * shape.destination_width;
        TestImage down(shape.source_width, shape.source_height, 4, source_row + 12);
        down.FillRandom(3);
        TestImage up(shape.source_width, shape.source_height, 4, -(source_row + 5));
        up.SetPixels(down.Pixels());

        std::vector<std::uint8_t> reference;
        // The first combination's pixels become the reference, so for each shape all six pairs of
        // source and destination stride must give the same bytes.
        for (const TestImage* source : {&down, &up}) {
            // Padded top-down, padded bottom-up, and bottom-up with no padding.
            for (int stride : {destination_row + 8, -destination_row - 3, -destination_row}) {
                TestImage destination(shape.destination_width, shape.destination_height, 4, stride);
                destination.FillRandom(4);
                EXPECT_EQ(Resize(destination, *source), VSR_OK);
                if (reference.empty()) reference = destination.Pixels();
                EXPECT_EQ(destination.Pixels(), reference) << "source stride " << source->descriptor().stride
                                                           << ", destination stride " << stride;
                // Padding between rows keeps its bytes.
                EXPECT_TRUE(destination.OutsideIntact());
                // The source's surroundings are checked too, so the call writes nothing on the
                // source side.
                EXPECT_TRUE(source->OutsideIntact());
            }
        }
    }
}

TEST(ResizeService, ZeroStridesReadAndWriteOneRow) {
    // A zero source stride reads the top row for every row; a zero
    // destination stride leaves the last row written in the one row there is.
    TestImage source(3, 1, 4, 12);
    source.FillRandom(5);
    ImageDescriptor s = source.descriptor();
    // A height of 4 with stride 0 makes every source row address row 0, a picture of four
    // identical rows.
    s.height = 4;
    s.stride = 0;
    TestImage destination(6, 1, 4, 24);
    ImageDescriptor d = destination.descriptor();
    // All five destination rows land on the one stored row; each overwrites the last, so what
    // remains is the result for row 4.
    d.height = 5;
    d.stride = 0;
    EXPECT_EQ(VastrelGetInstance()->Resize(&d, &s, 0, 0), VSR_OK);
    EXPECT_TRUE(destination.OutsideIntact());

    // The same rows spelled out.
    TestImage tall_source(3, 4, 4, 12);
    std::vector<std::uint8_t> rows;
    // Four copies of row 0 spell out the picture the zero-stride source stands for.
    for (int r = 0; r < 4; ++r) rows.insert(rows.end(), source.row(0), source.row(0) + 12);
    tall_source.SetPixels(rows);
    TestImage tall_destination(6, 5, 4, 24);
    EXPECT_EQ(Resize(tall_destination, tall_source), VSR_OK);
    // Row 4 of the spelled-out result is what the single zero-stride row must hold.
    const std::vector<std::uint8_t> last_row(tall_destination.row(4), tall_destination.row(4) + 24);
    EXPECT_EQ(destination.Pixels(), last_row);
}

TEST(ResizeService, NearestNeighbourNeverPassesTheLastPixel) {
    // Twenty million columns from two: the last position is 2 - 1/20e6, and
    // the 1e-7 slack alone would carry it to column 2, one past the end.
    const int width = 20000000;
    std::vector<std::uint8_t> source_pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<std::uint8_t> destination_pixels(static_cast<std::size_t>(width) * 4, 0);
    const ImageDescriptor s{2, 1, source_pixels.data(), 8};
    const ImageDescriptor d{width, 1, destination_pixels.data(), width * 4};
    ASSERT_EQ(VastrelGetInstance()->Resize(&d, &s, 0, 0), VSR_OK);
    const auto at = [&](std::size_t x) {
        return std::vector<std::uint8_t>(destination_pixels.begin() + 4 * x, destination_pixels.begin() + 4 * x + 4);
    };
    const std::vector<std::uint8_t> left{1, 2, 3, 4}, right{5, 6, 7, 8};
    EXPECT_EQ(at(0), left);
    // Column w/2-3 reads 1 - 2.5e-7, farther below 1 than the slack reaches, so it keeps the left
    // pixel.
    EXPECT_EQ(at(width / 2 - 3), left);
    // 1 - 5e-8 is within the slack of column 1.
    EXPECT_EQ(at(width / 2 - 1), right);
    EXPECT_EQ(at(width - 1), right);
}

}  // namespace
}  // namespace vastrel
