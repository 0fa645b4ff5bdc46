/*
 * Lays a TestImage out in GuardedMemory just large enough for its rows, paints every accessible
 * byte with PatternByte of its offset, then zeroes the rows' pixels, so afterwards only bytes
 * outside the rows follow the pattern. Pixels, SetPixels and FillRandom reach only row bytes
 * through row(), and OutsideIntact checks the pattern on everything else.
 */
#include "test_image.h"

#include <cstdlib>
#include <random>

namespace vastrel::test {

TestImage::TestImage(int width, int height, int bytes_per_pixel, int stride, GuardedMemory::Flush flush)
    : width_(width), height_(height), bytes_per_pixel_(bytes_per_pixel),
      row_bytes_(width > 0 ? width * bytes_per_pixel : 0), stride_(stride) {
    const int rows = height > 0 ? height : 0;
    const std::size_t abs_stride = static_cast<std::size_t>(stride < 0 ? -static_cast<long long>(stride) : stride);
    // The span runs from the lowest row to the end of the highest: width 3 at 2 bytes per pixel,
    // stride 11 and 2 rows give 11 + 6 = 17 bytes; a zero stride gives one row's bytes, and no
    // rows or a zero span still ask for 1 byte.
    const std::size_t span = rows == 0 ? 1 : (rows - 1) * abs_stride + static_cast<std::size_t>(row_bytes_);
    memory_ = std::make_unique<GuardedMemory>(span == 0 ? 1 : span, flush);
    // The top row sits at the low end for a positive stride, the high end for a negative one.
    top_ = memory_->data() + (stride < 0 ? (rows - 1) * abs_stride : 0);
    for (std::size_t i = 0; i < memory_->accessible_size(); ++i) memory_->accessible_begin()[i] = PatternByte(i);
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < row_bytes_; ++i) row(r)[i] = 0;
    }
}

std::vector<std::uint8_t> TestImage::Pixels() const {
    std::vector<std::uint8_t> packed;
    for (int r = 0; r < height_; ++r) packed.insert(packed.end(), row(r), row(r) + row_bytes_);
    return packed;
}

void TestImage::SetPixels(const std::vector<std::uint8_t>& packed) {
    // The packed vector must hold exactly height rows of row_bytes each; any other size aborts the
    // process.
    if (packed.size() != static_cast<std::size_t>(row_bytes_) * static_cast<std::size_t>(height_ > 0 ? height_ : 0))
        std::abort();
    for (int r = 0; r < height_; ++r) {
        for (int i = 0; i < row_bytes_; ++i) row(r)[i] = packed[static_cast<std::size_t>(r) * row_bytes_ + i];
    }
}

void TestImage::FillRandom(std::uint32_t seed) {
    std::mt19937 random(seed);
    for (int r = 0; r < height_; ++r) {
        for (int i = 0; i < row_bytes_; ++i) row(r)[i] = static_cast<std::uint8_t>(random());
    }
}

bool TestImage::OutsideIntact() const {
    const std::uint8_t* begin = memory_->accessible_begin();
    // Mark the rows' bytes once: asking every byte which row holds it would
    // cost bytes x rows on tall images.
    std::vector<bool> in_rows(memory_->accessible_size(), false);
    for (int r = 0; r < height_; ++r) {
        const std::size_t start = static_cast<std::size_t>(row(r) - begin);
        for (int i = 0; i < row_bytes_; ++i) in_rows[start + static_cast<std::size_t>(i)] = true;
    }
    for (std::size_t i = 0; i < memory_->accessible_size(); ++i) {
        if (begin[i] != PatternByte(i) && !in_rows[i]) return false;
    }
    return true;
}

}  // namespace vastrel::test
