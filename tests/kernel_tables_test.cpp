// Which paths share a kernel table. The per-path suites run each distinct
// table once; this is what lets them leave the SSE and SSE3 paths out.
#include <gtest/gtest.h>

#include "blend_kernels.h"
#include "cpu_path.h"
#include "resize_kernels.h"
#include "ycbcr422_kernels.h"

namespace vastrel {
namespace {

template <typename Kernels>
void ExpectSharing(const Kernels& (*table_for)(CpuPath)) {
    const CpuPath own[] = {CpuPath::kGeneric, CpuPath::kSse2, CpuPath::kSsse3, CpuPath::kSse41};
    EXPECT_EQ(&table_for(CpuPath::kSse), &table_for(CpuPath::kGeneric));
    EXPECT_EQ(&table_for(CpuPath::kSse3), &table_for(CpuPath::kSse2));
#if defined(VASTREL_HAS_X86_PATHS)
    for (CpuPath a : own) {
        for (CpuPath b : own) {
            if (a == b) continue;
            EXPECT_NE(&table_for(a), &table_for(b)) << CpuPathName(a) << " and " << CpuPathName(b);
        }
    }
#else
    for (CpuPath a : own) EXPECT_EQ(&table_for(a), &table_for(CpuPath::kGeneric)) << CpuPathName(a);
#endif
}

TEST(KernelTables, PathsShareTablesAsDocumented) {
    ExpectSharing(ResizeKernelsFor);
    ExpectSharing(BlendKernelsFor);
    ExpectSharing(BgraToYCbCr422KernelsFor);
    ExpectSharing(YCbCr422ToBgraKernelsFor);
}

}  // namespace
}  // namespace vastrel
