/*
 * Loads the library by path, either directly or through a per-instance copy, and resolves
 * VastrelGetInstance. A copy gets a name unique to the process and counter, and is deleted after
 * unloading.
 */
#include "loaded_library.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace vastrel::test {
namespace {

#if defined(_WIN32)
// The folder of the running executable, with a trailing separator: the library
// is built beside the test executables.
std::string ExecutableFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) std::abort();
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}
#endif

std::string MakeCopy() {
    // Atomic, so copies made on different threads never share a name.
    static std::atomic<int> counter{0};
#if defined(_WIN32)
    const std::string path = ExecutableFolder() + "vastrel_copy_" + std::to_string(GetCurrentProcessId()) + "_" +
                             std::to_string(counter++) + ".dll";
#else
    const std::string path = std::string("/tmp/vastrel_copy_") + std::to_string(getpid()) + "_" +
                             std::to_string(counter++) + ".so";
#endif
    std::ifstream in(LibraryPath(), std::ios::binary);
    std::ofstream out(path, std::ios::binary);
    out << in.rdbuf();
    if (!in || !out) std::abort();
    return path;
}

}  // namespace

#if defined(_WIN32)
const char* LibraryPath() {
    // Built once on the first call, so the returned pointer stays valid for the program's life.
    static const std::string path = ExecutableFolder() + VASTREL_LIBRARY_PATH;
    return path.c_str();
}
#else
const char* LibraryPath() { return VASTREL_LIBRARY_PATH; }
#endif

LoadedLibrary::LoadedLibrary(bool private_copy) {
    if (private_copy) copy_path_ = MakeCopy();
    const char* path = private_copy ? copy_path_.c_str() : LibraryPath();
#if defined(_WIN32)
    handle_ = LoadLibraryA(path);
#else
    handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
#endif
    if (handle_ == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", path);
        std::abort();
    }
    // The factory is cast without a null check; a missing symbol leaves factory_ null.
    factory_ = reinterpret_cast<VastrelGetInstanceFn>(Symbol("VastrelGetInstance"));
}

void* LoadedLibrary::Symbol(const char* name) const {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
    return dlsym(handle_, name);
#endif
}

LoadedLibrary::~LoadedLibrary() {
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(handle_));
#else
    dlclose(handle_);
#endif
    // Removed only after unloading, so the file is not deleted while the module still maps it.
    if (!copy_path_.empty()) std::remove(copy_path_.c_str());
}

}  // namespace vastrel::test
