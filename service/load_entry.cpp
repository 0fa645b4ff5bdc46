// Runs once per load of the library, before the loader hands it to the host:
// the primitives choose their processor path here and nowhere else.
#include "host_entry.h"
#include "ipp_core.h"

#if defined(_WIN32)
#include <windows.h>

extern "C" VASTREL_HOST_ENTRY BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        // A non-Intel or CPUID-less processor still gets a path; the status
        // only says so, and the load must not fail over it.
        (void)ippStaticInit();
    }
    return TRUE;
}

#else

namespace {

__attribute__((constructor)) void SelectProcessorPathOnLoad() { (void)ippStaticInit(); }

}  // namespace

#endif
