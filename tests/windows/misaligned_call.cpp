#include "misaligned_call.h"

#include <cstdlib>

// vastrel_call_misaligned(function, this_pointer, arguments, count, offset)
// cdecl; keeps EBX, ESI, EDI and EBP for its caller.
extern "C" std::uint32_t VastrelCallMisaligned(const void* function, const void* this_pointer,
                                               const std::uint32_t* arguments, std::uint32_t count,
                                               std::uint32_t offset) __asm__("vastrel_call_misaligned");

__asm__(
    ".text\n"
    ".globl vastrel_call_misaligned\n"
    "vastrel_call_misaligned:\n"
    "    pushl %ebp\n"
    "    movl %esp, %ebp\n"
    "    pushl %ebx\n"
    "    pushl %esi\n"
    "    pushl %edi\n"
    "    movl 8(%ebp), %eax\n"    // function
    "    movl 12(%ebp), %ecx\n"   // this pointer
    "    movl 16(%ebp), %esi\n"   // arguments
    "    movl 20(%ebp), %edx\n"   // count
    "    movl 24(%ebp), %ebx\n"   // offset
    // Choose the gap below a 16-byte boundary so that, once the arguments are
    // pushed, ESP sits `offset` bytes past a boundary: gap = -(offset + 4 * count) mod 16.
    "    andl $-16, %esp\n"
    "    leal (%ebx,%edx,4), %edi\n"
    "    negl %edi\n"
    "    andl $15, %edi\n"
    "    subl %edi, %esp\n"
    "1:  testl %edx, %edx\n"
    "    jz 2f\n"
    "    decl %edx\n"
    "    pushl (%esi,%edx,4)\n"
    "    jmp 1b\n"
    "2:  calll *%eax\n"
    "    leal -12(%ebp), %esp\n"
    "    popl %edi\n"
    "    popl %esi\n"
    "    popl %ebx\n"
    "    popl %ebp\n"
    "    ret\n");

namespace vastrel::test {

std::uint32_t CallMisaligned(const void* function, const void* this_pointer,
                             std::initializer_list<std::uint32_t> arguments, int offset) {
    if (offset % 4 != 0 || offset % 16 == 0) std::abort();
    return VastrelCallMisaligned(function, this_pointer, arguments.begin(),
                                 static_cast<std::uint32_t>(arguments.size()), static_cast<std::uint32_t>(offset));
}

}  // namespace vastrel::test
