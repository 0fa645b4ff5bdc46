// SSSE3 resize kernels: the horizontal pass in 16-bit lanes, two destination
// pixels per multiply.
#include <tmmintrin.h>

#include <cstddef>

#include "resize_kernels.h"

namespace vastrel::ssse3 {
namespace {

// The eight bytes of a column's pair (left pixel, right pixel); the right
// one is never past the row's last pixel.
__m128i LoadPair(const std::uint8_t* source, std::int32_t first) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + 4 * static_cast<std::ptrdiff_t>(first)));
}

// Two destination pixels from their pairs (left A, right A, left B, right B)
// and their stored weights (-2w of A four times, then of B). Since
// 16384 * left is a multiple of 256,
//   ((left * (16384 - w) + right * w + 128) >> 8) = 64 * left + ((e * w + 128) >> 8)
// with e = right - left, and (e * w + 128) >> 8 is pmulhrsw's
// (-64e * -2w + 2^14) >> 15 exactly: |64e| <= 16320 and -2w >= -32768 fit.
__m128i FilterTwo(__m128i pairs, __m128i weights) {
    // Each channel's left byte beside its right byte.
    const __m128i left_right =
        _mm_shuffle_epi8(pairs, _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15));
    // Byte weights (64, -64) and (64, 0) per 16-bit lane.
    const __m128i negative_e = _mm_maddubs_epi16(left_right, _mm_set1_epi16(-64 * 256 + 64));
    const __m128i left = _mm_maddubs_epi16(left_right, _mm_set1_epi16(64));
    const __m128i step = _mm_mulhrs_epi16(negative_e, weights);
    return _mm_add_epi16(_mm_add_epi16(left, _mm_set1_epi16(32)), step);
}

__m128i ColumnWeights(const std::int16_t* weights, std::ptrdiff_t x) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + kResizeColumnWeightCopies * x));
}

}  // namespace

void ResizeHorizontal(const std::uint8_t* source, const std::int32_t* first, const std::int16_t* weights,
                      int width, std::uint16_t* out) {
    std::ptrdiff_t x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i ab = _mm_unpacklo_epi64(LoadPair(source, first[x]), LoadPair(source, first[x + 1]));
        const __m128i cd = _mm_unpacklo_epi64(LoadPair(source, first[x + 2]), LoadPair(source, first[x + 3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), FilterTwo(ab, ColumnWeights(weights, x)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x + 8), FilterTwo(cd, ColumnWeights(weights, x + 2)));
    }
    if (x + 2 <= width) {
        const __m128i ab = _mm_unpacklo_epi64(LoadPair(source, first[x]), LoadPair(source, first[x + 1]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), FilterTwo(ab, ColumnWeights(weights, x)));
        x += 2;
    }
    if (x < width) {
        // The last column's weights alone: four values.
        const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + kResizeColumnWeightCopies * x));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), FilterTwo(LoadPair(source, first[x]), w));
    }
}

void ResizeHorizontalTwo(const std::uint8_t* source0, const std::uint8_t* source1, const std::int32_t* first,
                         const std::int16_t* weights, int width, std::uint16_t* out0, std::uint16_t* out1) {
    std::ptrdiff_t x = 0;
    for (; x + 2 <= width; x += 2) {
        const std::int32_t a = first[x];
        const std::int32_t b = first[x + 1];
        const __m128i w = ColumnWeights(weights, x);
        const __m128i ab0 = _mm_unpacklo_epi64(LoadPair(source0, a), LoadPair(source0, b));
        const __m128i ab1 = _mm_unpacklo_epi64(LoadPair(source1, a), LoadPair(source1, b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out0 + 4 * x), FilterTwo(ab0, w));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out1 + 4 * x), FilterTwo(ab1, w));
    }
    if (x < width) {
        ResizeHorizontal(source0, first + x, weights + kResizeColumnWeightCopies * x, 1, out0 + 4 * x);
        ResizeHorizontal(source1, first + x, weights + kResizeColumnWeightCopies * x, 1, out1 + 4 * x);
    }
}

const ResizeKernels kResizeKernels{ResizeHorizontal, ResizeHorizontalTwo, sse2::ResizeVertical,
                                   sse2::ResizeVerticalTwo, sse2::ResizeNearest};

}  // namespace vastrel::ssse3
