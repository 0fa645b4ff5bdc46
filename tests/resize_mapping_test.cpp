// The sampling positions: the integer-split evaluation agrees with the plain
// double-precision rule wherever the plain rule is exact, and keeps every
// index inside the source for destinations of any size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "resize_mapping.h"

namespace vastrel {
namespace {

TEST(ResizeMapping, AgreesWithThePlainRuleForAllSmallSizesExhaustive) {
    for (int source = 1; source <= 256; ++source) {
        for (int destination = 1; destination <= 256; ++destination) {
            std::vector<std::int32_t> first(destination), index(destination);
            std::vector<std::int16_t> weights(destination);
            if (source >= 2) MapLinearAxis(source, destination, first.data(), weights.data(), 1, 1);
            MapNearestAxis(source, destination, index.data());
            for (int i = 0; i < destination; ++i) {
                if (source >= 2) {
                    const double position = destination == 1 ? 0.0 : static_cast<double>(i) * (source - 1) / (destination - 1);
                    const int k = static_cast<int>(position + 1e-7);
                    const int want_first = k == source - 1 ? source - 2 : k;
                    const int want_weight =
                        k == source - 1 ? kResizeWeightOne : static_cast<int>((position - k) * kResizeWeightOne + 1e-7);
                    ASSERT_EQ(first[i], want_first) << source << " to " << destination << " at " << i;
                    ASSERT_EQ(weights[i], want_weight) << source << " to " << destination << " at " << i;
                }
                const int nearest = static_cast<int>((i + 0.5) * source / destination + 1e-7);
                ASSERT_EQ(index[i], nearest) << source << " to " << destination << " at " << i;
            }
        }
    }
}

TEST(ResizeMapping, ScaledWeightsAreRepeatedPerCopy) {
    // The column layout: each weight times -2, four times in a row; the
    // last column's full weight 16384 becomes -32768.
    for (int source : {2, 3, 7, 100}) {
        for (int destination : {1, 2, 5, 64, 301}) {
            std::vector<std::int32_t> first(destination), scaled_first(destination);
            std::vector<std::int16_t> weights(destination), scaled(4 * static_cast<std::size_t>(destination));
            MapLinearAxis(source, destination, first.data(), weights.data(), 1, 1);
            MapLinearAxis(source, destination, scaled_first.data(), scaled.data(), -2, 4);
            ASSERT_EQ(scaled_first, first);
            for (int i = 0; i < destination; ++i) {
                for (int c = 0; c < 4; ++c) {
                    ASSERT_EQ(scaled[4 * static_cast<std::size_t>(i) + c], -2 * weights[i])
                        << source << " to " << destination << " at " << i;
                }
            }
            if (destination > 1) {
                EXPECT_EQ(scaled.back(), -32768);
            }
        }
    }
}

TEST(ResizeMapping, IndicesStayInsideForHugeDestinations) {
    // The last nearest position lies 1e-7 * source / 2 or less below the
    // source's end here, so the slack alone would step past it.
    const struct {
        int source, destination;
    } cases[] = {{2, 20000000}, {1, 5000001}};
    for (const auto& c : cases) {
        std::vector<std::int32_t> index(c.destination);
        MapNearestAxis(c.source, c.destination, index.data());
        EXPECT_EQ(index.back(), c.source - 1) << c.source << " to " << c.destination;
        EXPECT_EQ(index.front(), 0);
    }
    // Linear: the last position is the last pixel exactly, read as the second
    // of the last pair.
    std::vector<std::int32_t> first(1000000);
    std::vector<std::int16_t> weights(first.size());
    MapLinearAxis(3, static_cast<int>(first.size()), first.data(), weights.data(), 1, 1);
    EXPECT_EQ(first.back(), 1);
    EXPECT_EQ(weights.back(), kResizeWeightOne);
}

}  // namespace
}  // namespace vastrel
