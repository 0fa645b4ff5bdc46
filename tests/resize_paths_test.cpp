// Every processor path's resize against the generic path, bit for bit, over
// a matrix of shapes and memory layouts, with rows flush against guard pages
// so any read or write outside the images faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cpu_path.h"
#include "resize_kernels.h"
#include "path_primitives.h"
#include "resize_mapping.h"
#include "per_path_test.h"
#include "test_image.h"

namespace vastrel {
namespace {

using test::GuardedMemory;
using test::TestImage;

// Strides and placements cycled through the matrix: packed, padded by an odd
// number of bytes (rows off any alignment), bottom-up, flush at either end.
struct Layout {
    int padding;
    bool bottom_up;
    GuardedMemory::Flush flush;
};
constexpr Layout kLayouts[] = {
    {0, false, GuardedMemory::Flush::kEnd},  {3, false, GuardedMemory::Flush::kStart},
    {0, true, GuardedMemory::Flush::kStart}, {17, true, GuardedMemory::Flush::kEnd},
    {5, false, GuardedMemory::Flush::kEnd},  {0, false, GuardedMemory::Flush::kStart},
};

TestImage MakeImage(int width, int height, int layout_index) {
    const Layout& layout = kLayouts[layout_index % (sizeof(kLayouts) / sizeof(kLayouts[0]))];
    const int stride = 4 * width + layout.padding;
    return TestImage(width, height, 4, layout.bottom_up ? -stride : stride, layout.flush);
}

IppStatus ResizeOnPath(CpuPath path, const ImageDescriptor& d, const ImageDescriptor& s) {
    return ResizeOnPath(path, s.pixels, {s.width, s.height}, s.stride, {0, 0, s.width, s.height}, d.pixels, d.stride,
                        {d.width, d.height}, static_cast<double>(d.width) / s.width,
                        static_cast<double>(d.height) / s.height, IPPI_INTER_LINEAR);
}

std::vector<std::uint8_t> Bytes(const GuardedMemory& memory) {
    return std::vector<std::uint8_t>(memory.data(), memory.data() + memory.size());
}

class ResizePath : public test::PerPathTest {};

TEST_P(ResizePath, MatchesGenericOverShapesAndLayouts) {
    // Widths around the vector steps (4 pixels horizontally, 4, 2 and 1
    // pixels vertically); heights only need to reach both samplings, since
    // the kernels work a row at a time. Every pair enlarges, shrinks or keeps
    // each axis.
    const int widths[] = {1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 33, 70};
    const int heights[] = {1, 2, 5, 70};
    int layout = 0;
    for (int source_width : widths) {
        for (int source_height : heights) {
            TestImage source = MakeImage(source_width, source_height, layout++);
            source.FillRandom(static_cast<std::uint32_t>(source_width * 100 + source_height));
            for (int destination_width : widths) {
                for (int destination_height : heights) {
                    SCOPED_TRACE(std::to_string(source_width) + "x" + std::to_string(source_height) + " to " +
                                 std::to_string(destination_width) + "x" + std::to_string(destination_height));
                    std::vector<std::uint8_t> expected(4 * static_cast<std::size_t>(destination_width) *
                                                       static_cast<std::size_t>(destination_height));
                    const ImageDescriptor packed{destination_width, destination_height, expected.data(),
                                                 4 * destination_width};
                    ASSERT_EQ(ResizeOnPath(CpuPath::kGeneric, packed, source.descriptor()), ippStsNoErr);
                    TestImage destination = MakeImage(destination_width, destination_height, layout++);
                    destination.FillRandom(1);
                    ASSERT_EQ(ResizeOnPath(GetParam(), destination.descriptor(), source.descriptor()), ippStsNoErr);
                    ASSERT_EQ(destination.Pixels(), expected);
                    ASSERT_TRUE(destination.OutsideIntact());
                }
            }
            ASSERT_TRUE(source.OutsideIntact());
        }
    }
}

// Destination rows that overlap (a stride shorter than a row, or 0): the
// bytes rows share must come out as the generic path leaves them, which
// writes the rows one after another from the top.
TEST_P(ResizePath, OverlappingDestinationRowsEndAsGenericLeavesThem) {
    const int strides_in_pixels[] = {0, 1, 3, 16, -3, -16};
    for (int destination_width : {4, 19, 33}) {
        for (int pixel_stride : strides_in_pixels) {
            const int stride = 4 * pixel_stride;
            SCOPED_TRACE("width " + std::to_string(destination_width) + ", stride " + std::to_string(stride));
            TestImage source(5, 2, 4, 4 * 5);
            source.FillRandom(7);
            TestImage expected(destination_width, 9, 4, stride);
            TestImage actual(destination_width, 9, 4, stride);
            ASSERT_EQ(ResizeOnPath(CpuPath::kGeneric, expected.descriptor(), source.descriptor()), ippStsNoErr);
            ASSERT_EQ(ResizeOnPath(GetParam(), actual.descriptor(), source.descriptor()), ippStsNoErr);
            ASSERT_EQ(actual.Pixels(), expected.Pixels());
            ASSERT_TRUE(actual.OutsideIntact());
        }
    }
}

// The kernels on their own, with weights and values the shapes above may not
// reach: every weight from 0 to 16384 and the extreme bytes.
TEST_P(ResizePath, KernelsMatchGenericOverTheirWholeRange) {
    const ResizeKernels& kernels = ResizeKernelsFor(GetParam());
    const ResizeKernels& reference = ResizeKernelsFor(CpuPath::kGeneric);
    std::mt19937 random(11);
    for (int width = 1; width <= 40; ++width) {
        const int source_width = width + 3;
        // A second row, flush against the guard the other way, for the two-row pass.
        GuardedMemory source(4 * static_cast<std::size_t>(source_width));
        GuardedMemory source2(source.size(), GuardedMemory::Flush::kStart);
        for (std::size_t i = 0; i < source.size(); ++i) {
            source.data()[i] = static_cast<std::uint8_t>(random() % 3 == 0 ? 255 * (random() & 1) : random());
            source2.data()[i] = static_cast<std::uint8_t>(random());
        }
        std::vector<std::int32_t> first(static_cast<std::size_t>(width));
        std::vector<std::int16_t> weights(first.size() * kResizeColumnWeightCopies);
        std::vector<std::uint16_t> want(4 * first.size()), got(want.size()), want2(want.size()), got2(want.size());
        // Vertical inputs: filtered values from 32 to 16352, both rows read to
        // their ends inside guarded memory.
        GuardedMemory upper(want.size() * 2), lower(want.size() * 2, GuardedMemory::Flush::kStart);
        GuardedMemory expected(4 * first.size()), actual(4 * first.size());
        GuardedMemory expected_second(4 * first.size()), actual_second(4 * first.size(), GuardedMemory::Flush::kStart);
        auto* u = reinterpret_cast<std::uint16_t*>(upper.data());
        auto* d = reinterpret_cast<std::uint16_t*>(lower.data());
        // Every weight for the first pixel across the widths, random ones
        // elsewhere; the ends, where the vertical kernels read one row alone
        // or multiply by the largest weight, at every width.
        std::vector<int> swept_weights = {0, 1, kResizeWeightOne - 1, kResizeWeightOne};
        for (int weight = width - 1; weight < kResizeWeightOne; weight += 40) swept_weights.push_back(weight);
        for (const int swept : swept_weights) {
            for (int x = 0; x < width; ++x) {
                // The last pair ends on the row's last pixel.
                first[x] = x == width - 1 ? source_width - 2 : static_cast<std::int32_t>(random() % (source_width - 1));
                const auto weight = static_cast<std::int16_t>(
                    kResizeColumnWeightScale * (x == 0 ? swept : static_cast<int>(random() % (kResizeWeightOne + 1))));
                for (int c = 0; c < kResizeColumnWeightCopies; ++c) weights[kResizeColumnWeightCopies * x + c] = weight;
            }
            reference.horizontal(source.data(), first.data(), weights.data(), width, want.data());
            kernels.horizontal(source.data(), first.data(), weights.data(), width, got.data());
            ASSERT_EQ(got, want) << "width " << width << " weight " << swept;
            reference.horizontal(source2.data(), first.data(), weights.data(), width, want2.data());
            std::fill(got.begin(), got.end(), 0);
            kernels.horizontal_two(source.data(), source2.data(), first.data(), weights.data(), width, got.data(),
                                   got2.data());
            ASSERT_EQ(got, want) << "width " << width << " weight " << swept << ", first of two rows";
            ASSERT_EQ(got2, want2) << "width " << width << " weight " << swept << ", second of two rows";

            for (std::size_t i = 0; i < want.size(); ++i) {
                u[i] = static_cast<std::uint16_t>(32 + (random() % 4 == 0 ? 16320 : random() % 16321));
                d[i] = static_cast<std::uint16_t>(32 + (random() % 4 == 0 ? 0 : random() % 16321));
            }
            reference.vertical(u, d, swept, width, expected.data());
            kernels.vertical(u, d, swept, width, actual.data());
            ASSERT_EQ(Bytes(actual), Bytes(expected)) << "width " << width << " weight " << swept;

            // Two rows from the same pair: the swept weight beside a random one.
            if (swept == kResizeWeightOne) continue;
            const int other = static_cast<int>(random() % kResizeWeightOne);
            reference.vertical_two(u, d, swept, other, width, expected.data(), expected_second.data());
            kernels.vertical_two(u, d, swept, other, width, actual.data(), actual_second.data());
            ASSERT_EQ(Bytes(actual), Bytes(expected)) << "width " << width << " weights " << swept << ", " << other;
            ASSERT_EQ(Bytes(actual_second), Bytes(expected_second))
                << "width " << width << " weights " << swept << ", " << other;
        }
    }
}

VASTREL_INSTANTIATE_PER_PATH(ResizePath);

}  // namespace
}  // namespace vastrel
