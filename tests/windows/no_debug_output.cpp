// GoogleTest copies every failure and skip message to OutputDebugStringA.
// Under Wine on an emulated processor, the exception through which Windows
// hands that text to a debugger kills the process, so a failing test would
// take the whole run with it. Tests define the import slot themselves and
// point it at a function that drops the text; the linker then takes this
// definition instead of kernel32's. The library itself is never changed.
#include <windows.h>

namespace {

void WINAPI DropDebugString(LPCSTR) {}

}  // namespace

extern "C" {
// The decorated name of the import slot that code compiled against
// <windows.h> calls through for a stdcall function with 4 bytes of arguments.
extern void(WINAPI* const vastrel_output_debug_string_slot)(LPCSTR) __asm__("__imp__OutputDebugStringA@4");
void(WINAPI* const vastrel_output_debug_string_slot)(LPCSTR) = &DropDebugString;
}
