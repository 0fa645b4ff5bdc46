// The SSE4.1 step of the compositing blocks: one byte blend joins the even
// and the odd results.
#ifndef VASTREL_PRIMITIVES_SSE41_BLEND_BLOCKS_H
#define VASTREL_PRIMITIVES_SSE41_BLEND_BLOCKS_H

#include <smmintrin.h>

#include "ssse3/blend_blocks.h"

namespace vastrel::simd {

struct Sse41Ops : Ssse3Ops {
    static __m128i Merge(__m128i even_low, __m128i odd_high) {
        return _mm_blendv_epi8(even_low, odd_high, HighBytes());
    }
};

}  // namespace vastrel::simd

#endif
