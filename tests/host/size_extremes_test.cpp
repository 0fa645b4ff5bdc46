// Sizes, products and strides at the ends of their 32-bit ranges, through the
// shipped library. Each call returns its status, or its exact result where the
// pixels it reads can exist, without a fault, a wrapped allocation or a hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "blend_reference.h"
#include "guarded_memory.h"
#include "lazy_memory.h"
#include "loaded_library.h"
#include "pixel.h"
#include "repeating_memory.h"
#include "test_image.h"
#include "vastrel.h"

namespace vastrel::test {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
IVastrel& Service() {
    static LoadedLibrary library;
    static IVastrel* const service = library.factory()();
    return *service;
}

enum class Operation { kResize, kBlend, kToYCbCr422, kToBgra };

// --- Refusals: records whose pixels the call must not touch -----------------

// A record's pixels: none, or a small block that must stay as it is.
enum class Pixels { kNull, kUntouchable };

struct Record {
    std::int32_t width;
    std::int32_t height;
    std::int32_t stride;
    Pixels pixels;
};

struct RefusalCase {
    const char* name;
    Operation operation;
    Record destination;
    Record source;
    std::uint8_t opacity;  // blend only
    VsrStatus status;
};

std::vector<RefusalCase> RefusalCases() {
    const Record small{2, 2, 8, Pixels::kUntouchable};
    const Record null_max{kMax, kMax, kMax, Pixels::kNull};
    return {
        {"resize into a null destination of INT32_MAX sides", Operation::kResize, null_max, small, 0, VSR_NULL_POINTER},
        {"resize from a null source of INT32_MAX sides", Operation::kResize, small, null_max, 0, VSR_NULL_POINTER},
        {"resize into width INT32_MIN", Operation::kResize, {kMin, 1, 8, Pixels::kUntouchable}, small, 0, VSR_BAD_SIZE},
        {"resize into height INT32_MIN", Operation::kResize, {2, kMin, 8, Pixels::kUntouchable}, small, 0, VSR_BAD_SIZE},
        {"resize from INT32_MIN sides", Operation::kResize, small, {kMin, kMin, kMin, Pixels::kUntouchable}, 0, VSR_BAD_SIZE},
        {"resize into width 0, height INT32_MAX", Operation::kResize, {0, kMax, 0, Pixels::kUntouchable}, small, 0, VSR_BAD_SIZE},
        {"blend at 255, equal null INT32_MAX sides", Operation::kBlend, null_max, null_max, 255, VSR_NULL_POINTER},
        {"blend at 128, equal null INT32_MAX sides", Operation::kBlend, null_max, null_max, 128, VSR_NULL_POINTER},
        {"blend at 128, equal INT32_MIN sides", Operation::kBlend, {kMin, kMin, 8, Pixels::kUntouchable},
         {kMin, kMin, 8, Pixels::kUntouchable}, 128, VSR_BAD_SIZE},
        // No pixels in any of INT32_MAX rows: nothing to walk, and nothing to refuse.
        {"blend at 128, equal sizes of 0 x INT32_MAX", Operation::kBlend, {0, kMax, 8, Pixels::kUntouchable},
         {0, kMax, 8, Pixels::kUntouchable}, 128, VSR_OK},
        {"blend at 128, equal sides of -1 and a negative stride", Operation::kBlend, {-1, -1, -8, Pixels::kUntouchable},
         {-1, -1, -8, Pixels::kUntouchable}, 128, VSR_BAD_SIZE},
        // Products of the destination's sides that do not fit: each is
        // refused with the size status before a temporary image is
        // allocated with a wrapped size.
        {"blend into 65536 x 16384 (x4 wraps to 0)", Operation::kBlend, {65536, 16384, 0, Pixels::kNull}, small, 128, VSR_BAD_SIZE},
        {"blend at 255 into 65536 x 16384", Operation::kBlend, {65536, 16384, 0, Pixels::kNull}, small, 255, VSR_BAD_SIZE},
        {"blend into 65537 x 16384 (x4 wraps to 65536)", Operation::kBlend, {65537, 16384, 0, Pixels::kNull}, small, 128, VSR_BAD_SIZE},
        {"blend into 46341 x 46341 (w*h wraps int32)", Operation::kBlend, {46341, 46341, 0, Pixels::kNull}, small, 128, VSR_BAD_SIZE},
        {"blend into INT32_MAX x INT32_MAX (x4 wraps int64)", Operation::kBlend, null_max, small, 128, VSR_BAD_SIZE},
        {"blend into INT32_MIN x INT32_MIN (x4 wraps uint64 to 0)", Operation::kBlend,
         {kMin, kMin, 0, Pixels::kUntouchable}, small, 128, VSR_BAD_SIZE},
        {"blend into -65536 x -16384 (a positive product)", Operation::kBlend,
         {-65536, -16384, 0, Pixels::kUntouchable}, small, 255, VSR_BAD_SIZE},
        {"blend into -1 x 5", Operation::kBlend, {-1, 5, 8, Pixels::kUntouchable}, small, 128, VSR_BAD_SIZE},
        {"blend into 0 x INT32_MAX", Operation::kBlend, {0, kMax, 8, Pixels::kUntouchable}, small, 128, VSR_BAD_SIZE},
        {"to 4:2:2, equal null INT32_MAX sides", Operation::kToYCbCr422, null_max, null_max, 0, VSR_NULL_POINTER},
        {"to BGRA, equal null INT32_MAX sides", Operation::kToBgra, null_max, null_max, 0, VSR_NULL_POINTER},
        {"to 4:2:2, INT32_MAX against INT32_MAX - 1", Operation::kToYCbCr422, {kMax, kMax, kMax, Pixels::kUntouchable},
         {kMax - 1, kMax, kMax, Pixels::kUntouchable}, 0, VSR_INVALID_PARAM},
        {"to BGRA, INT32_MIN against INT32_MAX", Operation::kToBgra, {kMin, kMin, kMin, Pixels::kUntouchable},
         {kMax, kMin, kMin, Pixels::kUntouchable}, 0, VSR_INVALID_PARAM},
        {"to 4:2:2, equal INT32_MIN sides", Operation::kToYCbCr422, {kMin, kMin, kMin, Pixels::kUntouchable},
         {kMin, kMin, kMin, Pixels::kUntouchable}, 0, VSR_BAD_SIZE},
        {"to BGRA, equal 1 x INT32_MAX", Operation::kToBgra, {1, kMax, 4, Pixels::kUntouchable},
         {1, kMax, 4, Pixels::kUntouchable}, 0, VSR_BAD_SIZE},
        {"to BGRA, equal INT32_MAX x 0", Operation::kToBgra, {kMax, 0, 4, Pixels::kUntouchable},
         {kMax, 0, 4, Pixels::kUntouchable}, 0, VSR_BAD_SIZE},
    };
}

TEST(SizeExtremes, RefusedWithTheirStatusAndNothingTouched) {
    for (const RefusalCase& c : RefusalCases()) {
        SCOPED_TRACE(c.name);
        // Small blocks flush against a guard page; the pointer sits at the
        // start of the block, so reading a row would run into the guard.
        GuardedMemory destination_block(64);
        GuardedMemory source_block(64);
        std::memset(destination_block.data(), 0x5A, 64);
        std::memset(source_block.data(), 0xA5, 64);
        auto record = [](const Record& r, GuardedMemory& block) {
            return ImageDescriptor{r.width, r.height, r.pixels == Pixels::kNull ? nullptr : block.data(), r.stride};
        };
        const ImageDescriptor destination = record(c.destination, destination_block);
        const ImageDescriptor source = record(c.source, source_block);
        VsrStatus status = 0;
        const auto start = std::chrono::steady_clock::now();
        switch (c.operation) {
            case Operation::kResize: status = Service().Resize(&destination, &source, 0, 0); break;
            case Operation::kBlend: status = Service().Resize(&destination, &source, 1, c.opacity); break;
            case Operation::kToYCbCr422: status = Service().ConvertBgraToYCbCr422(&source, &destination); break;
            case Operation::kToBgra: status = Service().ConvertYCbCr422ToBgra(&source, &destination, 7); break;
        }
        // Not a speed target: a refusal does no pixel work, so a call that
        // takes seconds is walking billions of rows that hold nothing.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "the call hangs";
        EXPECT_EQ(status, c.status) << std::hex << "0x" << status;
        EXPECT_TRUE(std::all_of(destination_block.data(), destination_block.data() + 64,
                                [](std::uint8_t b) { return b == 0x5A; }));
        EXPECT_TRUE(std::all_of(source_block.data(), source_block.data() + 64, [](std::uint8_t b) { return b == 0xA5; }));
    }
}

// --- Resize ratios of 1:65535 and 65535:1 -----------------------------------


// A distinct opaque pixel for each index.
Pixel Marked(std::uint32_t i) {
    return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i * 7 + 1), 255};
}

struct RatioCase {
    const char* name;
    int source_width, source_height, destination_width, destination_height;
    // (destination x, y) -> (source x, y) that it copies exactly
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> copies;
};

std::vector<RatioCase> RatioCases() {
    return {
        // One-pixel sides sample by nearest neighbour, centre-aligned.
        {"65535 x 1 to 1 x 1", 65535, 1, 1, 1, {{{0, 0}, {32767, 0}}}},
        {"1 x 65535 to 1 x 1", 1, 65535, 1, 1, {{{0, 0}, {0, 32767}}}},
        {"1 x 1 to 65535 x 1", 1, 1, 65535, 1, {{{0, 0}, {0, 0}}, {{32767, 0}, {0, 0}}, {{65534, 0}, {0, 0}}}},
        {"1 x 1 to 1 x 65535", 1, 1, 1, 65535, {{{0, 0}, {0, 0}}, {{0, 65534}, {0, 0}}}},
        // Linear sampling is corner-aligned: the end columns and rows are exact.
        {"65535 x 2 to 2 x 2", 65535, 2, 2, 2, {{{0, 0}, {0, 0}}, {{1, 0}, {65534, 0}}, {{1, 1}, {65534, 1}}}},
        {"65535 x 2 to 1 x 2", 65535, 2, 1, 2, {{{0, 0}, {0, 0}}, {{0, 1}, {0, 1}}}},
        {"2 x 65535 to 2 x 2", 2, 65535, 2, 2, {{{0, 0}, {0, 0}}, {{1, 1}, {1, 65534}}}},
        {"2 x 2 to 65535 x 2", 2, 2, 65535, 2, {{{0, 0}, {0, 0}}, {{65534, 0}, {1, 0}}, {{65534, 1}, {1, 1}}}},
        {"2 x 2 to 2 x 65535", 2, 2, 2, 65535, {{{0, 0}, {0, 0}}, {{1, 65534}, {1, 1}}}},
    };
}

TEST(SizeExtremes, ResizeRatiosOf65535InEachDirection) {
    for (const RatioCase& c : RatioCases()) {
        SCOPED_TRACE(c.name);
        TestImage source(c.source_width, c.source_height, 4, -(c.source_width * 4 + 4));
        for (int y = 0; y < c.source_height; ++y)
            for (int x = 0; x < c.source_width; ++x)
                StorePixel(source.pixel(x, y), Marked(static_cast<std::uint32_t>(y * c.source_width + x)));
        TestImage destination(c.destination_width, c.destination_height, 4, c.destination_width * 4,
                              GuardedMemory::Flush::kStart);
        const ImageDescriptor d = destination.descriptor();
        const ImageDescriptor s = source.descriptor();
        ASSERT_EQ(Service().Resize(&d, &s, 0, 0), VSR_OK);
        for (const auto& [to, from] : c.copies) {
            EXPECT_EQ(LoadPixel(destination.pixel(to.first, to.second)), LoadPixel(source.pixel(from.first, from.second)))
                << "destination (" << to.first << ", " << to.second << ")";
        }
        EXPECT_TRUE(destination.OutsideIntact());
        {
            // Opaque pixels composited at full opacity replace the destination's.
            const std::vector<std::uint8_t> plain = destination.Pixels();
            destination.FillRandom(3);
            ASSERT_EQ(Service().Resize(&d, &s, 1, 255), VSR_OK);
            EXPECT_EQ(destination.Pixels(), plain);
            EXPECT_TRUE(destination.OutsideIntact());
        }
    }
}

// --- Sources of INT32_MAX pixels, of which a resize reads a few -------------

TEST(SizeExtremes, ResizeReadsOnlyTheSampledPixelsOfAnInt32MaxSource) {
    // Rows overlap (a stride of 4), so two rows of INT32_MAX pixels take 8 GiB.
    const std::uint64_t bytes = std::uint64_t{kMax} * 4 + 8;
    LazyMemory memory(bytes);
    if (memory.data() == nullptr) GTEST_SKIP() << "this platform cannot reserve 8 GiB of address space";
    std::uint8_t* base = memory.data();
    auto at = [&](std::uint64_t offset) { return base + offset; };
    const std::uint64_t last_column = std::uint64_t{kMax - 1} * 4;

    struct Case {
        const char* name;
        ImageDescriptor source;
        int destination_width, destination_height;
        std::vector<std::uint64_t> expected_offsets;  // source byte offset of each destination pixel, row by row
    };
    const std::vector<Case> cases = {
        // Nearest neighbour along a one-pixel side: columns (x + 0.5) * INT32_MAX / 2.
        {"INT32_MAX x 1 to 2 x 1", {kMax, 1, base, 4}, 2, 1, {536870911ull * 4, 1610612735ull * 4}},
        {"1 x INT32_MAX to 1 x 2", {1, kMax, base, 4}, 1, 2, {536870911ull * 4, 1610612735ull * 4}},
        // Linear: the corners are the source's corners exactly.
        {"INT32_MAX x 2 to 2 x 2", {kMax, 2, base, 4}, 2, 2, {0, last_column, 4, 4 + last_column}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint32_t mark = 1;
        for (std::uint64_t offset : c.expected_offsets) StorePixel(at(offset), Marked(mark++));
        TestImage destination(c.destination_width, c.destination_height, 4, c.destination_width * 4);
        const ImageDescriptor d = destination.descriptor();
        ASSERT_EQ(Service().Resize(&d, &c.source, 0, 0), VSR_OK);
        mark = 1;
        for (int y = 0; y < c.destination_height; ++y)
            for (int x = 0; x < c.destination_width; ++x)
                EXPECT_EQ(LoadPixel(destination.pixel(x, y)), Marked(mark++)) << x << ", " << y;
        EXPECT_TRUE(destination.OutsideIntact());
        for (std::uint64_t offset : c.expected_offsets) StorePixel(at(offset), Pixel{0, 0, 0, 0});
    }
}

// --- Strides of INT32_MIN and INT32_MAX --------------------------------------

// An image of `height` rows whose stride is `stride`, in lazily mapped memory:
// rows lie up to 4 GiB apart. Row r starts at top + r * stride.
struct FarRows {
    LazyMemory memory;
    std::uint8_t* top = nullptr;
    FarRows(int height, std::int32_t stride, int row_bytes)
        : memory(std::uint64_t(height - 1) * (stride < 0 ? -std::int64_t{stride} : stride) + row_bytes) {
        if (memory.data() == nullptr) return;
        top = memory.data() + (stride < 0 ? (height - 1) * -std::int64_t{stride} : 0);
    }
    std::uint8_t* row(int r, std::int32_t stride) const { return top + std::int64_t{r} * stride; }
};

TEST(SizeExtremes, StridesAtTheEndsOfTheirRange) {
    const std::uint8_t red_pair[4] = {82, 90, 82, 240};  // 4:2:2 of two pure red pixels
    const Pixel red{0, 0, 255, 255};
    for (const std::int32_t stride : {kMin, kMax}) {
        for (const int height : {1, 3}) {
            SCOPED_TRACE("stride " + std::to_string(stride) + ", height " + std::to_string(height));
            // Three rows at such a stride are 4 GiB apart end to end: r * stride overflows 32 bits.
            FarRows bgra(height, stride, 8);
            FarRows ycbcr(height, stride, 4);
            if (bgra.top == nullptr || ycbcr.top == nullptr) GTEST_SKIP() << "cannot reserve 4 GiB of address space";
            const ImageDescriptor bgra_image{2, height, bgra.top, stride};
            const ImageDescriptor ycbcr_image{2, height, ycbcr.top, stride};

            {
                for (int r = 0; r < height; ++r) std::memcpy(ycbcr.row(r, stride), red_pair, 4);
                ASSERT_EQ(Service().ConvertYCbCr422ToBgra(&ycbcr_image, &bgra_image, 255), VSR_OK);
                for (int r = 0; r < height; ++r) {
                    EXPECT_EQ(LoadPixel(bgra.row(r, stride)), red);
                    EXPECT_EQ(LoadPixel(bgra.row(r, stride) + 4), red);
                }
            }
            {
                for (int r = 0; r < height; ++r) {
                    StorePixel(bgra.row(r, stride), red);
                    StorePixel(bgra.row(r, stride) + 4, red);
                    std::memset(ycbcr.row(r, stride), 0, 4);
                }
                ASSERT_EQ(Service().ConvertBgraToYCbCr422(&bgra_image, &ycbcr_image), VSR_OK);
                for (int r = 0; r < height; ++r) EXPECT_EQ(std::memcmp(ycbcr.row(r, stride), red_pair, 4), 0);
            }
            {
                // Equal sizes: an exact copy, here from the image into a packed one and back.
                TestImage packed(2, height, 4, 8);
                const ImageDescriptor p = packed.descriptor();
                for (int r = 0; r < height; ++r) StorePixel(bgra.row(r, stride), Marked(static_cast<std::uint32_t>(r)));
                ASSERT_EQ(Service().Resize(&p, &bgra_image, 0, 0), VSR_OK);
                for (int r = 0; r < height; ++r) std::memset(bgra.row(r, stride), 0, 8);
                ASSERT_EQ(Service().Resize(&bgra_image, &p, 0, 0), VSR_OK);
                for (int r = 0; r < height; ++r)
                    EXPECT_EQ(LoadPixel(bgra.row(r, stride)), Marked(static_cast<std::uint32_t>(r)));
            }
            {
                // The compositing walk ends after `height` rows, 4 GiB from its start.
                TestImage overlay(2, height, 4, -8);
                for (int r = 0; r < height; ++r) {
                    StorePixel(overlay.pixel(0, r), Pixel{0, 0, 255, 255});
                    StorePixel(overlay.pixel(1, r), Pixel{0, 0, 255, 255});
                    StorePixel(bgra.row(r, stride), Pixel{255, 0, 0, 255});
                    StorePixel(bgra.row(r, stride) + 4, Pixel{255, 0, 0, 255});
                }
                const ImageDescriptor o = overlay.descriptor();
                ASSERT_EQ(Service().Resize(&bgra_image, &o, 1, 128), VSR_OK);
                for (int r = 0; r < height; ++r) EXPECT_EQ(LoadPixel(bgra.row(r, stride) + 4), (Pixel{127, 0, 128, 255}));
            }
        }
    }
}

// --- Rows of 2^29 + 1 pixels, whose last pixel lies 2 GiB into the row ------

// Every byte 128 in both images; the last pixel of the row, which is odd, is
// checked against the formulas and nothing after the row may change.
TEST(SizeExtremes, WideRowsReachTheirLastPixel) {
    constexpr int kWidth = (1 << 29) + 1;
    constexpr std::int64_t kLast = kWidth - 1;
    const Pixel grey{128, 128, 128, 128};
    struct Case {
        const char* name;
        int source_bpp, destination_bpp;
        std::function<VsrStatus(const ImageDescriptor*, const ImageDescriptor*)> call;
        std::vector<std::uint8_t> last;  // the destination's last pixel
    };
    const Pixel over = OverReference(grey, grey), partial = PartialReference(grey, grey, 128);
    const std::vector<Case> cases = {
        {"BGRA to 4:2:2", 4, 2, [](auto s, auto d) { return Service().ConvertBgraToYCbCr422(s, d); }, {126, 128}},
        {"4:2:2 to BGRA", 2, 4, [](auto s, auto d) { return Service().ConvertYCbCr422ToBgra(s, d, 255); },
         {130, 130, 130, 255}},
        {"composite at 255", 4, 4, [](auto s, auto d) { return Service().Resize(d, s, 1, 255); },
         {over.begin(), over.end()}},
        {"composite at 128", 4, 4, [](auto s, auto d) { return Service().Resize(d, s, 1, 128); },
         {partial.begin(), partial.end()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RepeatingMemory source(std::uint64_t{kWidth} * c.source_bpp, 128);
        RepeatingMemory destination(std::uint64_t{kWidth} * c.destination_bpp, 128);
        if (source.data() == nullptr || destination.data() == nullptr) {
            GTEST_SKIP() << "this platform cannot lay out a row of 2^29 + 1 pixels";
        }
        // One row; a stride of 0 would end the compositing walk before it.
        const ImageDescriptor s{kWidth, 1, source.data(), 4}, d{kWidth, 1, destination.data(), 4};
        ASSERT_EQ(c.call(&s, &d), VSR_OK);
        const std::uint8_t* last = destination.data() + kLast * c.destination_bpp;
        EXPECT_EQ(std::vector<std::uint8_t>(last, last + c.destination_bpp), c.last);
        EXPECT_TRUE(std::all_of(destination.slack(), destination.slack() + destination.slack_bytes(),
                                [](std::uint8_t b) { return b == 128; }));
    }
}

}  // namespace
}  // namespace vastrel::test
