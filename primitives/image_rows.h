// Row addressing shared by every primitive and loop (never by the path
// folders' kernels).
#ifndef VASTREL_PRIMITIVES_IMAGE_ROWS_H
#define VASTREL_PRIMITIVES_IMAGE_ROWS_H

#include <cstddef>
#include <cstdint>

namespace vastrel {

// Row `row` of an image whose top row is at `top`: the product is taken
// pointer-wide, so a stride of any sign, and a row far down, never overflow
// an int on the way.
template <typename Byte>
Byte* RowAt(Byte* top, int row, int stride) {
    return top + static_cast<std::ptrdiff_t>(row) * stride;
}

// The bytes of a row of `width` pixels of `bytes_per_pixel` bytes each,
// counted in 64 bits so that no width wraps it on a 32-bit build.
inline std::uint64_t RowBytes(int width, int bytes_per_pixel) {
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bytes_per_pixel);
}

// Whether the byte ranges [a, a + a_bytes) and [b, b + b_bytes) share a byte.
// The vector kernels load several pixels before they store any, while the
// generic kernels go pixel by pixel; where an input row shares bytes with the
// row being written, only the generic order gives the generic bytes.
inline bool RowsShareBytes(const void* a, std::uint64_t a_bytes, const void* b, std::uint64_t b_bytes) {
    const std::uint64_t x = reinterpret_cast<std::uintptr_t>(a);
    const std::uint64_t y = reinterpret_cast<std::uintptr_t>(b);
    return x < y + b_bytes && y < x + a_bytes;
}

// The same, except that a row exactly on top of the other is fine: a kernel
// that reads each pixel before it writes that pixel gives the same bytes in
// place.
inline bool RowsShareBytesAtOffset(const void* a, const void* b, std::uint64_t bytes) {
    return a != b && RowsShareBytes(a, bytes, b, bytes);
}

}  // namespace vastrel

#endif
