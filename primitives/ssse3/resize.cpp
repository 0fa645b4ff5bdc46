// SSSE3 resize kernels: one byte shuffle puts each channel's left and right
// source bytes side by side as the 16-bit pairs pmaddwd wants.
#include <tmmintrin.h>

#include <cstddef>

#include "resize_kernels.h"

namespace vastrel::ssse3 {
namespace {

// One destination pixel's four channels as 32-bit ((left * a + right * b + 128) >> 8) + 32.
__m128i FilterOne(const std::uint8_t* source, std::int32_t first, const std::uint32_t* weights) {
    // Only the pair's eight bytes are read: never past the row's last pixel.
    const __m128i pair =
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + 4 * static_cast<std::ptrdiff_t>(first)));
    const __m128i interleave = _mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1);
    // The column's weight pair, stored once per channel.
    const __m128i repeated = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights));
    const __m128i sums = _mm_madd_epi16(_mm_shuffle_epi8(pair, interleave), repeated);
    return _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32(128 + (32 << 8))), 8);
}

}  // namespace

void ResizeHorizontal(const std::uint8_t* source, const std::int32_t* first, const std::uint32_t* weights,
                      int width, std::uint16_t* out) {
    std::ptrdiff_t x = 0;
    const std::uint32_t* w = weights;
    for (; x + 4 <= width; x += 4, w += 4 * kResizeColumnWeightCopies) {
        const __m128i p0 = FilterOne(source, first[x], w);
        const __m128i p1 = FilterOne(source, first[x + 1], w + kResizeColumnWeightCopies);
        const __m128i p2 = FilterOne(source, first[x + 2], w + 2 * kResizeColumnWeightCopies);
        const __m128i p3 = FilterOne(source, first[x + 3], w + 3 * kResizeColumnWeightCopies);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packs_epi32(p0, p1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x + 8), _mm_packs_epi32(p2, p3));
    }
    for (; x < width; ++x, w += kResizeColumnWeightCopies) {
        const __m128i p = FilterOne(source, first[x], w);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packs_epi32(p, p));
    }
}

const ResizeKernels kResizeKernels{ResizeHorizontal, sse2::ResizeVertical, sse2::ResizeNearest};

}  // namespace vastrel::ssse3
