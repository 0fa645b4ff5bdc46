/*
 * Composites a row of top over below into out, four pixels per SSSE3 block.
 */
#include "blend_kernels.h"
#include "ssse3/blend_blocks.h"

namespace vastrel::ssse3 {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    simd::ForEachBlock(top, below, out, width, simd::OverBlockSsse3<simd::Ssse3Ops>);
}

}  // namespace vastrel::ssse3
