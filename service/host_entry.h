// Marks the functions that a host or the loader calls directly. 32-bit Windows
// guarantees only 4-byte stack alignment at a call, while GCC assumes 16 and
// keeps SSE values on the stack with aligned moves; these functions realign
// the stack on entry so everything below them may rely on 16.
#ifndef VASTREL_SERVICE_HOST_ENTRY_H
#define VASTREL_SERVICE_HOST_ENTRY_H

#if defined(__i386__) && (defined(__GNUC__) || defined(__clang__))
#define VASTREL_HOST_ENTRY __attribute__((force_align_arg_pointer))
#else
#define VASTREL_HOST_ENTRY
#endif

#endif
