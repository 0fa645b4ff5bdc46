// The SSE4.1 step of the compositing blocks: one byte blend joins the even
// and the odd results.
#ifndef VASTREL_PRIMITIVES_SSE41_BLEND_BLOCKS_H
#define VASTREL_PRIMITIVES_SSE41_BLEND_BLOCKS_H

#include <smmintrin.h>

#include "ssse3/blend_blocks.h"

namespace vastrel::simd {
// Internal to each object: every path compiles its own copy with its own
// instruction set, and none may stand in for another path's.
namespace {

struct Sse41Ops : Ssse3Ops {
    static __m128i Merge(__m128i even_low, __m128i odd_high) {
        return _mm_blendv_epi8(even_low, odd_high, HighBytes());
    }
};

}  // namespace
}  // namespace vastrel::simd

#endif
