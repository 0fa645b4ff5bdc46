// Both YCbCr 4:2:2 conversions for the SSSE3 path.
#include "x86/ycbcr422_rows.h"
#include "x86/ycbcr422_ssse3_shuffles.h"

namespace vastrel::ssse3 {

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422Simd<Ssse3YCbCr422Ops>};
const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraSimd<Ssse3YCbCr422Ops>};

}  // namespace vastrel::ssse3
