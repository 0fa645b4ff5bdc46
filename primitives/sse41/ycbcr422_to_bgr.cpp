// YCbCr 4:2:2 to BGRA rows for the SSE4.1 path.
#include "../sse2/ycbcr422_rows.h"
#include "../ssse3/ycbcr422_ssse3_ops.h"

namespace vastrel::sse41 {

const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraSimd<Ssse3YCbCr422Ops>};

}  // namespace vastrel::sse41
