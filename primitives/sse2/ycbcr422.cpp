// Both YCbCr 4:2:2 conversions for the SSE2 (and SSE3) path.
#include "x86/ycbcr422_rows.h"
#include "x86/ycbcr422_sse2_shuffles.h"

namespace vastrel::sse2 {

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422Simd<Sse2YCbCr422Ops>};
const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraSimd<Sse2YCbCr422Ops>};

}  // namespace vastrel::sse2
