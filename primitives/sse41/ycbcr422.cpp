// Both YCbCr 4:2:2 conversions for the SSE4.1 path: pblendw gathers the
// channels' high halves in one instruction instead of a mask and an or.
#include <smmintrin.h>

#include "x86/ycbcr422_rows.h"
#include "x86/ycbcr422_ssse3_shuffles.h"

namespace vastrel::sse41 {
namespace {

struct Sse41YCbCr422Ops : Ssse3YCbCr422Ops {
    static __m128i HighHalves(__m128i even, __m128i odd) {
        return _mm_blend_epi16(_mm_srli_epi32(even, 16), odd, 0xAA);
    }
};

}  // namespace

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422Simd<Ssse3YCbCr422Ops>};
const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraSimd<Sse41YCbCr422Ops>};

}  // namespace vastrel::sse41
