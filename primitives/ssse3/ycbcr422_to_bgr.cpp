// YCbCr 4:2:2 to BGRA rows for the SSSE3 path.
#include "../sse2/ycbcr422_rows.h"
#include "ycbcr422_ssse3_ops.h"

namespace vastrel::ssse3 {
const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraSimd<Ssse3YCbCr422Ops>};

}  // namespace vastrel::ssse3
