// BGRA to YCbCr 4:2:2 rows for the SSE4.1 path.
#include "../sse2/ycbcr422_rows.h"
#include "../ssse3/ycbcr422_ssse3_ops.h"

namespace vastrel::sse41 {

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422Simd<Ssse3YCbCr422Ops>};

}  // namespace vastrel::sse41
