/*
 * Composites one BGRA row, top over below, four pixels per block with SSE2 arithmetic.
 */
#include "blend_kernels.h"
#include "sse2/blend_blocks.h"

namespace vastrel::sse2 {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    simd::ForEachBlock(top, below, out, width, simd::OverBlockSse2<simd::Sse2Ops>);
}

}  // namespace vastrel::sse2
