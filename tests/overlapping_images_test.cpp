// Images that share memory at an offset: every path gives the generic path's
// bytes, which are those of the pixel-by-pixel definition (each pixel read as
// it stands just before it is written).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "path_primitives.h"
#include "per_path_test.h"
#include "pixel.h"

namespace vastrel::test {
namespace {

class OverlappingImages : public PerPathTest {};
VASTREL_INSTANTIATE_PER_PATH(OverlappingImages);

std::vector<std::uint8_t> RandomBuffer(std::size_t bytes, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> buffer(bytes);
    for (auto& b : buffer) b = static_cast<std::uint8_t>(random());
    return buffer;
}

// Runs `call(path, buffer)` on a copy of `initial` for the path under test
// and for the generic path, and compares the whole buffers.
template <typename Call>
void ExpectGenericBytes(CpuPath path, const std::vector<std::uint8_t>& initial, const Call& call) {
    std::vector<std::uint8_t> expected = initial, actual = initial;
    ASSERT_EQ(call(CpuPath::kGeneric, expected.data()), ippStsNoErr);
    ASSERT_EQ(call(path, actual.data()), ippStsNoErr);
    ASSERT_EQ(actual, expected);
}

// The overlay starts a pixel before the destination: on the generic path each
// pixel composites the overlay pixel just written.
TEST_P(OverlappingImages, OverlayOnePixelBeforeTheDestination) {
    std::uint8_t buffer[20] = {0, 0, 255, 255};
    for (int i = 1; i < 5; ++i) StorePixel(buffer + 4 * i, Pixel{255, 0, 0, 255});
    ASSERT_EQ(AlphaCompAtOpacityOnPath(GetParam(), buffer, 16, buffer + 4, 16, {4, 1}, 128), ippStsNoErr);
    const Pixel expected[4] = {{127, 0, 128, 255}, {190, 0, 64, 255}, {222, 0, 32, 255}, {238, 0, 16, 255}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LoadPixel(buffer + 4 + 4 * i), expected[i]) << "pixel " << i;
}

// Overlay rows 0 to 7 pixels (and odd byte counts) before and after the
// destination row, at both kinds of opacity, for widths around the vector
// block; two rows each, the second overlapping the first's memory as well.
TEST_P(OverlappingImages, CompositingEqualsGenericForEveryOffset) {
    for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17}) {
        const int stride = 4 * width + 8;
        for (int offset = -29; offset <= 29; ++offset) {
            for (int opacity : {255, 128, 0}) {
                SCOPED_TRACE(::testing::Message() << "width " << width << ", overlay at " << offset << " bytes, opacity "
                                                  << opacity);
                const std::vector<std::uint8_t> initial =
                    RandomBuffer(static_cast<std::size_t>(2 * stride + 64), static_cast<std::uint32_t>(width * 977 + offset));
                const int destination_at = 32;
                ExpectGenericBytes(GetParam(), initial, [&](CpuPath path, std::uint8_t* buffer) {
                    std::uint8_t* destination = buffer + destination_at;
                    const std::uint8_t* overlay = destination + offset;
                    if (opacity == 255) {
                        return AlphaCompOnPath(path, overlay, stride, destination, stride, destination, stride,
                                               {width, 2}, ippAlphaOver);
                    }
                    return AlphaCompAtOpacityOnPath(path, overlay, stride, destination, stride, {width, 2},
                                                    static_cast<std::uint8_t>(opacity));
                });
            }
        }
    }
}

// The full-opacity composite may also write over its top image at an offset.
TEST_P(OverlappingImages, OverWritingOverTheTopImageEqualsGeneric) {
    for (int width : {3, 4, 5, 8, 9, 17}) {
        for (int offset = -12; offset <= 12; offset += 4) {
            SCOPED_TRACE(::testing::Message() << "width " << width << ", output at " << offset << " bytes");
            const std::vector<std::uint8_t> initial = RandomBuffer(4 * 17 * 2 + 64, static_cast<std::uint32_t>(width + offset));
            ExpectGenericBytes(GetParam(), initial, [&](CpuPath path, std::uint8_t* buffer) {
                std::uint8_t* top = buffer + 16;
                const std::uint8_t* below = buffer + 4 * 17 + 32;
                return AlphaCompOnPath(path, top, 0, below, 0, top + offset, 0, {width, 1}, ippAlphaOver);
            });
        }
    }
}

// Both conversions with the destination row anywhere across the source row,
// in place included.
TEST_P(OverlappingImages, ConversionsEqualGenericForEveryOffset) {
    for (int width : {2, 3, 7, 8, 9, 15, 16, 17, 33}) {
        for (int offset = -40; offset <= 40; ++offset) {
            SCOPED_TRACE(::testing::Message() << "width " << width << ", destination at " << offset << " bytes");
            const std::vector<std::uint8_t> initial = RandomBuffer(4 * 33 + 96, static_cast<std::uint32_t>(width * 31 + offset));
            ExpectGenericBytes(GetParam(), initial, [&](CpuPath path, std::uint8_t* buffer) {
                std::uint8_t* source = buffer + 48;
                return BGRToYCbCr422OnPath(path, source, 0, source + offset, 0, {width, 1});
            });
            ExpectGenericBytes(GetParam(), initial, [&](CpuPath path, std::uint8_t* buffer) {
                std::uint8_t* source = buffer + 48;
                return YCbCr422ToBGROnPath(path, source, 0, source + offset, 0, {width, 1}, 200);
            });
        }
    }
}

// A resize from a source one pixel high copies pixels by nearest neighbour;
// with the destination over the source, each copy sees the ones before it.
TEST_P(OverlappingImages, NearestNeighbourResizeEqualsGenericForEveryOffset) {
    for (const auto& widths : {std::pair{3, 9}, {5, 5}, {9, 4}, {1, 7}}) {
        const int source_width = widths.first, destination_width = widths.second;
        for (int offset = -36; offset <= 36; offset += 2) {
            SCOPED_TRACE(::testing::Message() << source_width << " to " << destination_width << " pixels, destination at "
                                              << offset << " bytes");
            const std::vector<std::uint8_t> initial = RandomBuffer(4 * 9 + 96, static_cast<std::uint32_t>(source_width + offset));
            ExpectGenericBytes(GetParam(), initial, [&](CpuPath path, std::uint8_t* buffer) {
                std::uint8_t* source = buffer + 48;
                return ResizeOnPath(path, source, {source_width, 1}, 0, {0, 0, source_width, 1}, source + offset, 0,
                                    {destination_width, 1}, 1, 1, IPPI_INTER_LINEAR);
            });
        }
    }
}

}  // namespace
}  // namespace vastrel::test
