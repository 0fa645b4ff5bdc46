/*
 * Runs the SSE4.1 partial-opacity row through simd::PartialRowWith, joining even and odd results
 * with one byte blend.
 */
#include "blend_kernels.h"
#include "sse41/blend_blocks.h"

namespace vastrel::sse41 {

void PartialRow(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity) {
    simd::PartialRowWith<simd::Sse41Ops>(overlay, destination, width, opacity);
}

}  // namespace vastrel::sse41
