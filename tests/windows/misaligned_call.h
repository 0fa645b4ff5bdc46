// Calls a function the way a host whose compiler keeps only the 4-byte stack
// alignment of 32-bit Windows may: with the stack pointer 4, 8 or 12 bytes
// past a 16-byte boundary at the call.
#ifndef VASTREL_TESTS_WINDOWS_MISALIGNED_CALL_H
#define VASTREL_TESTS_WINDOWS_MISALIGNED_CALL_H

#include <cstdint>
#include <initializer_list>

namespace vastrel::test {

// Calls `function` with the 32-bit `arguments` on the stack, first argument
// lowest, `this_pointer` in ECX (for member functions, which pass `this`
// there), and the stack pointer at the call `offset` bytes (4, 8 or 12) past
// a 16-byte boundary. Works for caller- and callee-cleaned functions alike and
// returns what the function leaves in EAX.
std::uint32_t CallMisaligned(const void* function, const void* this_pointer,
                             std::initializer_list<std::uint32_t> arguments, int offset);

constexpr int kMisalignments[] = {4, 8, 12};

// 32-bit argument slots for pointers and small integers.
inline std::uint32_t Slot(const void* p) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p)); }
inline std::uint32_t Slot(std::uint32_t v) { return v; }

}  // namespace vastrel::test

#endif
