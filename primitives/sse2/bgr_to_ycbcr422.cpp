// BGRA to YCbCr 4:2:2 rows for the SSE2 (and SSE3) path.
#include "ycbcr422_rows.h"
#include "ycbcr422_sse2_ops.h"

namespace vastrel::sse2 {

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422Simd<Sse2YCbCr422Ops>};

}  // namespace vastrel::sse2
