// Row kernels of the two BT.601 conversions between BGRA and packed YCbCr
// 4:2:2, one table per direction and processor path. Every path's kernels give
// the generic kernels' bytes exactly, for every width.
#ifndef VASTREL_PRIMITIVES_YCBCR422_KERNELS_H
#define VASTREL_PRIMITIVES_YCBCR422_KERNELS_H

#include <cstdint>

#include "cpu_path.h"

namespace vastrel {

// Converts one row of `width` pixels (width >= 1; a width of 1 is the lone
// last pixel of an odd row). Reads exactly 4 * width bytes, writes exactly
// 2 * width bytes.
struct BgraToYCbCr422Kernels {
    void (*convert_row)(const std::uint8_t* bgra, std::uint8_t* ycbcr, int width);
};

// Converts one row of `width` pixels. Reads exactly 2 * width bytes, writes
// exactly 4 * width bytes. With an odd width the last pixel also reads the Cr
// just before its Y, so a row tail of width 1 may only start after a pair.
struct YCbCr422ToBgraKernels {
    void (*convert_row)(const std::uint8_t* ycbcr, std::uint8_t* bgra, int width, std::uint8_t alpha);
};

const BgraToYCbCr422Kernels& BgraToYCbCr422KernelsFor(CpuPath path);
const YCbCr422ToBgraKernels& YCbCr422ToBgraKernelsFor(CpuPath path);

namespace generic {
// The reference rows; the SIMD kernels finish their rows' tails with them.
void BgraRowToYCbCr422(const std::uint8_t* bgra, std::uint8_t* ycbcr, int width);
void YCbCr422RowToBgra(const std::uint8_t* ycbcr, std::uint8_t* bgra, int width, std::uint8_t alpha);
extern const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels;
extern const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels;
}  // namespace generic

namespace sse2 {
extern const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels;
extern const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels;
}  // namespace sse2

namespace ssse3 {
extern const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels;
extern const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels;
}  // namespace ssse3

namespace sse41 {
extern const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels;
extern const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels;
}  // namespace sse41

}  // namespace vastrel

#endif
