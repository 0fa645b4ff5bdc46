/*
 * Checks that SelectCpuPath turns a CpuFeatures record into a code path and a status. The highest
 * extension reported in the leaf-1 feature bits decides the path, and the vendor string only
 * decides the status. Features builds synthetic records for the table-driven cases. The last test
 * compares the path stored at load time with a fresh probe, and checks that calling ippStaticInit
 * again returns the probe's status and leaves the path unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cpu_path.h"
#include "ipp_core.h"

namespace vastrel {
namespace {

// Bit positions within the leaf-1 ECX word (SSE3, SSSE3, SSE4.1, SSE4.2, AVX); the EDX bits follow
// on the next line.
constexpr std::uint32_t kSse3 = 1u << 0, kSsse3 = 1u << 9, kSse41 = 1u << 19, kSse42 = 1u << 20;
constexpr std::uint32_t kAvx = 1u << 28;
constexpr std::uint32_t kMmx = 1u << 23, kSse = 1u << 25, kSse2 = 1u << 26;

// The record starts value-initialised, so a vendor shorter than 12 bytes leaves the remaining
// bytes zero, and an empty vendor copies nothing.
CpuFeatures Features(const char* vendor, std::uint32_t ecx, std::uint32_t edx, bool has_cpuid = true) {
    CpuFeatures f{};
    f.has_cpuid = has_cpuid;
    std::memcpy(f.vendor, vendor, std::strlen(vendor) < 12 ? std::strlen(vendor) : 12);
    f.leaf1_ecx = ecx;
    f.leaf1_edx = edx;
    return f;
}

// SSE4.2 and AVX never lift the path above kSse41, and MMX alone stays generic. The last rows set
// one high bit without the lower ones: the bits are tested from the highest down, and the first
// one set decides the path.
TEST(CpuPathSelection, HighestReportedExtensionUpToSse41Wins) {
    const struct {
        std::uint32_t ecx, edx;
        CpuPath path;
    } cases[] = {
        {0, 0, CpuPath::kGeneric},
        {0, kMmx, CpuPath::kGeneric},
        {0, kMmx | kSse, CpuPath::kSse},
        {0, kMmx | kSse | kSse2, CpuPath::kSse2},
        {kSse3, kMmx | kSse | kSse2, CpuPath::kSse3},
        {kSse3 | kSsse3, kMmx | kSse | kSse2, CpuPath::kSsse3},
        {kSse3 | kSsse3 | kSse41, kMmx | kSse | kSse2, CpuPath::kSse41},
        {kSse3 | kSsse3 | kSse41 | kSse42, kMmx | kSse | kSse2, CpuPath::kSse41},
        {kSse3 | kSsse3 | kSse41 | kSse42 | kAvx, kMmx | kSse | kSse2, CpuPath::kSse41},
        // The first test that holds wins, even for odd combinations.
        {kSse42, 0, CpuPath::kSse41},
        {kSsse3, 0, CpuPath::kSsse3},
        {kSse3, 0, CpuPath::kSse3},
        {0, kSse2, CpuPath::kSse2},
    };
    for (const auto& c : cases) {
        const PathSelection intel = SelectCpuPath(Features("GenuineIntel", c.ecx, c.edx));
        EXPECT_EQ(intel.path, c.path) << std::hex << c.ecx << " " << c.edx;
        EXPECT_EQ(intel.status, ippStsNoErr);
        // Another vendor with the same features runs the same path; only the status differs.
        const PathSelection amd = SelectCpuPath(Features("AuthenticAMD", c.ecx, c.edx));
        EXPECT_EQ(amd.path, c.path);
        EXPECT_EQ(amd.status, ippStsNonIntelCpu);
    }
}

TEST(CpuPathSelection, NoCpuidMeansGenericPath) {
    // Without CPUID the feature words are ignored even though bits are set here, so the path falls
    // back to kGeneric.
    const PathSelection s = SelectCpuPath(Features("", kSse3 | kSse41, kSse | kSse2, /*has_cpuid=*/false));
    EXPECT_EQ(s.path, CpuPath::kGeneric);
    EXPECT_EQ(s.status, ippStsNonIntelCpu);
    EXPECT_STREQ(ippGetStatusString(s.status), "The target cpu is not Genuine Intel");
}

TEST(CpuPathSelection, LoadStoredThePathOfTheRunningProcessor) {
    // The load-time entry has already run in this process; a new probe agrees.
    const PathSelection probed = SelectCpuPath(ProbeCpuFeatures());
    EXPECT_EQ(SelectedCpuPath(), probed.path) << CpuPathName(SelectedCpuPath());
    EXPECT_TRUE(CpuCanRun(SelectedCpuPath()));
    EXPECT_TRUE(CpuCanRun(CpuPath::kGeneric));
    // Initialising again must report the probe's status and must not move the path chosen at load.
    const IppStatus status = ippStaticInit();
    EXPECT_EQ(status, probed.status);
    EXPECT_EQ(SelectedCpuPath(), probed.path);
}

}  // namespace
}  // namespace vastrel
