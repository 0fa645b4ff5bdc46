/*
 * Builds a fuzz image from its layout and the input. The image lives in pattern-filled guarded
 * memory, with pixel rows from PixelSource written at the stride. It also keeps a per-byte map of
 * which bytes lie in rows and a snapshot of the starting bytes. An image whose pointer is null or
 * names an inaccessible page gets neither map nor snapshot: Bytes is then empty, Holds accepts
 * only an empty vector, Unchanged is true and Restore does nothing. CheckImageCall uses the
 * snapshot and the map to tell allowed writes from stray ones.
 */
#include "fuzz_image.h"

#include <cstring>

#include "test_image.h"

namespace vastrel::fuzz {
namespace {

// Pixel values: plain noise misses the arithmetic's ends, so some images hold
// only 0, 255 and a few values between, or one value throughout.
class PixelSource {
public:
    // The OR with 1 keeps the xorshift state non-zero; a zero state would stay zero and give the
    // same value forever.
    explicit PixelSource(FuzzedDataProvider& input)
        : style_(input.ConsumeIntegralInRange(0, 2)), state_(input.ConsumeIntegral<std::uint32_t>() | 1u),
          constant_(static_cast<std::uint8_t>(state_ >> 3)) {}
    std::uint8_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        switch (style_) {
            case 0: return static_cast<std::uint8_t>(state_ >> 11);
            case 1: {
                // Of the four picks, 0 gives 0, 1 gives 255, and the other two give a byte taken
                // from higher state bits.
                const std::uint32_t pick = (state_ >> 8) % 4;
                return pick == 0 ? 0 : pick == 1 ? 255 : static_cast<std::uint8_t>(state_ >> 20);
            }
            default: return constant_;
        }
    }

private:
    int style_;
    std::uint32_t state_;
    std::uint8_t constant_;
};

}  // namespace

FuzzImage::FuzzImage(const Layout& layout, Oversized oversized, FuzzedDataProvider& input) : layout_(layout) {
    descriptor_ = {layout.width, layout.height, nullptr, layout.stride};
    PixelSource pixels(input);
    const bool real = !layout.null_pixels && layout.FitsArena();
    if (!real) {
        if (layout.null_pixels || oversized == Oversized::kNull) return;
        // One page of slack, then the guard page that the pointer names.
        memory_ = std::make_unique<test::GuardedMemory>(1, test::GuardedMemory::Flush::kEnd);
        descriptor_.pixels = memory_->data() + 1;
        return;
    }
    const std::uint64_t span = layout.Span();
    // Images without pixels still get a little memory, to show that nothing writes it.
    memory_ = std::make_unique<test::GuardedMemory>(span == 0 ? 64 : static_cast<std::size_t>(span), layout.flush);
    std::uint8_t* begin = memory_->accessible_begin();
    const std::size_t size = memory_->accessible_size();
    for (std::size_t i = 0; i < size; ++i) begin[i] = test::PatternByte(i);
    in_rows_.assign(size, 0);
    std::uint8_t* lowest = memory_->data();
    if (!layout.HasPixels()) {
        descriptor_.pixels = lowest;
    } else {
        const std::int64_t step = layout.stride;
        const std::int64_t rows = layout.height;
        // A negative stride puts the top row highest. For height 3 and stride -48, top is lowest +
        // 96 and the rows follow at 48 and 0, so every row stays within the span.
        std::uint8_t* top = lowest + (step < 0 ? (rows - 1) * -step : 0);
        descriptor_.pixels = top;
        const std::int64_t row_bytes = std::int64_t{layout.width} * layout.bytes_per_pixel;
        // Rows are written from the top, so where rows overlap the lower one wins.
        for (std::int64_t r = 0; r < rows; ++r) {
            std::uint8_t* row = top + r * step;
            // Offsets count from the accessible start, the same origin that Bytes and the row map
            // use.
            const std::size_t offset = static_cast<std::size_t>(row - begin);
            for (std::int64_t i = 0; i < row_bytes; ++i) {
                row[i] = pixels.Next();
                in_rows_[offset + static_cast<std::size_t>(i)] = 1;
            }
        }
    }
    // The snapshot is taken after the rows are written, so it holds the pixels and the pattern
    // alike.
    initial_ = Bytes();
}

std::vector<std::uint8_t> FuzzImage::Bytes() const {
    if (memory_ == nullptr || in_rows_.empty()) return {};
    return {memory_->accessible_begin(), memory_->accessible_begin() + memory_->accessible_size()};
}

bool FuzzImage::Holds(const std::vector<std::uint8_t>& bytes) const {
    if (memory_ == nullptr || in_rows_.empty()) return bytes.empty();
    return bytes.size() == memory_->accessible_size() &&
           std::memcmp(memory_->accessible_begin(), bytes.data(), bytes.size()) == 0;
}

void FuzzImage::Restore() {
    if (!initial_.empty()) std::memcpy(memory_->accessible_begin(), initial_.data(), initial_.size());
}

bool FuzzImage::OnlyRowsChanged() const {
    if (initial_.empty()) return true;
    const std::uint8_t* now = memory_->accessible_begin();
    for (std::size_t i = 0; i < initial_.size(); ++i) {
        // A differing byte is allowed only where the map marks it as part of a row.
        if (now[i] != initial_[i] && in_rows_[i] == 0) return false;
    }
    return true;
}

}  // namespace vastrel::fuzz
