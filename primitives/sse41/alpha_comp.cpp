/*
 * Runs the SSE4.1 over row through simd::ForEachBlock with the SSSE3 block, merged by Sse41Ops'
 * byte blend.
 */
#include "blend_kernels.h"
#include "sse41/blend_blocks.h"

namespace vastrel::sse41 {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    simd::ForEachBlock(top, below, out, width, simd::OverBlockSsse3<simd::Sse41Ops>);
}

}  // namespace vastrel::sse41
