// Tests that run once for every processor path, reaching that path's kernels
// directly, and skip (saying why) where the running processor lacks the path.
#ifndef VASTREL_TESTS_PER_PATH_TEST_H
#define VASTREL_TESTS_PER_PATH_TEST_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cpu_path.h"

namespace vastrel {

// Failure messages name the path rather than dumping its bytes.
inline void PrintTo(CpuPath path, std::ostream* os) { *os << CpuPathName(path); }

}  // namespace vastrel

namespace vastrel::test {

class PerPathTest : public ::testing::TestWithParam<CpuPath> {
protected:
    void SetUp() override {
        if (!CpuCanRun(GetParam())) GTEST_SKIP() << "this processor lacks the " << CpuPathName(GetParam()) << " path";
    }
};

inline std::string PerPathTestName(const ::testing::TestParamInfo<CpuPath>& info) { return CpuPathName(info.param); }

}  // namespace vastrel::test

// Instantiates `suite` (a PerPathTest) once for each distinct kernel table,
// named after its path: the SSE path runs the generic kernels and SSE3 runs
// SSE2's (held by KernelTables.PathsShareTablesAsDocumented), so testing them
// again would compare a kernel with itself.
#define VASTREL_INSTANTIATE_PER_PATH(suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(DistinctPaths, suite,                                                               \
                             ::testing::Values(::vastrel::CpuPath::kGeneric, ::vastrel::CpuPath::kSse2,         \
                                               ::vastrel::CpuPath::kSsse3, ::vastrel::CpuPath::kSse41),         \
                             ::vastrel::test::PerPathTestName)

#endif
