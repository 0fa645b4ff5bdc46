/*
 * Reserves zero-filled address space without committing memory, on 64-bit non-Windows builds only;
 * on failure data_ stays null.
 */
#include "lazy_memory.h"

#if !defined(_WIN32)
#include <sys/mman.h>
#endif

namespace vastrel::test {

LazyMemory::LazyMemory(std::uint64_t size) {
#if !defined(_WIN32)
    // Also bails out for size 0 or pointers under 8 bytes, as the cast would truncate.
    if (sizeof(void*) < 8 || size == 0) return;
    void* p = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return;
    data_ = static_cast<std::uint8_t*>(p);
    size_ = size;
#else
    (void)size;
#endif
}

LazyMemory::~LazyMemory() {
#if !defined(_WIN32)
    if (data_ != nullptr) munmap(data_, static_cast<std::size_t>(size_));
#endif
}

}  // namespace vastrel::test
