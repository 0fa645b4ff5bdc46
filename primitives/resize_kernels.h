// The per-path kernels of the four-channel 8-bit resize. Every path's kernels
// give the generic kernels' bytes exactly.
#ifndef VASTREL_PRIMITIVES_RESIZE_KERNELS_H
#define VASTREL_PRIMITIVES_RESIZE_KERNELS_H

#include <cstdint>

#include "cpu_path.h"

namespace vastrel {

// Horizontal pass of one source row: for each destination column x and
// channel c, with p = source + 4 * first[x] and w = weights[4x] / -2 (see
// resize_mapping.h; each column's weight is stored four times, as -2w):
//   out[4x + c] = ((p[c] * (16384 - w) + p[4 + c] * w + 128) >> 8) + 32
// that is the value in units of 1/64 (0..16320) plus 32, which carries the
// vertical pass's rounding: (u + 32) * (16384 - f) + (d + 32) * f adds
// exactly 32 * 16384 = 524288.
using ResizeHorizontalRow = void (*)(const std::uint8_t* source, const std::int32_t* first,
                                     const std::int16_t* weights, int width, std::uint16_t* out);

// The horizontal pass of two source rows over the same columns, in one pass
// that loads each column's position and weights once.
using ResizeHorizontalTwoRows = void (*)(const std::uint8_t* source0, const std::uint8_t* source1,
                                         const std::int32_t* first, const std::int16_t* weights, int width,
                                         std::uint16_t* out0, std::uint16_t* out1);

// Column weights are stored this many times each, one 16-bit lane per
// channel, and scaled by this factor: -2w fits 16 signed bits for every w up
// to 16384, and is what the vector kernels multiply by.
constexpr int kResizeColumnWeightCopies = 4;
constexpr int kResizeColumnWeightScale = -2;

// Vertical pass over the horizontal pass's output (rounding already
// included, so every value is 32..16352): for each of the 4 * width values
// of a destination row, with f = lower_weight in 0..16384,
//   destination[i] = (upper[i] * (16384 - f) + lower[i] * f) >> 20
using ResizeVerticalRow = void (*)(const std::uint16_t* upper, const std::uint16_t* lower, int lower_weight,
                                   int width, std::uint8_t* destination);

// Two destination rows blended from the same two filtered rows, each with its
// own lower weight (both 0..16383): the vertical pass of each, with the
// shared difference worked out once.
using ResizeVerticalTwoRows = void (*)(const std::uint16_t* upper, const std::uint16_t* lower, int lower_weight0,
                                       int lower_weight1, int width, std::uint8_t* destination0,
                                       std::uint8_t* destination1);

// Nearest neighbour: destination pixel x is a copy of source pixel columns[x].
using ResizeNearestRow = void (*)(const std::uint8_t* source, const std::int32_t* columns, int width,
                                  std::uint8_t* destination);

struct ResizeKernels {
    ResizeHorizontalRow horizontal;
    ResizeHorizontalTwoRows horizontal_two;
    ResizeVerticalRow vertical;
    ResizeVerticalTwoRows vertical_two;
    ResizeNearestRow nearest;
};

const ResizeKernels& ResizeKernelsFor(CpuPath path);

namespace generic {
extern const ResizeKernels kResizeKernels;
}
namespace sse2 {
extern const ResizeKernels kResizeKernels;
// Shared with the later paths, whose tables name them directly.
void ResizeVertical(const std::uint16_t* upper, const std::uint16_t* lower, int lower_weight, int width,
                    std::uint8_t* destination);
void ResizeVerticalTwo(const std::uint16_t* upper, const std::uint16_t* lower, int lower_weight0, int lower_weight1,
                       int width, std::uint8_t* destination0, std::uint8_t* destination1);
void ResizeNearest(const std::uint8_t* source, const std::int32_t* columns, int width, std::uint8_t* destination);
}  // namespace sse2
namespace ssse3 {
extern const ResizeKernels kResizeKernels;
void ResizeHorizontal(const std::uint8_t* source, const std::int32_t* first, const std::int16_t* weights,
                      int width, std::uint16_t* out);
void ResizeHorizontalTwo(const std::uint8_t* source0, const std::uint8_t* source1, const std::int32_t* first,
                         const std::int16_t* weights, int width, std::uint16_t* out0, std::uint16_t* out1);
}  // namespace ssse3
namespace sse41 {
extern const ResizeKernels kResizeKernels;
}

}  // namespace vastrel

#endif
