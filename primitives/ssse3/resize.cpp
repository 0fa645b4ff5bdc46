// SSSE3 resize kernels: one byte shuffle puts each channel's left and right
// source bytes side by side as the 16-bit pairs pmaddwd wants.
#include <tmmintrin.h>

#include <cstddef>

#include "resize_kernels.h"

namespace vastrel::ssse3 {
namespace {

// One destination pixel's four channels as 32-bit (left * a + right * b + 128) >> 8.
__m128i FilterOne(const std::uint8_t* source, std::int32_t first, __m128i weights) {
    // Only the pair's eight bytes are read: never past the row's last pixel.
    const __m128i pair =
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + 4 * static_cast<std::ptrdiff_t>(first)));
    const __m128i interleave = _mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1);
    const __m128i sums = _mm_madd_epi16(_mm_shuffle_epi8(pair, interleave), weights);
    return _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32(128)), 8);
}

}  // namespace

void ResizeHorizontal(const std::uint8_t* source, const std::int32_t* first, const std::uint32_t* weights,
                      int width, std::uint16_t* out) {
    std::ptrdiff_t x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + x));
        const __m128i p0 = FilterOne(source, first[x], _mm_shuffle_epi32(w, 0x00));
        const __m128i p1 = FilterOne(source, first[x + 1], _mm_shuffle_epi32(w, 0x55));
        const __m128i p2 = FilterOne(source, first[x + 2], _mm_shuffle_epi32(w, 0xAA));
        const __m128i p3 = FilterOne(source, first[x + 3], _mm_shuffle_epi32(w, 0xFF));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packs_epi32(p0, p1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x + 8), _mm_packs_epi32(p2, p3));
    }
    for (; x < width; ++x) {
        const __m128i p = FilterOne(source, first[x], _mm_set1_epi32(static_cast<int>(weights[x])));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packs_epi32(p, p));
    }
}

const ResizeKernels kResizeKernels{ResizeHorizontal, sse2::ResizeVertical, sse2::ResizeNearest};

}  // namespace vastrel::ssse3
