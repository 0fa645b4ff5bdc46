// The factory as a host sees it: through the shipped library and its header.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "loaded_library.h"
#include "vastrel.h"

namespace vastrel::test {
namespace {

TEST(Factory, EveryCallReturnsTheSameObject) {
    LoadedLibrary library;
    ASSERT_NE(library.factory(), nullptr);
    IVastrel* first = library.factory()();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, library.factory()());
}

TEST(Factory, FirstCallsRacingOnAFreshLoadGetOneObject) {
    constexpr int kThreads = 16;
    for (int round = 0; round < 4; ++round) {
        LoadedLibrary library(/*private_copy=*/true);
        std::atomic<int> waiting{kThreads};
        std::vector<IVastrel*> seen(kThreads, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                waiting.fetch_sub(1);
                while (waiting.load() != 0) {
                }
                seen[i] = library.factory()();
            });
        }
        for (std::thread& t : threads) t.join();
        ASSERT_NE(seen[0], nullptr);
        for (IVastrel* p : seen) EXPECT_EQ(p, seen[0]);
        // The object answers at once: it was fully constructed for every caller.
        EXPECT_STREQ(seen[0]->GetStatusText(VSR_OK), "VSR_OK");
    }
}

TEST(Factory, SeparateCopiesOfTheLibraryHaveSeparateObjects) {
    LoadedLibrary a(true);
    LoadedLibrary b(true);
    EXPECT_NE(a.factory()(), b.factory()());
}

TEST(Interface, FourSlotsInTheirOrder) {
    LoadedLibrary library;
    IVastrel* service = library.factory()();
    // Each call below only succeeds in its own slot: a wrong slot order would
    // return a different code or text.
    EXPECT_STREQ(service->GetStatusText(VSR_INVALID_PARAM), "VSR_INVALID_PARAM");
    std::uint8_t pixels[16] = {};
    const ImageDescriptor a{2, 1, pixels, 8};
    const ImageDescriptor b{3, 1, pixels, 12};
    EXPECT_EQ(service->Resize(nullptr, nullptr, 2, 0), VSR_INVALID_PARAM);
    EXPECT_EQ(service->ConvertBgraToYCbCr422(&a, &b), VSR_INVALID_PARAM);
    EXPECT_EQ(service->ConvertYCbCr422ToBgra(&a, &b, 255), VSR_INVALID_PARAM);
    for (std::uint8_t byte : pixels) EXPECT_EQ(byte, 0);
}

}  // namespace
}  // namespace vastrel::test
