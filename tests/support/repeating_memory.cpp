/*
 * On Linux, lays the row out inside one PROT_NONE reservation: a 4 GiB guard, then one memfd block
 * mapped shared at every 2 MiB step, then a private anonymous tail, then one page left
 * inaccessible. Any failing step returns with data() still null, and the destructor releases
 * whatever was set up; on other platforms nothing is mapped and data() stays null.
 */
#include "repeating_memory.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#endif

namespace vastrel::test {

#if defined(__linux__)
namespace {

constexpr std::uint64_t kBlock = 2u << 20;        // the repeated block
constexpr std::uint64_t kMinimumTail = 1u << 20;  // at least this much of the row's end is its own
constexpr std::uint64_t kGuardBefore = std::uint64_t{4} << 30;

}  // namespace

RepeatingMemory::RepeatingMemory(std::uint64_t bytes, std::uint8_t fill) {
    if (sizeof(void*) < 8 || bytes < kMinimumTail) return;
    const std::uint64_t page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    // Example: a BGRA row of 2^29 - 3 pixels is 2147483636 bytes; less 1 MiB and rounded down to
    // whole 2 MiB blocks gives 1023 blocks (2145386496 bytes), a tail of 2097140 bytes, which 4
    // KiB pages round up to 2097152, leaving 12 bytes of slack.
    const std::uint64_t repeated = (bytes - kMinimumTail) / kBlock * kBlock;
    const std::uint64_t tail_mapping = (bytes - repeated + page - 1) / page * page;
    reservation_bytes_ = static_cast<std::size_t>(kGuardBefore + repeated + tail_mapping + page);
    void* reservation = mmap(nullptr, reservation_bytes_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reservation == MAP_FAILED) return;
    reservation_ = static_cast<std::uint8_t*>(reservation);
    std::uint8_t* start = reservation_ + kGuardBefore;

    block_ = memfd_create("repeating-row", 0);
    if (block_ < 0 || ftruncate(block_, static_cast<off_t>(kBlock)) != 0) return;
    for (std::uint64_t at = 0; at < repeated; at += kBlock) {
        if (mmap(start + at, kBlock, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, block_, 0) == MAP_FAILED) return;
    }
    if (mmap(start + repeated, tail_mapping, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
        MAP_FAILED) {
        return;
    }
    // Every block maps the same file pages, so filling the first copy fills them all.
    if (repeated != 0) std::memset(start, fill, kBlock);
    std::memset(start + repeated, fill, tail_mapping);
    data_ = start;
    bytes_ = bytes;
    tail_ = bytes - repeated;
    slack_ = static_cast<std::size_t>(tail_mapping - tail_);
}

RepeatingMemory::~RepeatingMemory() {
    if (reservation_ != nullptr) munmap(reservation_, reservation_bytes_);
    if (block_ >= 0) close(block_);
}
#else
RepeatingMemory::RepeatingMemory(std::uint64_t, std::uint8_t) {}
RepeatingMemory::~RepeatingMemory() = default;
#endif

}  // namespace vastrel::test
