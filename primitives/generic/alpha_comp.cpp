#include <cstddef>
#include <cstring>

#include "blend_kernels.h"

namespace vastrel::generic {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    for (std::ptrdiff_t i = 0; i < width; ++i) {
        const std::uint8_t* q = top + 4 * i;
        const std::uint8_t* p = below + 4 * i;
        const unsigned q3 = q[3];
        const unsigned p3 = p[3];
        const unsigned rest = 255 - q3;
        // Both inputs are read in full before anything is stored: `out` may be either of them.
        std::uint8_t result[4];
        for (int c = 0; c < 3; ++c) {
            result[c] = static_cast<std::uint8_t>(q[c] * q3 / 255 + (p[c] * p3 / 255) * rest / 255);
        }
        result[3] = static_cast<std::uint8_t>(q3 + p3 * rest / 255);
        std::memcpy(out + 4 * i, result, 4);
    }
}

}  // namespace vastrel::generic
