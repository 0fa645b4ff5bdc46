// Four BGRA pixels at a time in 16-bit lanes: the compositing blocks shared by
// the SSE2, SSSE3 and SSE4.1 kernels (included only by files built with at
// least SSE2). Everything here is internal to the object that includes it.
//
// A 16-byte block is split into its even bytes (channels 0 and 2 of each
// pixel) and its odd bytes (channels 1 and 3) with masks and shifts, so no
// unpacking shuffles are needed; the halves come back together as the even
// results in the low bytes and the odd results in the high bytes of the lanes.
//
// Exact forms of floor division by 255 (checked for every operand):
//   floor(n / 255) = (n * 0x8081) >> 23 for every 16-bit n: a multiply-high
//     and a shift, for a sum of products;
//   floor(x * y / 255) = mulhi(256x + 1, 257y) >> 8
//                      = mulhi(257x, 256y + 1) >> 8 for bytes x and y: one
//     multiply-high for a product of two bytes, one factor in the high byte
//     of its lane over a low byte of 1, the other in both bytes of its lane;
//     the result is the high byte of the product, over a low byte that does
//     not count.
//
// The path-specific steps come in as an "ops" type: Merge (even results in the
// low bytes, odd ones in the high bytes), OpacityFactor and Weights (the
// effective overlay alpha e and the destination weight f, in every lane).
#ifndef VASTREL_PRIMITIVES_X86_BLEND_BLOCKS_H
#define VASTREL_PRIMITIVES_X86_BLEND_BLOCKS_H

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace vastrel::simd {
// Internal to each object: every path compiles its own copy with its own
// instruction set, and none may stand in for another path's.
namespace {

inline __m128i Div255Scaled(__m128i n) {  // 128 floor(n / 255) plus less than 128
    return _mm_mulhi_epu16(n, _mm_set1_epi16(static_cast<short>(0x8081)));
}
inline __m128i Div255(__m128i n) { return _mm_srli_epi16(Div255Scaled(n), 7); }

inline __m128i HighBytes() { return _mm_set1_epi16(static_cast<short>(0xFF00)); }
inline __m128i Opaque() { return _mm_set1_epi32(static_cast<int>(0xFF000000u)); }
inline __m128i EvenBytes(__m128i v) { return _mm_and_si128(v, _mm_set1_epi16(0x00FF)); }
inline __m128i OddBytes(__m128i v) { return _mm_srli_epi16(v, 8); }

// 256x + 1 for the even and the odd bytes x.
inline __m128i EvenBytesHigh(__m128i v) { return _mm_or_si128(_mm_slli_epi16(v, 8), _mm_set1_epi16(1)); }
inline __m128i OddBytesHigh(__m128i v) { return _mm_or_si128(_mm_and_si128(v, HighBytes()), _mm_set1_epi16(1)); }

// Each pixel's alpha in both 16-bit lanes of its 32 bits.
inline __m128i AlphaPairsSse2(__m128i v) {
    const __m128i alpha = _mm_srli_epi32(v, 24);
    return _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
}

// Each pixel's alpha in all four of its bytes (257a in both lanes).
inline __m128i AlphaBytesSse2(__m128i v) {
    const __m128i top = _mm_and_si128(v, Opaque());
    const __m128i upper = _mm_or_si128(top, _mm_srli_epi32(top, 8));
    return _mm_or_si128(upper, _mm_srli_epi32(upper, 16));
}

struct Weights {
    __m128i e, f;
};

struct Sse2Ops {
    static __m128i Merge(__m128i even_low, __m128i odd_high) {
        return _mm_or_si128(even_low, _mm_and_si128(odd_high, HighBytes()));
    }
    static __m128i OpacityFactor(std::uint8_t opacity) { return _mm_set1_epi16(opacity); }
    // e = floor(q3*a/255), f = floor((255-e)*p3/255).
    static Weights WeightsOf(__m128i q, __m128i p, __m128i opacity) {
        const __m128i e = Div255(_mm_mullo_epi16(AlphaPairsSse2(q), opacity));
        const __m128i f = Div255(_mm_mullo_epi16(_mm_xor_si128(e, _mm_set1_epi16(0x00FF)), AlphaPairsSse2(p)));
        return {e, f};
    }
};

// q over p at full opacity:
//   colour  floor(qc*q3/255) + floor(floor(pc*p3/255) * (255-q3) / 255)
//   alpha   q3 + floor(p3 * (255-q3) / 255)
// The alpha byte of each pixel is taken as 255 for its first factors, so the
// alpha lane computes q3 and p3 there. Both terms are summed byte-wise in the
// high bytes, where the low bytes cannot carry into them.
template <typename Ops>
inline __m128i OverBlockSse2(__m128i q, __m128i p) {
    const __m128i qa = AlphaBytesSse2(q);                            // 257 q3
    const __m128i pa = AlphaBytesSse2(p);                            // 257 p3
    const __m128i rest = _mm_xor_si128(qa, _mm_set1_epi32(-1));      // 257 (255 - q3)
    const __m128i q_data = _mm_or_si128(q, Opaque());
    const __m128i p_data = _mm_or_si128(p, Opaque());
    const __m128i ones = _mm_set1_epi16(1);
    // floor(pc*p3/255) re-based as 256m + 1.
    const __m128i below_even = _mm_or_si128(_mm_and_si128(_mm_mulhi_epu16(EvenBytesHigh(p), pa), HighBytes()), ones);
    const __m128i below_odd = _mm_or_si128(_mm_and_si128(_mm_mulhi_epu16(OddBytesHigh(p_data), pa), HighBytes()), ones);
    const __m128i even = _mm_add_epi8(_mm_mulhi_epu16(EvenBytesHigh(q), qa), _mm_mulhi_epu16(below_even, rest));
    const __m128i odd = _mm_add_epi8(_mm_mulhi_epu16(OddBytesHigh(q_data), qa), _mm_mulhi_epu16(below_odd, rest));
    return Ops::Merge(_mm_srli_epi16(even, 8), odd);
}

// q over p with q's alpha scaled by the opacity:
//   colour floor((qc*e + pc*f)/255), alpha e + f.
// The alpha byte is taken as 255 in both, which turns the colour formula
// into e + f there. Every sum of products fits 16 bits (at most 255 * 255).
template <typename Ops>
inline __m128i PartialBlock(__m128i q, __m128i p, __m128i opacity) {
    const Weights w = Ops::WeightsOf(q, p, opacity);
    const __m128i q_data = _mm_or_si128(q, Opaque());
    const __m128i p_data = _mm_or_si128(p, Opaque());
    const __m128i even =
        Div255(_mm_add_epi16(_mm_mullo_epi16(EvenBytes(q), w.e), _mm_mullo_epi16(EvenBytes(p), w.f)));
    const __m128i odd =
        Div255Scaled(_mm_add_epi16(_mm_mullo_epi16(OddBytes(q_data), w.e), _mm_mullo_epi16(OddBytes(p_data), w.f)));
    return Ops::Merge(even, _mm_slli_epi16(odd, 1));
}

// Runs `block` over a row of `width` pixels, four at a time. The last one to
// three pixels go through a zeroed local block, so nothing past the row's
// last pixel is read or written. `out` may be `below` or `top`: each block is
// read in full before it is stored.
template <typename Block>
inline void ForEachBlock(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width,
                         Block block) {
    std::ptrdiff_t i = 0;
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

template <typename Ops>
inline void PartialRowWith(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity) {
    const __m128i factor = Ops::OpacityFactor(opacity);
    ForEachBlock(overlay, destination, destination, width,
                 [factor](__m128i q, __m128i p) { return PartialBlock<Ops>(q, p, factor); });
}

}  // namespace
}  // namespace vastrel::simd

#endif
