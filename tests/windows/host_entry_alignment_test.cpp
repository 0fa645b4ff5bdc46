// The functions a host calls realign the stack themselves: a host compiled for
// the 4-byte alignment that 32-bit Windows guarantees would otherwise hand
// misaligned stack slots to code that keeps SSE values there.
#include <gtest/gtest.h>

#include <cstdint>

#include "host_entry.h"
#include "misaligned_call.h"

namespace vastrel::test {
namespace {

// Where a 16-byte-aligned local lands, modulo 16, for a function that trusts
// the incoming stack and for one marked as a host entry.
std::uint32_t LocalMisalignment(volatile std::uint8_t* local) {
    // Hide the address from the optimiser, which would otherwise answer 0 from
    // the alignment it assumes.
    std::uintptr_t address = reinterpret_cast<std::uintptr_t>(local);
    __asm__ volatile("" : "+r"(address));
    return static_cast<std::uint32_t>(address % 16);
}

__attribute__((noinline)) std::uint32_t TrustingFunction() {
    alignas(16) volatile std::uint8_t local[16] = {};
    return LocalMisalignment(local);
}

__attribute__((noinline)) VASTREL_HOST_ENTRY std::uint32_t HostEntryFunction() {
    alignas(16) volatile std::uint8_t local[16] = {};
    return LocalMisalignment(local);
}

TEST(HostEntryAlignment, TrampolineReallyMisalignsTheStack) {
    // Without this the next test would prove nothing.
    for (int offset : kMisalignments) {
        EXPECT_NE(CallMisaligned(reinterpret_cast<const void*>(&TrustingFunction), nullptr, {}, offset), 0u)
            << "offset " << offset;
    }
}

TEST(HostEntryAlignment, HostEntryRealignsAnyIncomingStack) {
    for (int offset : kMisalignments) {
        EXPECT_EQ(CallMisaligned(reinterpret_cast<const void*>(&HostEntryFunction), nullptr, {}, offset), 0u)
            << "offset " << offset;
    }
}

}  // namespace
}  // namespace vastrel::test
