// A host in miniature: loads the library at run time, asks for the service
// and uses it.
#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "demos/demos.h"
#include "vastrel.h"

namespace {

// Returns null when the library does not load or lacks the symbol; the handle is never released,
// so the library stays loaded while the service is in use.
VastrelGetInstanceFn LoadFactory(const char* path) {
#if defined(_WIN32)
    HMODULE module = LoadLibraryA(path);
    return module ? reinterpret_cast<VastrelGetInstanceFn>(GetProcAddress(module, "VastrelGetInstance")) : nullptr;
#else
    // RTLD_NOW resolves every symbol at load time, so missing ones fail here rather than during a
    // demo.
    void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<VastrelGetInstanceFn>(dlsym(module, "VastrelGetInstance")) : nullptr;
#endif
}

void PrintStatusTexts(IVastrel* service) {
    // The last two codes have no named constant and show the text returned for values outside the
    // named set.
    const VsrStatus codes[] = {VSR_OK, VSR_ERROR, VSR_INVALID_PARAM, VSR_NULL_POINTER, VSR_BAD_SIZE, VSR_NO_MEMORY,
                               0x0001001Du, 0x12345678u};
    for (VsrStatus code : codes) std::printf("  0x%08X  %s\n", static_cast<unsigned>(code), service->GetStatusText(code));
}

}  // namespace

int main(int argc, char** argv) {
    // Without an argument the library path comes from the build.
    const char* path = argc > 1 ? argv[1] : VASTREL_LIBRARY_PATH;
    VastrelGetInstanceFn factory = LoadFactory(path);
    if (factory == nullptr) {
        std::fprintf(stderr, "cannot load VastrelGetInstance from %s\n", path);
        return 1;
    }
    IVastrel* service = factory();
    std::printf("Vastrel loaded from %s\nStatus texts:\n", path);
    PrintStatusTexts(service);
    // Each demo runs even when an earlier one failed, because its call comes before "&& ok".
    bool ok = example::RunResizeDemo(service);
    ok = example::RunBlendDemo(service) && ok;
    ok = example::RunConversionDemo(service) && ok;
    return ok ? 0 : 1;
}
