// A host built with the same toolchain and sharing its C++ runtime DLLs
// catches the std::bad_alloc that the compositing mode lets out when its
// temporary image cannot be allocated.
#include <gtest/gtest.h>

#include <new>

#include "loaded_library.h"

namespace vastrel::test {
namespace {

TEST(AllocationFailure, CompositingThrowsBadAllocToTheHost) {
    LoadedLibrary library;
    IVastrel* service = library.factory()();
    std::uint8_t source_pixels[4 * 4 * 4] = {};
    std::uint8_t destination_pixels[16] = {};
    const ImageDescriptor source{4, 4, source_pixels, 16};
    // Temporary images (4 bytes a pixel) whose byte count fits in 32 bits but
    // that no 32-bit process can hold.
    const struct {
        std::int32_t width, height;
    } too_large[] = {{30000, 30000}, {32767, 32767}};
    for (const auto& size : too_large) {
        const ImageDescriptor destination{size.width, size.height, destination_pixels, 0};
        EXPECT_THROW(service->Resize(&destination, &source, 1, 128), std::bad_alloc)
            << size.width << "x" << size.height;
    }
    // Counts past 2^32 never reach the allocator with a wrapped size: refused
    // with a status instead.
    const struct {
        std::int32_t width, height;
    } wrapping[] = {{65536, 65536}, {0x7FFFFFFF, 3}, {32768, 32768}};
    for (const auto& size : wrapping) {
        const ImageDescriptor destination{size.width, size.height, destination_pixels, 0};
        VsrStatus status = VSR_OK;
        EXPECT_NO_THROW(status = service->Resize(&destination, &source, 1, 128)) << size.width << "x" << size.height;
        EXPECT_NE(status, VSR_OK) << size.width << "x" << size.height;
    }
    for (std::uint8_t byte : destination_pixels) EXPECT_EQ(byte, 0);

    // The library is still usable after the exception.
    std::uint8_t small[2 * 2 * 4] = {};
    const ImageDescriptor destination{2, 2, small, 8};
    EXPECT_EQ(service->Resize(&destination, &source, 1, 128), VSR_OK);
}

}  // namespace
}  // namespace vastrel::test
