// The resize primitive's own edges: working memory it cannot have, the checks
// for arguments the service never passes, and the source region.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <cstdint>
#include <vector>

#include "ippi.h"
#include "sanitizers.h"
#include "test_image.h"

namespace vastrel {
namespace {

using test::TestImage;

IppStatus Resize(const TestImage& source, IppiRect region, const TestImage& destination, double x_factor = 1,
                 double y_factor = 1, int interpolation = IPPI_INTER_LINEAR) {
    const ImageDescriptor s = source.descriptor();
    const ImageDescriptor d = destination.descriptor();
    return ippiResize_8u_C4R(s.pixels, {s.width, s.height}, s.stride, region, d.pixels, d.stride,
                             {d.width, d.height}, x_factor, y_factor, interpolation);
}

TEST(ResizePrimitive, WorkingMemoryItCannotHaveGivesMemAllocErr) {
#if defined(VASTREL_TEST_SANITIZED)
    GTEST_SKIP() << "a sanitizer's allocator ends the process on a failed allocation instead of returning null";
#endif
    // A destination of 2^31 - 1 columns and rows needs tens of gigabytes of
    // tables and filtered rows; on 32-bit builds the byte count does not even
    // fit in size_t. The destination record points at 2x2 pixels, so any
    // write at all would hit the guard page.
    TestImage source(2, 2, 4, 8);
    source.FillRandom(1);
    TestImage destination(2, 2, 4, 8);
    destination.FillRandom(2);
    const std::vector<std::uint8_t> before = destination.Pixels();
    const ImageDescriptor s = source.descriptor();
    const ImageDescriptor d = destination.descriptor();
    EXPECT_EQ(ippiResize_8u_C4R(s.pixels, {2, 2}, s.stride, {0, 0, 2, 2}, d.pixels, d.stride, {INT_MAX, INT_MAX},
                                INT_MAX / 2.0, INT_MAX / 2.0, IPPI_INTER_LINEAR),
              ippStsMemAllocErr);
    EXPECT_EQ(destination.Pixels(), before);
    EXPECT_TRUE(destination.OutsideIntact());
}

TEST(ResizePrimitive, ArgumentsTheServiceNeverPasses) {
    TestImage source(4, 3, 4, 16);
    TestImage destination(2, 2, 4, 8);
    destination.FillRandom(3);
    const std::vector<std::uint8_t> before = destination.Pixels();
    const struct Case {
        const char* name;
        IppiRect region;
        double x_factor, y_factor;
        int interpolation;
        IppStatus expected;
    } cases[] = {
        {"region left of the source", {-1, 0, 4, 3}, 1, 1, IPPI_INTER_LINEAR, ippStsSizeErr},
        {"region past the right edge", {1, 0, 4, 3}, 1, 1, IPPI_INTER_LINEAR, ippStsSizeErr},
        {"region past the bottom", {0, 2, 4, 2}, 1, 1, IPPI_INTER_LINEAR, ippStsSizeErr},
        {"empty region", {0, 0, 0, 3}, 1, 1, IPPI_INTER_LINEAR, ippStsSizeErr},
        {"region whose end overflows", {INT_MAX, 0, 4, 3}, 1, 1, IPPI_INTER_LINEAR, ippStsSizeErr},
        {"zero factor", {0, 0, 4, 3}, 0, 1, IPPI_INTER_LINEAR, ippStsSizeErr},
        {"negative factor", {0, 0, 4, 3}, 1, -0.5, IPPI_INTER_LINEAR, ippStsSizeErr},
        {"NaN factor", {0, 0, 4, 3}, std::numeric_limits<double>::quiet_NaN(), 1,
         IPPI_INTER_LINEAR, ippStsSizeErr},
        {"nearest-neighbour mode", {0, 0, 4, 3}, 1, 1, IPPI_INTER_NN, ippStsNotSupportedModeErr},
        {"unknown mode", {0, 0, 4, 3}, 1, 1, 7, ippStsNotSupportedModeErr},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(Resize(source, t.region, destination, t.x_factor, t.y_factor, t.interpolation), t.expected);
        EXPECT_EQ(destination.Pixels(), before);
    }
}

TEST(ResizePrimitive, ReadsOnlyTheSourceRegion) {
    // The 2x2 block at (1, 1) of a 4x4 source, copied at equal size; the
    // source sits flush against the guard page, so reading outside the block
    // beyond the image would fault, and the result shows nothing else is used.
    TestImage source(4, 4, 4, 16);
    source.FillRandom(4);
    TestImage destination(2, 2, 4, 8);
    ASSERT_EQ(Resize(source, {1, 1, 2, 2}, destination), ippStsNoErr);
    std::vector<std::uint8_t> block;
    for (int r = 1; r <= 2; ++r) block.insert(block.end(), source.pixel(1, r), source.pixel(3, r));
    EXPECT_EQ(destination.Pixels(), block);
}

}  // namespace
}  // namespace vastrel
