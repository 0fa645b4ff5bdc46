/*
 * Blends an overlay row into destination in place, its alpha scaled by opacity, with SSSE3
 * weights.
 */
#include "blend_kernels.h"
#include "ssse3/blend_blocks.h"

namespace vastrel::ssse3 {

void PartialRow(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity) {
    simd::PartialRowWith<simd::Ssse3Ops>(overlay, destination, width, opacity);
}

}  // namespace vastrel::ssse3
