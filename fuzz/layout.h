// Image layouts decoded from fuzz input: sizes and strides of any sign,
// biased to the small and the extreme, bounded only where real memory must
// hold the rows.
#ifndef VASTREL_FUZZ_LAYOUT_H
#define VASTREL_FUZZ_LAYOUT_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "guarded_memory.h"

namespace vastrel::fuzz {

// Largest span of rows a fuzz image may occupy, and most pixel bytes it may
// hold: rows may overlap (a stride of 0 repeats one row), so both count.
constexpr std::uint64_t kArenaBytes = 1u << 18;
constexpr std::uint64_t kPixelBytes = 1u << 18;

struct Layout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t stride = 0;
    int bytes_per_pixel = 4;
    bool null_pixels = false;
    test::GuardedMemory::Flush flush = test::GuardedMemory::Flush::kEnd;

    bool HasPixels() const { return width > 0 && height > 0; }
    // Bytes from the lowest to the highest byte of the rows; 0 without pixels.
    std::uint64_t Span() const;
    // Bytes in all rows, counted once per row.
    std::uint64_t PixelBytes() const;
    // Whether real memory can hold the rows (or there are none to hold).
    bool FitsArena() const { return Span() <= kArenaBytes && PixelBytes() <= kPixelBytes; }
};

// Any sizes and strides, biased to the small and the extreme. With `same_size`,
// the width and height are that layout's and only the rest is decoded.
Layout DecodeLayout(FuzzedDataProvider& input, int bytes_per_pixel, const Layout* same_size = nullptr);

}  // namespace vastrel::fuzz

#endif
