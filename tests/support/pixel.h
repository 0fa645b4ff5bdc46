// One BGRA pixel for every suite: compared with EXPECT_EQ, printed as its
// four bytes when a comparison fails.
#ifndef VASTREL_TESTS_PIXEL_H
#define VASTREL_TESTS_PIXEL_H

#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace vastrel::test {

// Blue, green, red, alpha.
struct Pixel : std::array<std::uint8_t, 4> {};

inline void PrintTo(const Pixel& p, std::ostream* os) {
    *os << "(" << +p[0] << ", " << +p[1] << ", " << +p[2] << ", " << +p[3] << ")";
}

inline Pixel LoadPixel(const std::uint8_t* bytes) {
    Pixel p;
    std::memcpy(p.data(), bytes, 4);
    return p;
}

inline void StorePixel(std::uint8_t* bytes, const Pixel& p) { std::memcpy(bytes, p.data(), 4); }

}  // namespace vastrel::test

#endif
