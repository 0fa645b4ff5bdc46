/*
 * Sums padded reservations into one byte count, then serves them all from one malloc aligned to
 * 16; an overflow sticks and makes Allocate fail.
 */
#include "working_memory.h"

#include <cstdlib>
#include <limits>

namespace vastrel {
namespace {

constexpr std::size_t kAlignment = 16;
constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();

}  // namespace

std::size_t WorkingMemory::Reserve(std::size_t count, std::size_t element_size) {
    const std::size_t offset = bytes_;
    // Once overflowed, every later Reserve returns 0 without counting.
    if (overflow_ || (element_size != 0 && count > kMax / element_size)) {
        overflow_ = true;
        return 0;
    }
    const std::size_t size = count * element_size;
    // Rounds up to a multiple of 16: size 20 gets 12 bytes, size 32 none.
    const std::size_t padding = (kAlignment - size % kAlignment) % kAlignment;
    if (size > kMax - padding || bytes_ > kMax - (size + padding)) {
        overflow_ = true;
        return 0;
    }
    bytes_ += size + padding;
    return offset;
}

bool WorkingMemory::Allocate() {
    // Room to align the base as well.
    if (overflow_ || bytes_ > kMax - kAlignment) return false;
    block_ = std::malloc(bytes_ + kAlignment);
    if (block_ == nullptr) return false;
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(block_);
    // Moves up to the next 16-byte boundary, within the 16 extra bytes allocated.
    base_ = static_cast<std::uint8_t*>(block_) + (kAlignment - address % kAlignment) % kAlignment;
    return true;
}

WorkingMemory::~WorkingMemory() { std::free(block_); }

}  // namespace vastrel
