// YCbCr 4:2:2 to BGRA rows for the SSE2 (and SSE3) path.
#include "ycbcr422_rows.h"
#include "ycbcr422_sse2_ops.h"

namespace vastrel::sse2 {

const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraSimd<Sse2YCbCr422Ops>};

}  // namespace vastrel::sse2
