// Images decoded from fuzz input. Each one lives in guarded memory, flush
// against an inaccessible page on one side, with every byte around and between
// its rows filled with a pattern, so any stray read faults at the flush side
// and any stray write shows.
#ifndef VASTREL_FUZZ_FUZZ_IMAGE_H
#define VASTREL_FUZZ_FUZZ_IMAGE_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "guarded_memory.h"
#include "layout.h"
#include "vastrel.h"

namespace vastrel::fuzz {

class FuzzImage {
public:
    // Where the pixel pointer goes when the rows do not fit the arena: null,
    // or an inaccessible page (only for calls that must not touch the pixels).
    enum class Oversized { kNull, kInaccessible };

    FuzzImage(const Layout& layout, Oversized oversized, FuzzedDataProvider& input);

    const ImageDescriptor& descriptor() const { return descriptor_; }
    const Layout& layout() const { return layout_; }

    // Every accessible byte of the image's memory, padding included.
    std::vector<std::uint8_t> Bytes() const;
    bool Holds(const std::vector<std::uint8_t>& bytes) const;
    void Restore();
    bool Unchanged() const { return Holds(initial_); }
    // True when every byte that differs from the start lies within a row's pixels.
    bool OnlyRowsChanged() const;

private:
    Layout layout_;
    ImageDescriptor descriptor_{};
    std::unique_ptr<test::GuardedMemory> memory_;
    std::vector<std::uint8_t> initial_;
    std::vector<std::uint8_t> in_rows_;
};

}  // namespace vastrel::fuzz

#endif
