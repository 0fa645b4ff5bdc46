// Rows of 2^29 pixels and more, where a BGRA row's byte offsets pass 2^31 and,
// from 2^30, a 4:2:2 row's do too: every path converts and composites the whole
// row, its last pixels exactly, and writes nothing outside it. The rows repeat
// a small block of memory (see repeating_memory.h), so each costs seconds and
// megabytes, not gigabytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "path_primitives.h"
#include "per_path_test.h"
#include "repeating_memory.h"

namespace vastrel::test {
namespace {

class WideRows : public PerPathTest {};
VASTREL_INSTANTIATE_PER_PATH(WideRows);

// Just below and above 2^29 and 2^30; odd, and not a multiple of the vector block.
constexpr int kWidths[] = {(1 << 29) - 3, (1 << 29) + 5, (1 << 30) - 3, (1 << 30) + 5};

// The first checked pixel: about 64 from the end, and even, so that the
// checked pixels start a 4:2:2 pair as they do in the row.
std::int64_t CheckedFrom(int width) { return (std::int64_t{width} - 64) & ~std::int64_t{1}; }

struct Image {
    RepeatingMemory memory;
    int bytes_per_pixel;
    Image(int width, int bytes_per_pixel_, std::uint8_t fill)
        : memory(std::uint64_t(width) * bytes_per_pixel_, fill), bytes_per_pixel(bytes_per_pixel_) {}
    std::uint8_t* at(std::int64_t x) const { return memory.data() + x * bytes_per_pixel; }
    // Random bytes for the checked pixels (inside the row's own tail).
    void Randomise(std::int64_t from, int width, std::uint32_t seed) const {
        std::mt19937 random(seed);
        for (std::uint8_t* p = at(from); p != at(width); ++p) *p = static_cast<std::uint8_t>(random());
    }
    std::vector<std::uint8_t> Copy(std::int64_t from, int width) const { return {at(from), at(width)}; }
    bool SlackIntact(std::uint8_t fill) const {
        for (std::size_t i = 0; i < memory.slack_bytes(); ++i) {
            if (memory.slack()[i] != fill) return false;
        }
        return true;
    }
};

// One operation over a whole row: `run(path, inputs..., output)` on the wide
// images, and on small copies of the checked pixels for the generic reference.
using RowCall = std::function<IppStatus(CpuPath, const std::uint8_t* input, std::uint8_t* output, int width)>;

void CheckWideRow(CpuPath path, int input_bpp, int output_bpp, const RowCall& call) {
    constexpr std::uint8_t kFill = 0x5A;
    for (const int width : kWidths) {
        SCOPED_TRACE(::testing::Message() << "width " << width);
        Image input(width, input_bpp, 0x80), output(width, output_bpp, kFill);
        if (input.memory.data() == nullptr || output.memory.data() == nullptr) {
            GTEST_SKIP() << "this platform cannot lay out a row of " << width << " pixels";
        }
        const std::int64_t from = CheckedFrom(width);
        input.Randomise(from, width, static_cast<std::uint32_t>(width));
        output.Randomise(from, width, static_cast<std::uint32_t>(width) + 1);
        std::vector<std::uint8_t> expected_input = input.Copy(from, width), expected = output.Copy(from, width);
        const int checked = static_cast<int>(width - from);
        ASSERT_EQ(call(CpuPath::kGeneric, expected_input.data(), expected.data(), checked), ippStsNoErr);

        ASSERT_EQ(call(path, input.memory.data(), output.memory.data(), width), ippStsNoErr);
        EXPECT_EQ(output.Copy(from, width), expected) << "the row's last " << checked << " pixels";
        EXPECT_TRUE(output.SlackIntact(kFill)) << "a byte after the row's end changed";
    }
}

TEST_P(WideRows, BgraToYCbCr422) {
    CheckWideRow(GetParam(), 4, 2, [](CpuPath path, const std::uint8_t* in, std::uint8_t* out, int width) {
        return BGRToYCbCr422OnPath(path, in, 0, out, 0, {width, 1});
    });
}

TEST_P(WideRows, YCbCr422ToBgra) {
    CheckWideRow(GetParam(), 2, 4, [](CpuPath path, const std::uint8_t* in, std::uint8_t* out, int width) {
        return YCbCr422ToBGROnPath(path, in, 0, out, 0, {width, 1}, 0xC3);
    });
}

TEST_P(WideRows, OverAtFullOpacity) {
    CheckWideRow(GetParam(), 4, 4, [](CpuPath path, const std::uint8_t* top, std::uint8_t* destination, int width) {
        return AlphaCompOnPath(path, top, 0, destination, 0, destination, 0, {width, 1}, ippAlphaOver);
    });
}

TEST_P(WideRows, OverAtAnOpacity) {
    CheckWideRow(GetParam(), 4, 4, [](CpuPath path, const std::uint8_t* overlay, std::uint8_t* destination, int width) {
        // One row; a destination stride of 0 would walk none.
        return AlphaCompAtOpacityOnPath(path, overlay, 4, destination, 4, {width, 1}, 77);
    });
}

}  // namespace
}  // namespace vastrel::test
