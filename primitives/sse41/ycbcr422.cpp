// Both YCbCr 4:2:2 conversions for the SSE4.1 path: the pmaddubsw rows, with
// pblendw joining two registers' halves in one instruction.
#include <smmintrin.h>

#include "x86/ycbcr422_byte_weight_rows.h"
#include "ycbcr422_coefficients.h"
#include "ycbcr422_kernels.h"

namespace vastrel::sse41 {
namespace {

struct BlendMerge {
    // {low's low half | high's high half} in each 32-bit lane.
    static __m128i LowAndHigh(__m128i low, __m128i high) { return _mm_blend_epi16(low, high, 0xAA); }
    // The high halves of even's and odd's 32-bit lanes, interleaved: pixels in order.
    static __m128i HighHalves(__m128i even, __m128i odd) {
        return _mm_blend_epi16(_mm_srli_epi32(even, 16), odd, 0xAA);
    }
    static constexpr int LaneOf(int pixel) { return pixel; }
};

}  // namespace

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422ByteWeights<BlendMerge>};
const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraByteWeights<BlendMerge>};

}  // namespace vastrel::sse41
