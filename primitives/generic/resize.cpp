// The reference resize kernels: plain integer arithmetic that every other
// path reproduces bit for bit.
#include <cstddef>
#include <cstring>

#include "resize_kernels.h"
#include "resize_mapping.h"

namespace vastrel::generic {
namespace {

// For each destination column x, blends source pixels first[x] and first[x] + 1, so first[x] + 1
// must lie inside the row. The right pixel's weight is read from every
// kResizeColumnWeightCopies-th entry and divided by kResizeColumnWeightScale; the left pixel gets
// the rest of kResizeWeightOne.
void ResizeHorizontal(const std::uint8_t* source, const std::int32_t* first, const std::int16_t* weights,
                      int width, std::uint16_t* out) {
    for (std::ptrdiff_t x = 0; x < width; ++x) {
        const std::uint8_t* pair = source + 4 * static_cast<std::ptrdiff_t>(first[x]);
        const int b = weights[kResizeColumnWeightCopies * x] / kResizeColumnWeightScale;
        const int a = kResizeWeightOne - b;
        for (int c = 0; c < 4; ++c) {
            // The 128 rounds the shift by 8, and the result stays 16-bit for the vertical pass.
            out[4 * x + c] = static_cast<std::uint16_t>(((pair[c] * a + pair[4 + c] * b + 128) >> 8) + 32);
        }
    }
}

// Both source rows share one column mapping; here the rows are simply done one after the other.
void ResizeHorizontalTwo(const std::uint8_t* source0, const std::uint8_t* source1, const std::int32_t* first,
                         const std::int16_t* weights, int width, std::uint16_t* out0, std::uint16_t* out1) {
    ResizeHorizontal(source0, first, weights, width, out0);
    ResizeHorizontal(source1, first, weights, width, out1);
}

void ResizeVertical(const std::uint16_t* upper, const std::uint16_t* lower, int lower_weight, int width,
                    std::uint8_t* destination) {
    const int upper_weight = kResizeWeightOne - lower_weight;
    const std::ptrdiff_t count = 4 * static_cast<std::ptrdiff_t>(width);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // The two weights sum to kResizeWeightOne, and the shift by 20 truncates with no rounding
        // term.
        destination[i] = static_cast<std::uint8_t>((upper[i] * upper_weight + lower[i] * lower_weight) >> 20);
    }
}

// Two destination rows come from the same pair of intermediate rows, each with its own lower
// weight.
void ResizeVerticalTwo(const std::uint16_t* upper, const std::uint16_t* lower, int lower_weight0, int lower_weight1,
                       int width, std::uint8_t* destination0, std::uint8_t* destination1) {
    ResizeVertical(upper, lower, lower_weight0, width, destination0);
    ResizeVertical(upper, lower, lower_weight1, width, destination1);
}

void ResizeNearest(const std::uint8_t* source, const std::int32_t* columns, int width, std::uint8_t* destination) {
    for (std::ptrdiff_t x = 0; x < width; ++x) {
        // Entries of columns count pixels, so each one copies a whole 4-byte pixel.
        std::memcpy(destination + 4 * x, source + 4 * static_cast<std::ptrdiff_t>(columns[x]), 4);
    }
}

}  // namespace

// The initialization is positional, so this order must match the fields of ResizeKernels.
const ResizeKernels kResizeKernels{ResizeHorizontal, ResizeHorizontalTwo, ResizeVertical, ResizeVerticalTwo,
                                   ResizeNearest};

}  // namespace vastrel::generic
