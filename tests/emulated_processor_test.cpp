// The emulated test runs name the path that their processor model must get
// (VASTREL_EXPECTED_PATH), which checks the probe against processors this
// machine is not.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cpu_path.h"

namespace vastrel {
namespace {

TEST(EmulatedProcessor, LoadSelectedTheExpectedPath) {
    const char* expected = std::getenv("VASTREL_EXPECTED_PATH");
    if (expected == nullptr) GTEST_SKIP() << "VASTREL_EXPECTED_PATH is not set for this run";
    EXPECT_STREQ(CpuPathName(SelectedCpuPath()), expected);
    EXPECT_TRUE(CpuCanRun(SelectedCpuPath()));
}

}  // namespace
}  // namespace vastrel
