// The YCbCr 4:2:2 integer formulas written out on their own, to check the
// library's kernels against something that shares none of their code.
#ifndef VASTREL_TESTS_YCBCR422_REFERENCE_H
#define VASTREL_TESTS_YCBCR422_REFERENCE_H

#include <algorithm>
#include <cstdint>

namespace vastrel::test {

inline int RefLuma(int b, int g, int r) { return (6423 * b + 33030 * g + 16843 * r + 1081344) >> 16; }
// Pair chroma from the summed colour of two pixels.
inline int RefPairCb(int sb, int sg, int sr) { return (28770 * sb - 19071 * sg - 9699 * sr + 16793600) >> 17; }
inline int RefPairCr(int sb, int sg, int sr) { return (28770 * sr - 24117 * sg - 4653 * sb + 16793600) >> 17; }
inline int RefLoneCb(int b, int g, int r) { return (28770 * b - 19071 * g - 9699 * r + 8396800) >> 16; }

inline int RefClamp(int fixed) { return std::clamp(fixed >> 16, 0, 255); }
inline int RefBlue(int y, int cb, int) { return RefClamp(76284 * y + 132186 * cb - 18140365); }
inline int RefGreen(int y, int cb, int cr) { return RefClamp(76284 * y - 53281 * cr - 25690 * cb + 8887730); }
inline int RefRed(int y, int, int cr) { return RefClamp(76284 * y + 104595 * cr - 14608761); }

}  // namespace vastrel::test

#endif
