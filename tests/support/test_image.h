// An image for tests: rows at any stride (negative and zero included) inside
// guarded memory, every byte outside the rows' pixels filled with a pattern so
// a stray write shows.
#ifndef VASTREL_TESTS_TEST_IMAGE_H
#define VASTREL_TESTS_TEST_IMAGE_H

#include <cstdint>
#include <memory>
#include <vector>

#include "guarded_memory.h"
#include "vastrel.h"

namespace vastrel::test {

class TestImage {
public:
    // `stride` is used as given: any sign, zero, or smaller than a row.
    // Rows end flush against a guard page (kEnd) or start right after one (kStart).
    TestImage(int width, int height, int bytes_per_pixel, int stride,
              GuardedMemory::Flush flush = GuardedMemory::Flush::kEnd);

    ImageDescriptor descriptor() const { return {width_, height_, top_, stride_}; }
    int width() const { return width_; }
    int height() const { return height_; }
    int row_bytes() const { return row_bytes_; }
    std::uint8_t* row(int r) const { return top_ + static_cast<std::ptrdiff_t>(r) * stride_; }
    std::uint8_t* pixel(int x, int y) const { return row(y) + x * bytes_per_pixel_; }

    // Row contents, top row first, without padding.
    std::vector<std::uint8_t> Pixels() const;
    void SetPixels(const std::vector<std::uint8_t>& packed);
    void FillRandom(std::uint32_t seed);
    // True when no byte outside the rows' pixels has changed.
    bool OutsideIntact() const;

private:
    int width_;
    int height_;
    int bytes_per_pixel_;
    int row_bytes_;
    int stride_;
    std::unique_ptr<GuardedMemory> memory_;
    std::uint8_t* top_ = nullptr;
};

inline std::uint8_t PatternByte(std::size_t offset) { return static_cast<std::uint8_t>(0xA5 ^ (offset * 7)); }

}  // namespace vastrel::test

#endif
