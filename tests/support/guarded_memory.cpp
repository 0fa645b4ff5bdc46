/*
 * Maps a span with a no-access page before and after the rounded-up usable pages, so any touch
 * outside them faults. The constructor reserves everything inaccessible, opens only the middle,
 * zeroes it, and places data_ flush against one guard.
 */
#include "guarded_memory.h"

#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vastrel::test {
namespace {

std::size_t PageSize() {
#if defined(_WIN32)
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

std::uint8_t* MapNoAccess(std::size_t size) {
#if defined(_WIN32)
    return static_cast<std::uint8_t*>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS));
#else
    void* p = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(p);
#endif
}

void MakeReadWrite(std::uint8_t* p, std::size_t size) {
#if defined(_WIN32)
    DWORD old = 0;
    if (!VirtualProtect(p, size, PAGE_READWRITE, &old)) std::abort();
#else
    if (mprotect(p, size, PROT_READ | PROT_WRITE) != 0) std::abort();
#endif
}

void Unmap(std::uint8_t* p, std::size_t size) {
#if defined(_WIN32)
    (void)size;
    VirtualFree(p, 0, MEM_RELEASE);
#else
    munmap(p, size);
#endif
}

}  // namespace

GuardedMemory::GuardedMemory(std::size_t size, Flush flush) : size_(size) {
    const std::size_t page = PageSize();
    // Rounds up to whole pages: with 4096-byte pages, 10 bytes gives 4096 and 4097 gives 8192;
    // size 0 still gets one page.
    accessible_size_ = (size + page - 1) / page * page;
    if (accessible_size_ == 0) accessible_size_ = page;
    mapping_size_ = accessible_size_ + 2 * page;
    mapping_ = MapNoAccess(mapping_size_);
    if (mapping_ == nullptr) std::abort();
    accessible_ = mapping_ + page;
    MakeReadWrite(accessible_, accessible_size_);
    std::memset(accessible_, 0, accessible_size_);
    // With kEnd and size 10, data_ is accessible_ + 4086, so byte 10 is the first byte of the rear
    // guard page.
    data_ = flush == Flush::kEnd ? accessible_ + (accessible_size_ - size) : accessible_;
}

GuardedMemory::~GuardedMemory() { Unmap(mapping_, mapping_size_); }

}  // namespace vastrel::test
