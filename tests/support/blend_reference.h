// The two compositing formulas evaluated directly, one pixel at a time, as
// the reference every kernel and every operation is held to.
#ifndef VASTREL_TESTS_BLEND_REFERENCE_H
#define VASTREL_TESTS_BLEND_REFERENCE_H

#include <cstdint>

#include "pixel.h"

namespace vastrel::test {

// Overlay q over destination p at full opacity.
inline Pixel OverReference(const Pixel& q, const Pixel& p) {
    const unsigned q3 = q[3], p3 = p[3];
    Pixel out{};
    for (int c = 0; c < 3; ++c) {
        const unsigned below = p[c] * p3 / 255;
        out[c] = static_cast<std::uint8_t>(q[c] * q3 / 255 + below * (255 - q3) / 255);
    }
    out[3] = static_cast<std::uint8_t>(q3 + p3 * (255 - q3) / 255);
    return out;
}

// Overlay q over destination p with q's alpha scaled by opacity a.
inline Pixel PartialReference(const Pixel& q, const Pixel& p, unsigned a) {
    const unsigned e = q[3] * a / 255;
    const unsigned f = (255 - e) * p[3] / 255;
    Pixel out{};
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((q[c] * e + p[c] * f) / 255);
    out[3] = static_cast<std::uint8_t>(e + f);
    return out;
}

// What the operation does at an opacity: the full-opacity formula at 255,
// the scaled one below.
inline Pixel BlendReference(const Pixel& q, const Pixel& p, unsigned opacity) {
    return opacity == 255 ? OverReference(q, p) : PartialReference(q, p, opacity);
}

}  // namespace vastrel::test

#endif
