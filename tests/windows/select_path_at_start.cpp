// The unit tests link the library's objects into an executable, where the
// loader never calls DllMain; call it the way the loader would, before main,
// so the processor path is chosen exactly as in a loaded Vastrel.dll.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace {

const BOOL g_attached = DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);

}  // namespace
