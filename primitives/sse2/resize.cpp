// SSE2 resize kernels; also run by the SSE3 path, and the vertical and
// nearest-neighbour kernels by the later paths.
#include <emmintrin.h>

#include <cstddef>
#include <cstring>

#include "resize_kernels.h"
#include "resize_mapping.h"

namespace vastrel::sse2 {
namespace {

__m128i LoadPair(const std::uint8_t* source, std::int32_t first) {
    // Exactly the two pixels of the pair: the second is never past the row's last pixel.
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + 4 * static_cast<std::ptrdiff_t>(first)));
}

// Weight pairs (16384 - w, w), once per channel, from stored -2w values:
// the low four lanes' pairs in *low, the high four's in *high.
void WeightPairs(__m128i stored, __m128i* low, __m128i* high) {
    const __m128i negative = _mm_srai_epi16(stored, 1);
    const __m128i first = _mm_add_epi16(_mm_set1_epi16(kResizeWeightOne), negative);
    const __m128i second = _mm_sub_epi16(_mm_setzero_si128(), negative);
    *low = _mm_unpacklo_epi16(first, second);
    *high = _mm_unpackhi_epi16(first, second);
}

// ((left * a + right * b + 128) >> 8) + 32 per channel, from channel-interleaved
// 16-bit pairs and their weight pair repeated.
__m128i Filter(__m128i interleaved, __m128i weights) {
    return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(interleaved, weights), _mm_set1_epi32(128 + (32 << 8))), 8);
}

// Two destination pixels, four 16-bit values each.
__m128i FilterTwo(const std::uint8_t* source, const std::int32_t* first, __m128i weights_a, __m128i weights_b) {
    const __m128i zero = _mm_setzero_si128();
    // a0..a3 b0..b3 of pixel A, then of pixel B, as left, left, right, right dwords.
    const __m128i lefts_rights = _mm_unpacklo_epi32(LoadPair(source, first[0]), LoadPair(source, first[1]));
    // Each channel's left byte beside its right byte: A's four channels, then B's.
    const __m128i interleaved = _mm_unpacklo_epi8(lefts_rights, _mm_srli_si128(lefts_rights, 8));
    const __m128i a = Filter(_mm_unpacklo_epi8(interleaved, zero), weights_a);
    const __m128i b = Filter(_mm_unpackhi_epi8(interleaved, zero), weights_b);
    return _mm_packs_epi32(a, b);
}

void ResizeHorizontal(const std::uint8_t* source, const std::int32_t* first, const std::int16_t* weights,
                      int width, std::uint16_t* out) {
    std::ptrdiff_t x = 0;
    __m128i weights_a, weights_b;
    for (; x + 2 <= width; x += 2) {
        // Both columns' weights in one load.
        WeightPairs(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + kResizeColumnWeightCopies * x)),
                    &weights_a, &weights_b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), FilterTwo(source, first + x, weights_a, weights_b));
    }
    if (x < width) {
        WeightPairs(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + kResizeColumnWeightCopies * x)),
                    &weights_a, &weights_b);
        const __m128i pair = LoadPair(source, first[x]);
        const __m128i interleaved = _mm_unpacklo_epi8(_mm_unpacklo_epi8(pair, _mm_srli_si128(pair, 4)), _mm_setzero_si128());
        const __m128i h = Filter(interleaved, weights_a);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packs_epi32(h, h));
    }
}

void ResizeHorizontalTwo(const std::uint8_t* source0, const std::uint8_t* source1, const std::int32_t* first,
                         const std::int16_t* weights, int width, std::uint16_t* out0, std::uint16_t* out1) {
    ResizeHorizontal(source0, first, weights, width, out0);
    ResizeHorizontal(source1, first, weights, width, out1);
}

// (upper * (16384 - f) + lower * f) >> 20 for 16-bit lanes, for each of
// kRows destination rows reading the same two filtered rows. With upper = u
// and lower = u + e (u >= 32: the rounding came with the values), the sum
// over 2^14 is u + e * f / 2^14, so the result is (u + floor(e * f / 2^14)) >> 6,
// and floor(e * f / 2^14) is the high half of 2e * 2f, both of which fit 16
// signed bits (|2e| <= 32640, 2f <= 32766) for f < 16384.
template <int kRows>
struct Blend {
    static constexpr int kCount = kRows;
    __m128i twice_weights[kRows];
    void operator()(__m128i u, __m128i d, __m128i* results) const {
        const __m128i e = _mm_sub_epi16(d, u);
        const __m128i twice_e = _mm_add_epi16(e, e);
        for (int r = 0; r < kRows; ++r) {
            results[r] = _mm_srli_epi16(_mm_add_epi16(u, _mm_mulhi_epi16(twice_e, twice_weights[r])), 6);
        }
    }
};

__m128i TwiceWeight(int lower_weight) { return _mm_set1_epi16(static_cast<short>(2 * lower_weight)); }

// The upper row alone (f = 0): upper >> 6.
struct Copy {
    static constexpr int kCount = 1;
    void operator()(__m128i u, __m128i, __m128i* results) const { results[0] = _mm_srli_epi16(u, 6); }
};

__m128i LoadEight(const std::uint16_t* values) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(values)); }

__m128i LoadFour(const std::uint16_t* values) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(values)); }

// Op::kCount destination rows through `op`, which maps upper and lower lanes
// to each row's 16-bit results; every load and store stays inside the rows.
template <typename Op>
void VerticalRows(const std::uint16_t* upper, const std::uint16_t* lower, int width,
                  std::uint8_t* const* destinations, const Op& op) {
    constexpr int kRows = Op::kCount;
    const std::ptrdiff_t count = 4 * static_cast<std::ptrdiff_t>(width);
    std::ptrdiff_t i = 0;
    __m128i low[kRows], high[kRows];
    for (; i + 16 <= count; i += 16) {
        op(LoadEight(upper + i), LoadEight(lower + i), low);
        op(LoadEight(upper + i + 8), LoadEight(lower + i + 8), high);
        for (int r = 0; r < kRows; ++r) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(destinations[r] + i), _mm_packus_epi16(low[r], high[r]));
        }
    }
    if (i + 8 <= count) {
        op(LoadEight(upper + i), LoadEight(lower + i), low);
        for (int r = 0; r < kRows; ++r) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(destinations[r] + i), _mm_packus_epi16(low[r], low[r]));
        }
        i += 8;
    }
    if (i < count) {
        // One pixel left: four values.
        op(LoadFour(upper + i), LoadFour(lower + i), low);
        for (int r = 0; r < kRows; ++r) {
            const int pixel = _mm_cvtsi128_si32(_mm_packus_epi16(low[r], low[r]));
            std::memcpy(destinations[r] + i, &pixel, 4);
        }
    }
}

}  // namespace

void ResizeVertical(const std::uint16_t* upper, const std::uint16_t* lower, int lower_weight, int width,
                    std::uint8_t* destination) {
    // The lower row alone is the lower row read as the upper one.
    if (lower_weight == kResizeWeightOne) {
        upper = lower;
        lower_weight = 0;
    }
    if (lower_weight == 0) {
        VerticalRows(upper, upper, width, &destination, Copy{});
    } else {
        VerticalRows(upper, lower, width, &destination, Blend<1>{{TwiceWeight(lower_weight)}});
    }
}

void ResizeVerticalTwo(const std::uint16_t* upper, const std::uint16_t* lower, int lower_weight0, int lower_weight1,
                       int width, std::uint8_t* destination0, std::uint8_t* destination1) {
    std::uint8_t* const destinations[2] = {destination0, destination1};
    VerticalRows(upper, lower, width, destinations, Blend<2>{{TwiceWeight(lower_weight0), TwiceWeight(lower_weight1)}});
}

void ResizeNearest(const std::uint8_t* source, const std::int32_t* columns, int width, std::uint8_t* destination) {
    std::ptrdiff_t x = 0;
    for (; x + 4 <= width; x += 4) {
        std::int32_t p[4];
        for (int i = 0; i < 4; ++i) std::memcpy(&p[i], source + 4 * static_cast<std::ptrdiff_t>(columns[x + i]), 4);
        const __m128i lo = _mm_unpacklo_epi32(_mm_cvtsi32_si128(p[0]), _mm_cvtsi32_si128(p[1]));
        const __m128i hi = _mm_unpacklo_epi32(_mm_cvtsi32_si128(p[2]), _mm_cvtsi32_si128(p[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + 4 * x), _mm_unpacklo_epi64(lo, hi));
    }
    for (; x < width; ++x) {
        std::memcpy(destination + 4 * x, source + 4 * static_cast<std::ptrdiff_t>(columns[x]), 4);
    }
}

const ResizeKernels kResizeKernels{ResizeHorizontal, ResizeHorizontalTwo, ResizeVertical, ResizeVerticalTwo,
                                   ResizeNearest};

}  // namespace vastrel::sse2
