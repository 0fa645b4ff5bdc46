// The SSE2 shuffles of the YCbCr 4:2:2 rows (see ycbcr422_rows.h): without a
// byte shuffle, pixels widen by unpacking against zero and 33030 G is weighed
// as -32506 G plus G << 16 taken straight from the pixel bytes.
#ifndef VASTREL_PRIMITIVES_X86_YCBCR422_SSE2_SHUFFLES_H
#define VASTREL_PRIMITIVES_X86_YCBCR422_SSE2_SHUFFLES_H

#include <emmintrin.h>

#include <cstdint>

#include "ycbcr422_coefficients.h"

namespace vastrel {
namespace {

struct Sse2YCbCr422Ops {
    static __m128i WidenLow(__m128i p) { return _mm_unpacklo_epi8(p, _mm_setzero_si128()); }
    static __m128i WidenHigh(__m128i p) { return _mm_unpackhi_epi8(p, _mm_setzero_si128()); }
    static __m128i LumaWeights() {
        using namespace ycbcr422;
        constexpr int kGreenLow = kYG - 65536;
        return _mm_setr_epi16(kYB, kGreenLow, kYR, 0, kYB, kGreenLow, kYR, 0);
    }
    // G << 16 of each of four pixels.
    static __m128i LumaRest(__m128i p) { return _mm_slli_epi32(_mm_and_si128(p, _mm_set1_epi32(0xFF00)), 8); }
    static __m128i PairSums(__m128i a, __m128i b) {
        const __m128 fa = _mm_castsi128_ps(a), fb = _mm_castsi128_ps(b);
        return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(2, 0, 2, 0))),
                             _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(3, 1, 3, 1))));
    }
    static __m128i ChromaInOrder(__m128i c) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 1, 2, 0)), _MM_SHUFFLE(3, 1, 2, 0));
    }
    // The high 16-bit halves of even's and odd's 32-bit lanes, interleaved.
    static __m128i HighHalves(__m128i even, __m128i odd) {
        return _mm_or_si128(_mm_srli_epi32(even, 16),
                            _mm_and_si128(odd, _mm_set1_epi32(static_cast<std::int32_t>(0xFFFF0000u))));
    }
};

}  // namespace
}  // namespace vastrel

#endif
