// Four BGRA pixels at a time in 16-bit lanes, shared by the SSE2 and SSSE3
// compositing kernels (included only by files built with those flags).
//
// A 16-byte block is split into its even bytes (channels 0 and 2 of each
// pixel) and its odd bytes (channels 1 and 3) with a mask and a shift, so no
// unpacking shuffles are needed, and the two halves recombine with a shift and
// an or. Every product fits 16 bits (at most 255 * 255, or a sum of two
// products at most 255 * 255), and x / 255 is exact for every 16-bit x as
// (x * 0x8081) >> 23: a multiply-high and a shift by 7.
#ifndef VASTREL_PRIMITIVES_SSE2_BLEND_BLOCKS_H
#define VASTREL_PRIMITIVES_SSE2_BLEND_BLOCKS_H

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace vastrel::simd {

inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

inline __m128i EvenBytes(__m128i v) { return _mm_and_si128(v, _mm_set1_epi16(0x00FF)); }
inline __m128i OddBytes(__m128i v) { return _mm_srli_epi16(v, 8); }
inline __m128i Interleave(__m128i even, __m128i odd) { return _mm_or_si128(even, _mm_slli_epi16(odd, 8)); }

// 255 in the alpha lane of the odd half: multiplying by it and dividing by 255
// gives the factor back, which turns the colour formulas into the alpha ones.
inline __m128i AlphaLane255() { return _mm_set1_epi32(0x00FF0000); }

// Each pixel's alpha in both 16-bit lanes of its 32 bits.
inline __m128i AlphaPairsSse2(__m128i v) {
    const __m128i alpha = _mm_srli_epi32(v, 24);
    return _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
}

// q over p at full opacity:
//   colour  floor(qc*q3/255) + floor(floor(pc*p3/255) * (255-q3) / 255)
//   alpha   q3 + floor(p3 * (255-q3) / 255)
template <__m128i (*AlphaPairs)(__m128i)>
inline __m128i OverBlock(__m128i q, __m128i p) {
    const __m128i qa = AlphaPairs(q);
    const __m128i pa = AlphaPairs(p);
    const __m128i rest = _mm_xor_si128(qa, _mm_set1_epi16(0x00FF));
    const __m128i q_odd_factor = _mm_or_si128(qa, AlphaLane255());
    const __m128i p_odd_factor = _mm_or_si128(pa, AlphaLane255());
    const __m128i even = _mm_add_epi16(
        Div255(_mm_mullo_epi16(EvenBytes(q), qa)),
        Div255(_mm_mullo_epi16(Div255(_mm_mullo_epi16(EvenBytes(p), pa)), rest)));
    const __m128i odd = _mm_add_epi16(
        Div255(_mm_mullo_epi16(OddBytes(q), q_odd_factor)),
        Div255(_mm_mullo_epi16(Div255(_mm_mullo_epi16(OddBytes(p), p_odd_factor)), rest)));
    return Interleave(even, odd);
}

// q over p with q's alpha scaled by the opacity (in every 16-bit lane):
//   e = floor(q3*a/255), f = floor((255-e)*p3/255),
//   colour floor((qc*e + pc*f)/255), alpha e + f.
template <__m128i (*AlphaPairs)(__m128i)>
inline __m128i PartialBlock(__m128i q, __m128i p, __m128i opacity) {
    const __m128i e = Div255(_mm_mullo_epi16(AlphaPairs(q), opacity));
    const __m128i f = Div255(_mm_mullo_epi16(_mm_xor_si128(e, _mm_set1_epi16(0x00FF)), AlphaPairs(p)));
    const __m128i even =
        Div255(_mm_add_epi16(_mm_mullo_epi16(EvenBytes(q), e), _mm_mullo_epi16(EvenBytes(p), f)));
    const __m128i odd = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(OddBytes(q), AlphaLane255()), e),
                                             _mm_mullo_epi16(_mm_or_si128(OddBytes(p), AlphaLane255()), f)));
    return Interleave(even, odd);
}

// Runs `block` over a row of `width` pixels, four at a time. The last one to
// three pixels go through a zeroed local block, so nothing past the row's
// last pixel is read or written. `out` may be `below` or `top`: each block is
// read in full before it is stored.
template <typename Block>
inline void ForEachBlock(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width,
                         Block block) {
    int i = 0;
    for (; i + 4 <= width; i += 4) {
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4 * i));
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + 4 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), block(q, p));
    }
    if (i < width) {
        const std::size_t bytes = static_cast<std::size_t>(width - i) * 4;
        alignas(16) std::uint8_t q_tail[16] = {};
        alignas(16) std::uint8_t p_tail[16] = {};
        std::memcpy(q_tail, top + 4 * i, bytes);
        std::memcpy(p_tail, below + 4 * i, bytes);
        const __m128i result = block(_mm_load_si128(reinterpret_cast<const __m128i*>(q_tail)),
                                     _mm_load_si128(reinterpret_cast<const __m128i*>(p_tail)));
        _mm_store_si128(reinterpret_cast<__m128i*>(q_tail), result);
        std::memcpy(out + 4 * i, q_tail, bytes);
    }
}

// The two row kernels, for a path's way of spreading the alpha.
template <__m128i (*AlphaPairs)(__m128i)>
inline void OverRowWith(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    ForEachBlock(top, below, out, width, [](__m128i q, __m128i p) { return OverBlock<AlphaPairs>(q, p); });
}

template <__m128i (*AlphaPairs)(__m128i)>
inline void PartialRowWith(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity) {
    const __m128i factor = _mm_set1_epi16(opacity);
    ForEachBlock(overlay, destination, destination, width,
                 [factor](__m128i q, __m128i p) { return PartialBlock<AlphaPairs>(q, p, factor); });
}

}  // namespace vastrel::simd

#endif
