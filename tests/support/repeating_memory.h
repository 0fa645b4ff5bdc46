// A row of gigabytes that costs a few megabytes: its address range repeats one
// small block of memory over and over, except for a private tail where its
// last pixels live, and it sits between inaccessible reservations (4 GiB
// before it, a page after it). A kernel run over the whole row does all of its
// work, its last pixels can be checked, and a store that lands far outside the
// row (an offset that wrapped) faults instead of passing unseen.
#ifndef VASTREL_TESTS_REPEATING_MEMORY_H
#define VASTREL_TESTS_REPEATING_MEMORY_H

#include <cstddef>
#include <cstdint>

namespace vastrel::test {

class RepeatingMemory {
public:
    // `bytes` bytes at data(); the repeated block and the tail start out
    // filled with `fill`. data() is null where the platform cannot do this
    // (32-bit address spaces, or no shared memory mappings).
    RepeatingMemory(std::uint64_t bytes, std::uint8_t fill);
    ~RepeatingMemory();
    RepeatingMemory(const RepeatingMemory&) = delete;
    RepeatingMemory& operator=(const RepeatingMemory&) = delete;

    std::uint8_t* data() const { return data_; }
    // The last `tail_bytes()` bytes of the row are memory of their own.
    std::uint64_t tail_bytes() const { return tail_; }
    // Bytes after the row's end, up to the end of its last page: never the
    // row's, so they must keep `fill`.
    const std::uint8_t* slack() const { return data_ == nullptr ? nullptr : data_ + bytes_; }
    std::size_t slack_bytes() const { return slack_; }

private:
    std::uint8_t* reservation_ = nullptr;
    std::size_t reservation_bytes_ = 0;
    std::uint8_t* data_ = nullptr;
    std::uint64_t bytes_ = 0;
    std::uint64_t tail_ = 0;
    std::size_t slack_ = 0;
    int block_ = -1;
};

}  // namespace vastrel::test

#endif
