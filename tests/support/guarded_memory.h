// Memory with an inaccessible page on each side, so a kernel that reads or
// writes even one byte outside what it was given faults in the test.
#ifndef VASTREL_TESTS_GUARDED_MEMORY_H
#define VASTREL_TESTS_GUARDED_MEMORY_H

#include <cstddef>
#include <cstdint>

namespace vastrel::test {

class GuardedMemory {
public:
    enum class Flush { kEnd, kStart };
    // `size` usable bytes whose last byte (kEnd) or first byte (kStart) touches a guard page.
    explicit GuardedMemory(std::size_t size, Flush flush = Flush::kEnd);
    ~GuardedMemory();
    GuardedMemory(const GuardedMemory&) = delete;
    GuardedMemory& operator=(const GuardedMemory&) = delete;

    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    // Every accessible byte of the mapping, the slack beside `data()` included.
    std::uint8_t* accessible_begin() const { return accessible_; }
    std::size_t accessible_size() const { return accessible_size_; }

private:
    std::uint8_t* mapping_ = nullptr;
    std::size_t mapping_size_ = 0;
    std::uint8_t* accessible_ = nullptr;
    std::size_t accessible_size_ = 0;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace vastrel::test

#endif
