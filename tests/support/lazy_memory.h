// A large span of address space whose pages exist only once touched, for
// images whose rows lie gigabytes apart although a call reads a few of them.
#ifndef VASTREL_TESTS_LAZY_MEMORY_H
#define VASTREL_TESTS_LAZY_MEMORY_H

#include <cstddef>
#include <cstdint>

namespace vastrel::test {

class LazyMemory {
public:
    // Zero-filled; data() is null where the platform cannot reserve `size`
    // bytes (32-bit address spaces, or no such mapping on the platform).
    explicit LazyMemory(std::uint64_t size);
    ~LazyMemory();
    LazyMemory(const LazyMemory&) = delete;
    LazyMemory& operator=(const LazyMemory&) = delete;

    std::uint8_t* data() const { return data_; }
    std::uint64_t size() const { return size_; }

private:
    std::uint8_t* data_ = nullptr;
    std::uint64_t size_ = 0;
};

}  // namespace vastrel::test

#endif
