#include "blend_kernels.h"
#include "sse2/blend_blocks.h"

namespace vastrel::sse2 {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    simd::OverRowWith<simd::AlphaPairsSse2>(top, below, out, width);
}

}  // namespace vastrel::sse2
