#include "blend_kernels.h"
#include "ssse3/alpha_pairs.h"

namespace vastrel::ssse3 {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    simd::OverRowWith<simd::AlphaPairsSsse3>(top, below, out, width);
}

}  // namespace vastrel::ssse3
