// The only code that asks the processor what it is.
#include <cstring>

#include "cpu_path.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace vastrel {
namespace {

#if defined(__i386__)
// CPUID exists when the ID bit (21) of EFLAGS can be toggled.
bool HasCpuidInstruction() {
    // Saves EFLAGS, writes it back with the ID bit flipped, reads it again, then restores the
    // saved value.
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    __asm__ volatile(
        "pushfl\n\t"
        "popl %0\n\t"
        "movl %0, %1\n\t"
        "xorl $0x200000, %1\n\t"
        "pushl %1\n\t"
        "popfl\n\t"
        "pushfl\n\t"
        "popl %1\n\t"
        "pushl %0\n\t"
        "popfl\n\t"
        : "=&r"(before), "=&r"(after)
        :
        : "cc");
    // The bit differs only where the processor lets it be toggled.
    return ((before ^ after) & 0x200000u) != 0;
}
#elif defined(__x86_64__)
// Every x86-64 processor has CPUID.
bool HasCpuidInstruction() { return true; }
#endif

}  // namespace

CpuFeatures ProbeCpuFeatures() {
    // Value-initialized, so without CPUID, or off x86, the vendor and both flag words stay zero.
    CpuFeatures features{};
#if defined(__i386__) || defined(__x86_64__)
    if (!HasCpuidInstruction()) return features;
    features.has_cpuid = true;
    unsigned max_leaf = 0, ebx = 0, ecx = 0, edx = 0;
    // Leaf 0 gives the highest leaf in eax and the vendor in ebx, edx, ecx, in that order.
    __cpuid(0, max_leaf, ebx, ecx, edx);
    std::memcpy(features.vendor + 0, &ebx, 4);
    std::memcpy(features.vendor + 4, &edx, 4);
    std::memcpy(features.vendor + 8, &ecx, 4);
    // When leaf 1 is absent the flags stay zero, so the generic path is selected.
    if (max_leaf >= 1) {
        unsigned eax = 0;
        __cpuid(1, eax, ebx, ecx, edx);
        features.leaf1_ecx = ecx;
        features.leaf1_edx = edx;
    }
#endif
    return features;
}

}  // namespace vastrel
