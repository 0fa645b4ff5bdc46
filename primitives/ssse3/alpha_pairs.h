// The SSSE3 alpha broadcast: one byte shuffle instead of three operations.
#ifndef VASTREL_PRIMITIVES_SSSE3_ALPHA_PAIRS_H
#define VASTREL_PRIMITIVES_SSSE3_ALPHA_PAIRS_H

#include <tmmintrin.h>

#include "sse2/blend_blocks.h"

namespace vastrel::simd {

// Each pixel's alpha in both 16-bit lanes of its 32 bits (index -128 writes 0).
inline __m128i AlphaPairsSsse3(__m128i v) {
    const __m128i pick = _mm_setr_epi8(3, -128, 3, -128, 7, -128, 7, -128, 11, -128, 11, -128, 15, -128, 15, -128);
    return _mm_shuffle_epi8(v, pick);
}

}  // namespace vastrel::simd

#endif
