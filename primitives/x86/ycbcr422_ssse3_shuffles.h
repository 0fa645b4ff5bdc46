// The byte-shuffle operations of the YCbCr 4:2:2 rows (see
// ycbcr422_rows.h), for the SSSE3 and SSE4.1 paths: pshufb widens a
// pixel to B, G, R, G so 33030 G is weighed as 263 G + 32767 G in one
// pmaddwd, and reorders 16-bit lanes in one instruction. Lane
// pairs are still summed with SSE2 shuffles: phaddd measured slower.
#ifndef VASTREL_PRIMITIVES_X86_YCBCR422_SSSE3_SHUFFLES_H
#define VASTREL_PRIMITIVES_X86_YCBCR422_SSSE3_SHUFFLES_H

#include <tmmintrin.h>

#include "x86/ycbcr422_sse2_shuffles.h"
#include "ycbcr422_coefficients.h"

namespace vastrel {
namespace {

struct Ssse3YCbCr422Ops : Sse2YCbCr422Ops {
    static __m128i WidenLow(__m128i p) {
        return _mm_shuffle_epi8(p, _mm_setr_epi8(0, -1, 1, -1, 2, -1, 1, -1, 4, -1, 5, -1, 6, -1, 5, -1));
    }
    static __m128i WidenHigh(__m128i p) {
        return _mm_shuffle_epi8(p, _mm_setr_epi8(8, -1, 9, -1, 10, -1, 9, -1, 12, -1, 13, -1, 14, -1, 13, -1));
    }
    static __m128i LumaWeights() {
        using namespace ycbcr422;
        constexpr int kGreenHigh = 32767, kGreenLow = kYG - kGreenHigh;
        return _mm_setr_epi16(kYB, kGreenLow, kYR, kGreenHigh, kYB, kGreenLow, kYR, kGreenHigh);
    }
    static __m128i LumaRest(__m128i) { return _mm_setzero_si128(); }
    static __m128i ChromaInOrder(__m128i c) {
        return _mm_shuffle_epi8(c, _mm_setr_epi8(0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15));
    }
};

}  // namespace
}  // namespace vastrel

#endif
