// Every function that a host or the loader calls works when the caller keeps
// only 4-byte stack alignment: the same results as from a 16-byte-aligned call.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "loaded_library.h"
#include "misaligned_call.h"
#include "test_exports_access.h"
#include "test_image.h"

namespace vastrel::test {
namespace {

// The entry of the interface's virtual table for operation `slot`.
const void* Operation(IVastrel* service, int slot) { return (*reinterpret_cast<void* const* const*>(service))[slot]; }

// service() calls the factory on every use; FactoryAndStatusText checks that the misaligned call
// returns the same pointer as these calls.
class MisalignedHostCall : public ::testing::Test {
protected:
    IVastrel* service() { return library_.factory()(); }
    LoadedLibrary library_;
};

TEST_F(MisalignedHostCall, FactoryAndStatusText) {
    for (int offset : kMisalignments) {
        // The factory takes no this pointer and no arguments, so it is called with nullptr and an
        // empty list; its result must equal the pointer from an ordinary call.
        EXPECT_EQ(CallMisaligned(reinterpret_cast<const void*>(library_.factory()), nullptr, {}, offset),
                  Slot(service()));
        for (VsrStatus status : {VSR_OK, VSR_INVALID_PARAM, VSR_BAD_SIZE}) {
            // The test treats virtual-table slot 0 as GetStatusText and passes the service as
            // this. The returned text pointer must match the one from a direct call for each
            // status.
            EXPECT_EQ(CallMisaligned(Operation(service(), 0), service(), {status}, offset),
                      Slot(service()->GetStatusText(status)));
        }
    }
}

// Runs one image operation aligned and misaligned on equal inputs; the status
// and every destination byte must agree.
void ExpectSameResult(int out_width, int out_height, int out_bytes_per_pixel,
                      const std::function<VsrStatus(const ImageDescriptor&)>& aligned,
                      const std::function<std::uint32_t(const ImageDescriptor&, int)>& misaligned) {
    // The stride is negative and 12 bytes larger in magnitude than a row; for example, 45 pixels
    // of 4 bytes give a stride of -192.
    TestImage expected(out_width, out_height, out_bytes_per_pixel, -out_width * out_bytes_per_pixel - 12);
    // Both destinations are filled from seed 7, so any operation that reads its destination sees
    // identical starting bytes in the aligned and misaligned runs.
    expected.FillRandom(7);
    const VsrStatus expected_status = aligned(expected.descriptor());
    for (int offset : kMisalignments) {
        TestImage actual(out_width, out_height, out_bytes_per_pixel, -out_width * out_bytes_per_pixel - 12);
        actual.FillRandom(7);
        EXPECT_EQ(misaligned(actual.descriptor(), offset), expected_status) << "offset " << offset;
        EXPECT_EQ(actual.Pixels(), expected.Pixels()) << "offset " << offset;
        EXPECT_TRUE(actual.OutsideIntact());
    }
}

TEST_F(MisalignedHostCall, ImageOperations) {
    IVastrel* s = service();
    // The width of 67 is odd, and each row carries 8 or 6 bytes of padding.
    TestImage bgra(67, 33, 4, 67 * 4 + 8);
    bgra.FillRandom(1);
    TestImage ycbcr(67, 33, 2, 67 * 2 + 6);
    ycbcr.FillRandom(2);
    const ImageDescriptor bgra_in = bgra.descriptor();
    const ImageDescriptor ycbcr_in = ycbcr.descriptor();

    const struct {
        std::int32_t mode;
        std::uint32_t opacity;
    } resizes[] = {{0, 255}, {1, 128}, {1, 255}};
    for (const auto& r : resizes) {
        SCOPED_TRACE(testing::Message() << "Resize mode " << r.mode << " opacity " << r.opacity);
        ExpectSameResult(
            45, 29, 4,
            [&](const ImageDescriptor& out) {
                return s->Resize(&out, &bgra_in, r.mode, static_cast<std::uint8_t>(r.opacity));
            },
            [&](const ImageDescriptor& out, int offset) {
                // Slot 1 receives the same arguments as the direct Resize call, in the same order,
                // with the pointers passed through Slot.
                return CallMisaligned(Operation(s, 1), s,
                                      {Slot(&out), Slot(&bgra_in), static_cast<std::uint32_t>(r.mode), r.opacity},
                                      offset);
            });
    }
    {
        SCOPED_TRACE("ConvertBgraToYCbCr422");
        ExpectSameResult(
            67, 33, 2, [&](const ImageDescriptor& out) { return s->ConvertBgraToYCbCr422(&bgra_in, &out); },
            [&](const ImageDescriptor& out, int offset) {
                // Slot 2 is expected to be ConvertBgraToYCbCr422, with the source passed before
                // the destination.
                return CallMisaligned(Operation(s, 2), s, {Slot(&bgra_in), Slot(&out)}, offset);
            });
    }
    {
        SCOPED_TRACE("ConvertYCbCr422ToBgra");
        ExpectSameResult(
            67, 33, 4, [&](const ImageDescriptor& out) { return s->ConvertYCbCr422ToBgra(&ycbcr_in, &out, 200); },
            [&](const ImageDescriptor& out, int offset) {
                // Slot 3 receives the same third argument, 200, as the direct
                // ConvertYCbCr422ToBgra call.
                return CallMisaligned(Operation(s, 3), s, {Slot(&ycbcr_in), Slot(&out), 200u}, offset);
            });
    }
}

TEST(MisalignedLoaderCall, EntryCallback) {
    // The test build exports the entry callback, so it can be called as the
    // loader would; process attach selects again, other reasons do nothing.
    HMODULE module = LoadLibraryA(kTestExportsLibrary);
    ASSERT_NE(module, nullptr);
    const void* dll_main = reinterpret_cast<const void*>(Export<FARPROC>(module, "VastrelTestDllMain"));
    const std::string selected = SelectedPath(module);
    for (int offset : kMisalignments) {
        // A path other than the one the load chose is stored first, so a reselection is visible as
        // the stored value returning to selected.
        const std::string other = StoreOtherPath(module, selected);
        // A thread attach must return TRUE and leave the stored path unchanged, while a process
        // attach must return TRUE and restore the path the load selected.
        EXPECT_EQ(CallMisaligned(dll_main, nullptr, {Slot(module), DLL_THREAD_ATTACH, 0u}, offset),
                  static_cast<std::uint32_t>(TRUE));
        EXPECT_EQ(SelectedPath(module), other);
        EXPECT_EQ(CallMisaligned(dll_main, nullptr, {Slot(module), DLL_PROCESS_ATTACH, 0u}, offset),
                  static_cast<std::uint32_t>(TRUE));
        EXPECT_EQ(SelectedPath(module), selected);
    }
    EXPECT_TRUE(FreeLibrary(module));
}

}  // namespace
}  // namespace vastrel::test
