// Loads the shipped library the way a host does, from a private copy of the
// file so each load starts from a freshly mapped library.
#ifndef VASTREL_TESTS_LOADED_LIBRARY_H
#define VASTREL_TESTS_LOADED_LIBRARY_H

#include <string>

#include "vastrel.h"

namespace vastrel::test {

class LoadedLibrary {
public:
    // With `private_copy`, the file is copied under a new name first, which
    // makes a separate module with its own service object and path selection.
    explicit LoadedLibrary(bool private_copy = false);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    VastrelGetInstanceFn factory() const { return factory_; }
    void* Symbol(const char* name) const;

private:
    void* handle_ = nullptr;
    std::string copy_path_;
    VastrelGetInstanceFn factory_ = nullptr;
};

// Path of the built library, baked in by the build.
const char* LibraryPath();

}  // namespace vastrel::test

#endif
