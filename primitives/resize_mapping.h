// Where each destination column and row of a resize reads, worked out once
// per call in scalar code and handed to every path's kernels as tables, so
// all paths sample the same positions.
#ifndef VASTREL_PRIMITIVES_RESIZE_MAPPING_H
#define VASTREL_PRIMITIVES_RESIZE_MAPPING_H

#include <cstdint>

namespace vastrel {

// Weights are in units of 1/16384.
constexpr int kResizeWeightOne = 16384;

// Corner-aligned linear sampling along one axis (source_size >= 2,
// destination_size >= 1). For each destination index i, writes the first of
// the two neighbouring source indices (the second is first[i] + 1, always
// inside the source) and the second neighbour's weight w (0..16384; the
// first's is 16384 - w) times `scale` (1 or -2, which keep it within 16
// signed bits), `copies` times in a row at weights[i * copies], so that a
// vector kernel can load a column's weight already in the form and
// repetition it multiplies by.
void MapLinearAxis(int source_size, int destination_size, std::int32_t* first, std::int16_t* weights, int scale,
                   int copies);

// Centre-aligned nearest-neighbour sampling along one axis (both sizes >= 1):
// the source index each destination index copies, never past the last one.
void MapNearestAxis(int source_size, int destination_size, std::int32_t* index);

}  // namespace vastrel

#endif
