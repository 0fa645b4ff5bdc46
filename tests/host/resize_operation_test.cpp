// The resize operation as a host sees it: the mode picks the routine, and
// each routine's status and effect reach the host unaltered.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <new>
#include <vector>

#include "blend_reference.h"
#include "loaded_library.h"
#include "sanitizers.h"
#include "test_image.h"
#include "vastrel.h"

#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#endif


namespace vastrel::test {
namespace {

class ResizeOperation : public ::testing::Test {
protected:
    LoadedLibrary library_;
    IVastrel* service_ = library_.factory()();
};

TEST_F(ResizeOperation, InvalidModesReadAndWriteNothing) {
    TestImage source(3, 2, 4, 12), destination(5, 4, 4, 20);
    source.FillRandom(1);
    destination.FillRandom(2);
    const std::vector<std::uint8_t> before = destination.Pixels();
    const ImageDescriptor d = destination.descriptor(), s = source.descriptor();
    for (std::int32_t mode : {2, -1, 256, 0x7FFFFFFF, INT32_MIN}) {
        for (std::uint8_t opacity : {0, 255}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode);
            EXPECT_EQ(service_->Resize(&d, &s, mode, opacity), VSR_INVALID_PARAM);
            EXPECT_EQ(service_->Resize(nullptr, nullptr, mode, opacity), VSR_INVALID_PARAM);
            EXPECT_EQ(destination.Pixels(), before);
        }
    }
}

TEST_F(ResizeOperation, ModeZeroIgnoresTheOpacity) {
    TestImage source(3, 2, 4, 12);
    source.FillRandom(3);
    const ImageDescriptor s = source.descriptor();
    std::vector<std::uint8_t> first;
    for (std::uint8_t opacity : {0, 128, 255}) {
        TestImage destination(5, 4, 4, 24);
        destination.FillRandom(opacity);
        const ImageDescriptor d = destination.descriptor();
        ASSERT_EQ(service_->Resize(&d, &s, 0, opacity), VSR_OK);
        if (first.empty()) first = destination.Pixels();
        EXPECT_EQ(destination.Pixels(), first) << "opacity " << +opacity;
    }
}

TEST_F(ResizeOperation, ModeZeroWithEqualSizesCopies) {
    TestImage source(6, 3, 4, -28), destination(6, 3, 4, 24);
    source.FillRandom(4);
    destination.FillRandom(5);
    const ImageDescriptor d = destination.descriptor(), s = source.descriptor();
    ASSERT_EQ(service_->Resize(&d, &s, 0, 77), VSR_OK);
    EXPECT_EQ(destination.Pixels(), source.Pixels());
}

// 255 goes to the alpha-composition primitive, every lower opacity to the
// loop: the two answer an image without pixels differently.
TEST_F(ResizeOperation, ModeOneTakesTheFullOpacityPathOnlyAt255) {
    TestImage empty_source(0, 3, 4, 16), empty_destination(0, 3, 4, 16);
    const ImageDescriptor ed = empty_destination.descriptor(), es = empty_source.descriptor();
    EXPECT_EQ(service_->Resize(&ed, &es, 1, 254), VSR_OK);
    EXPECT_EQ(service_->Resize(&ed, &es, 1, 255), VSR_BAD_SIZE);

    for (unsigned opacity : {254u, 255u}) {
        TestImage source(4, 2, 4, 16), destination(4, 2, 4, 16);
        source.FillRandom(6);
        destination.FillRandom(7);
        const std::vector<std::uint8_t> before = destination.Pixels(), overlay = source.Pixels();
        const ImageDescriptor d = destination.descriptor(), s = source.descriptor();
        ASSERT_EQ(service_->Resize(&d, &s, 1, static_cast<std::uint8_t>(opacity)), VSR_OK);
        const std::vector<std::uint8_t> after = destination.Pixels();
        for (std::size_t i = 0; i < after.size(); i += 4) {
            EXPECT_EQ(LoadPixel(&after[i]), BlendReference(LoadPixel(&overlay[i]), LoadPixel(&before[i]), opacity));
        }
    }
}

// The image named first is the one that changes.
TEST_F(ResizeOperation, TheFirstImageChanges) {
    TestImage a(4, 2, 4, 16), b(4, 2, 4, 16);
    a.FillRandom(8);
    b.FillRandom(9);
    const std::vector<std::uint8_t> a_before = a.Pixels(), b_before = b.Pixels();
    const ImageDescriptor da = a.descriptor(), db = b.descriptor();
    ASSERT_EQ(service_->Resize(&db, &da, 1, 128), VSR_OK);
    EXPECT_EQ(a.Pixels(), a_before);
    EXPECT_NE(b.Pixels(), b_before);
}

TEST_F(ResizeOperation, NullSourcePixelsKeepTheDestination) {
    TestImage destination(5, 4, 4, 20);
    destination.FillRandom(10);
    const std::vector<std::uint8_t> before = destination.Pixels();
    const ImageDescriptor d = destination.descriptor();
    const ImageDescriptor s{3, 2, nullptr, 12};
    for (std::int32_t mode : {0, 1}) {
        for (std::uint8_t opacity : {0, 128, 254, 255}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " opacity " << +opacity);
            EXPECT_EQ(service_->Resize(&d, &s, mode, opacity), VSR_NULL_POINTER);
            EXPECT_EQ(destination.Pixels(), before);
        }
    }
}

#if !defined(_WIN32) && !defined(VASTREL_TEST_SANITIZED)
// Caps the address space of this (child) process a little above what it
// already uses.
bool LimitAddressSpace() {
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    if (!(statm >> pages)) return false;
    const rlim_t limit = static_cast<rlim_t>(pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) +
                                             (256ull << 20));
    const rlimit cap{limit, limit};
    return setrlimit(RLIMIT_AS, &cap) == 0;
}
#endif

// A temporary image that cannot be had leaves the operation as std::bad_alloc,
// with the destination untouched. The allocation is made to fail in a child
// process whose address space is capped below the 3.6 GB asked for.
TEST_F(ResizeOperation, UnavailableTemporaryImageReachesTheHostAsBadAlloc) {
#if defined(_WIN32)
    GTEST_SKIP() << "needs fork and an address-space limit";
#elif defined(VASTREL_TEST_SANITIZED)
    GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit under an address-space limit";
#else
    TestImage source(2, 2, 4, 8), small(4, 1, 4, 16);
    source.FillRandom(11);
    small.FillRandom(12);
    const std::vector<std::uint8_t> before = small.Pixels();
    // 30000 x 30000 x 4 fits 32 bits; only the first bytes are real, and
    // nothing may be written through them anyway.
    const ImageDescriptor d{30000, 30000, small.row(0), 30000 * 4};
    const ImageDescriptor s = source.descriptor();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!LimitAddressSpace()) _exit(4);
        try {
            service_->Resize(&d, &s, 1, 128);
            _exit(1);
        } catch (const std::bad_alloc&) {
            _exit(small.Pixels() == before ? 0 : 3);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no exception, 2: another exception, 3: destination written, 4: no limit";
#endif
}

}  // namespace
}  // namespace vastrel::test
