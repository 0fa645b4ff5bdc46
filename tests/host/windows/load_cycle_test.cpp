// What the Windows loader does with the entry callback, watched through
// VastrelTestExports.dll (the library's objects plus test exports): the first
// load selects the processor path, a second load and thread starts do not, and
// a load after a complete unload selects again.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "test_exports_access.h"
#include "vastrel.h"

namespace vastrel::test {
namespace {

TEST(LoadCycle, OnlyTheFirstLoadSelectsAndAReloadSelectsAgain) {
    HMODULE first = LoadLibraryA(kTestExportsLibrary);
    ASSERT_NE(first, nullptr);
    const std::string selected = SelectedPath(first);
    if (const char* expected = std::getenv("VASTREL_EXPECTED_PATH")) {
        EXPECT_EQ(selected, expected);
    }
    const std::string sentinel = StoreOtherPath(first, selected);
    ASSERT_NE(sentinel, selected);

    HMODULE second = LoadLibraryA(kTestExportsLibrary);
    EXPECT_EQ(second, first);
    EXPECT_EQ(SelectedPath(first), sentinel) << "a second load attached again";

    // Thread attach and detach reach the callback and change nothing.
    std::thread([] {}).join();
    EXPECT_EQ(SelectedPath(first), sentinel) << "a thread start or end selected a path";

    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_EQ(GetModuleHandleA(kTestExportsLibrary), first);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandleA(kTestExportsLibrary), nullptr) << "still loaded after the last unload";

    HMODULE again = LoadLibraryA(kTestExportsLibrary);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(SelectedPath(again), selected);
    IVastrel* service = Export<VastrelGetInstanceFn>(again, "VastrelGetInstance")();
    ASSERT_NE(service, nullptr);
    EXPECT_STREQ(service->GetStatusText(VSR_OK), "VSR_OK");
    EXPECT_TRUE(FreeLibrary(again));
}

}  // namespace
}  // namespace vastrel::test
