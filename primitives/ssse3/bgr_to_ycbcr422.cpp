// BGRA to YCbCr 4:2:2 rows for the SSSE3 path.
#include "../sse2/ycbcr422_rows.h"
#include "ycbcr422_ssse3_ops.h"

namespace vastrel::ssse3 {
const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422Simd<Ssse3YCbCr422Ops>};

}  // namespace vastrel::ssse3
