// Reaches the test-only exports of VastrelTestExports.dll (the library's
// objects plus hooks that show the processor path from outside).
#ifndef VASTREL_TESTS_WINDOWS_TEST_EXPORTS_ACCESS_H
#define VASTREL_TESTS_WINDOWS_TEST_EXPORTS_ACCESS_H

#include <windows.h>

#include <cstdlib>
#include <string>

namespace vastrel::test {

constexpr const char* kTestExportsLibrary = "VastrelTestExports.dll";

template <typename Fn>
Fn Export(HMODULE module, const char* name) {
    Fn function = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (function == nullptr) std::abort();
    return function;
}

// Name of the processor path that the loaded copy has stored.
inline std::string SelectedPath(HMODULE module) {
    return Export<const char* (*)()>(module, "VastrelTestSelectedPath")();
}

// Stores a path other than `selected`, so that a new selection shows, and
// returns its name.
inline std::string StoreOtherPath(HMODULE module, const std::string& selected) {
    Export<void (*)(int)>(module, "VastrelTestStorePath")(selected == "generic" ? 1 : 0);
    return SelectedPath(module);
}

}  // namespace vastrel::test

#endif
