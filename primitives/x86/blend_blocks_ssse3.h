// The SSSE3 steps of the compositing blocks: byte shuffles place each factor
// in one instruction where SSE2 needs three to five.
#ifndef VASTREL_PRIMITIVES_X86_BLEND_BLOCKS_SSSE3_H
#define VASTREL_PRIMITIVES_X86_BLEND_BLOCKS_SSSE3_H

#include <tmmintrin.h>

#include "x86/blend_blocks.h"

namespace vastrel::simd {
// Internal to each object: every path compiles its own copy with its own
// instruction set, and none may stand in for another path's.
namespace {

inline __m128i DupEven() { return _mm_setr_epi8(0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14); }
inline __m128i DupOdd() { return _mm_setr_epi8(1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15); }
inline __m128i AlphaBytesSsse3(__m128i v) {
    return _mm_shuffle_epi8(v, _mm_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15));
}
// 256a + 1 in both lanes of each pixel (index -128 writes 0).
inline __m128i AlphaHighSsse3(__m128i v) {
    const __m128i pick = _mm_setr_epi8(-128, 3, -128, 3, -128, 7, -128, 7, -128, 11, -128, 11, -128, 15, -128, 15);
    return _mm_or_si128(_mm_shuffle_epi8(v, pick), _mm_set1_epi16(1));
}

struct Ssse3Ops : Sse2Ops {
    static __m128i OpacityFactor(std::uint8_t opacity) { return _mm_set1_epi16(static_cast<short>(256 * opacity + 1)); }
    // e from the high byte of mulhi(257 q3, 256a + 1); 256 (255 - e) + 1 from
    // that same high byte for f.
    static Weights WeightsOf(__m128i q, __m128i p, __m128i opacity) {
        const __m128i e_high = _mm_mulhi_epu16(AlphaBytesSsse3(q), opacity);
        const __m128i rest = _mm_xor_si128(_mm_and_si128(e_high, HighBytes()), _mm_set1_epi16(static_cast<short>(0xFF01)));
        const __m128i f_high = _mm_mulhi_epu16(rest, AlphaBytesSsse3(p));
        return {_mm_srli_epi16(e_high, 8), _mm_srli_epi16(f_high, 8)};
    }
};

// The over block with every product as mulhi(257x, 256y + 1) >> 8: the
// channel x duplicated into both bytes of its lane by one shuffle, the alpha
// y shuffled into the high byte over a low byte of 1.
template <typename Ops>
inline __m128i OverBlockSsse3(__m128i q, __m128i p) {
    const __m128i q_data = _mm_or_si128(q, Opaque());
    const __m128i p_data = _mm_or_si128(p, Opaque());
    const __m128i q_factor = AlphaHighSsse3(q);                              // 256 q3 + 1
    const __m128i p_factor = AlphaHighSsse3(p);                              // 256 p3 + 1
    const __m128i rest_factor = _mm_xor_si128(q_factor, HighBytes());        // 256 (255 - q3) + 1
    // floor(pc*p3/255) from the high byte, duplicated into both bytes.
    const __m128i below_even =
        _mm_shuffle_epi8(_mm_mulhi_epu16(_mm_shuffle_epi8(p_data, DupEven()), p_factor), DupOdd());
    const __m128i below_odd =
        _mm_shuffle_epi8(_mm_mulhi_epu16(_mm_shuffle_epi8(p_data, DupOdd()), p_factor), DupOdd());
    const __m128i even = _mm_add_epi8(_mm_mulhi_epu16(_mm_shuffle_epi8(q_data, DupEven()), q_factor),
                                      _mm_mulhi_epu16(below_even, rest_factor));
    const __m128i odd = _mm_add_epi8(_mm_mulhi_epu16(_mm_shuffle_epi8(q_data, DupOdd()), q_factor),
                                     _mm_mulhi_epu16(below_odd, rest_factor));
    return Ops::Merge(_mm_srli_epi16(even, 8), odd);
}

}  // namespace
}  // namespace vastrel::simd

#endif
