// Compositing rows for the SSE4.1 path: the SSSE3 blocks, with one byte blend
// joining the even and the odd results.
#include <smmintrin.h>

#include "blend_kernels.h"
#include "x86/blend_blocks_ssse3.h"

namespace vastrel::sse41 {
namespace {

struct Sse41Ops : simd::Ssse3Ops {
    static __m128i Merge(__m128i even_low, __m128i odd_high) {
        return _mm_blendv_epi8(even_low, odd_high, simd::HighBytes());
    }
};

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    simd::ForEachBlock(top, below, out, width, simd::OverBlockSsse3<Sse41Ops>);
}

void PartialRow(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity) {
    simd::PartialRowWith<Sse41Ops>(overlay, destination, width, opacity);
}

}  // namespace

const BlendKernels kBlendKernels{&OverRow, &PartialRow};

}  // namespace vastrel::sse41
