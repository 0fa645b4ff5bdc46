// Both YCbCr 4:2:2 conversions for the SSSE3 path: the pmaddubsw rows, with
// halves of two registers joined without pblendw (SSE4.1).
#include <tmmintrin.h>

#include <cstdint>

#include "x86/ycbcr422_byte_weight_rows.h"
#include "ycbcr422_coefficients.h"
#include "ycbcr422_kernels.h"

namespace vastrel::ssse3 {
namespace {

struct MaskMerge {
    static __m128i HighHalfMask() { return _mm_set1_epi32(static_cast<std::int32_t>(0xFFFF0000u)); }
    // {low's low half | high's high half} in each 32-bit lane; low's high half is zero.
    static __m128i LowAndHigh(__m128i low, __m128i high) {
        return _mm_or_si128(low, _mm_and_si128(high, HighHalfMask()));
    }
    // The high halves of even's and odd's 32-bit lanes, evens first: as many
    // instructions as a mask and an or, and one constant fewer to keep in a
    // register (the 32-bit build has eight).
    static __m128i HighHalves(__m128i even, __m128i odd) {
        return _mm_packs_epi32(_mm_srai_epi32(even, 16), _mm_srai_epi32(odd, 16));
    }
    static constexpr int LaneOf(int pixel) { return pixel % 2 == 0 ? pixel / 2 : 4 + pixel / 2; }
};

}  // namespace

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422ByteWeights<MaskMerge>};
const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraByteWeights<MaskMerge>};

}  // namespace vastrel::ssse3
