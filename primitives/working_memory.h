// One block of working memory carved into arrays, with every byte count
// checked for overflow so that an absurd size fails to allocate instead of
// wrapping into a small block (32-bit builds included).
#ifndef VASTREL_PRIMITIVES_WORKING_MEMORY_H
#define VASTREL_PRIMITIVES_WORKING_MEMORY_H

#include <cstddef>
#include <cstdint>

namespace vastrel {

class WorkingMemory {
public:
    // Reserves `count` elements of `element_size` bytes at a 16-byte aligned
    // offset and returns that offset; an overflow makes Allocate() fail.
    std::size_t Reserve(std::size_t count, std::size_t element_size);
    // Allocates everything reserved, without throwing; false when the memory
    // cannot be had.
    bool Allocate();

    template <typename T>
    T* At(std::size_t offset) const {
        return reinterpret_cast<T*>(base_ + offset);
    }

    WorkingMemory() = default;
    ~WorkingMemory();
    WorkingMemory(const WorkingMemory&) = delete;
    WorkingMemory& operator=(const WorkingMemory&) = delete;

private:
    std::size_t bytes_ = 0;
    bool overflow_ = false;
    void* block_ = nullptr;
    std::uint8_t* base_ = nullptr;
};

}  // namespace vastrel

#endif
