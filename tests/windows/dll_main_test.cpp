// The library's entry callback, called with each reason the way the loader
// calls it: only process attach selects a path; every reason answers TRUE.
#include <gtest/gtest.h>
#include <windows.h>

#include "cpu_path.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace vastrel {
namespace {

// A stored path that no selection on this processor would give, so any
// selection shows.
CpuPath Sentinel(CpuPath probed) { return probed == CpuPath::kGeneric ? CpuPath::kSse : CpuPath::kGeneric; }

class DllMainTest : public ::testing::Test {
protected:
    void TearDown() override { StoreSelectedCpuPath(probed_); }
    const CpuPath probed_ = SelectCpuPath(ProbeCpuFeatures()).path;
};

TEST_F(DllMainTest, ProcessAttachSelectsThePathOfTheProcessor) {
    // Reserved non-null means loaded with the process; it changes nothing.
    for (LPVOID reserved : {static_cast<LPVOID>(nullptr), reinterpret_cast<LPVOID>(1)}) {
        StoreSelectedCpuPath(Sentinel(probed_));
        EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_ATTACH, reserved), TRUE);
        EXPECT_EQ(SelectedCpuPath(), probed_) << CpuPathName(SelectedCpuPath());
    }
}

TEST_F(DllMainTest, EveryOtherReasonDoesNothingAndSucceeds) {
    const DWORD reasons[] = {DLL_PROCESS_DETACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH, 4, 0x80000000u, 0xFFFFFFFFu};
    for (DWORD reason : reasons) {
        StoreSelectedCpuPath(Sentinel(probed_));
        EXPECT_EQ(DllMain(nullptr, reason, nullptr), TRUE) << reason;
        EXPECT_EQ(SelectedCpuPath(), Sentinel(probed_)) << reason;
    }
}

}  // namespace
}  // namespace vastrel
