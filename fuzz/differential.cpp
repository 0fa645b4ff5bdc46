/*
 * Drives each fuzz target's check. CheckImageCall copies the two images' records and calls the
 * operation through the shipped library, which is loaded once per process. It then checks the
 * records, the status and the images' bytes. After a success it keeps the shipped destination
 * bytes, and for each processor path this CPU can run it restores the destination, replays the
 * pixel work through the linked primitives and demands the same bytes. The library and the path
 * list are built on first use, which LLVMFuzzerInitialize forces before fuzzing begins.
 */
#include "differential.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "fuzz_check.h"
#include "loaded_library.h"

namespace vastrel::fuzz {
namespace {

// Compares every field of two records, to prove the operation did not write through the
// descriptors it was handed as const pointers.
bool SameRecord(const ImageDescriptor& a, const ImageDescriptor& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels && a.stride == b.stride;
}

// The paths this processor runs, probed once: asking the processor on every
// input would cost more than most calls.
const std::vector<CpuPath>& RunnablePaths() {
    // A static local is initialised once, thread-safely, on the first call; kCpuPathCount bounds
    // the walk over the enum.
    static const std::vector<CpuPath> paths = [] {
        std::vector<CpuPath> runnable;
        for (int p = 0; p < kCpuPathCount; ++p) {
            if (CpuCanRun(static_cast<CpuPath>(p))) runnable.push_back(static_cast<CpuPath>(p));
        }
        return runnable;
    }();
    return paths;
}

}  // namespace

bool Verbose() {
    // Read from the environment once and cached; only whether the variable is present counts, not
    // its value.
    static const bool verbose = std::getenv("VASTREL_FUZZ_VERBOSE") != nullptr;
    return verbose;
}

void Describe(const char* name, const ImageDescriptor& image) {
    std::fprintf(stderr, "%s: width %d, height %d, pixels %p, stride %d\n", name, image.width, image.height,
                 static_cast<const void*>(image.pixels), image.stride);
}

IVastrel& ShippedService() {
    // Never unloaded: the fuzzer ends the process, not the library.
    static test::LoadedLibrary* const library = new test::LoadedLibrary();
    static IVastrel* const service = library->factory()();
    return *service;
}

void CheckImageCall(FuzzImage& source, FuzzImage& destination, const std::vector<VsrStatus>& allowed,
                    const ImageCall& call, const PathReplay& replay) {
    const ImageDescriptor source_record = source.descriptor();
    const ImageDescriptor destination_record = destination.descriptor();
    if (Verbose()) {
        Describe("source", source_record);
        Describe("destination", destination_record);
    }
    // The library gets pointers to these local copies, so the comparisons below can tell whether
    // it wrote to them.
    const VsrStatus status = call(ShippedService(), &source_record, &destination_record);

    FUZZ_CHECK(SameRecord(source_record, source.descriptor()), "the source record changed");
    FUZZ_CHECK(SameRecord(destination_record, destination.descriptor()), "the destination record changed");
    FUZZ_CHECK(std::find(allowed.begin(), allowed.end(), status) != allowed.end(), "unexpected status 0x%08X",
               status);
    FUZZ_CHECK(source.Unchanged(), "the source's memory changed (status 0x%08X)", status);
    if (status == VSR_OK) {
        FUZZ_CHECK(destination.OnlyRowsChanged(), "a byte outside the destination's rows changed");
    } else {
        FUZZ_CHECK(destination.Unchanged(), "the destination changed although the call failed (0x%08X)", status);
    }

    // A failed call ends here: its checks were all made above, and there is no pixel work to
    // replay.
    if (status != VSR_OK) return;
    const std::vector<std::uint8_t> shipped = destination.Bytes();
    for (const CpuPath path : RunnablePaths()) {
        // Each replay starts from the destination's original bytes, not from the shipped result,
        // since blending reads the destination it writes.
        destination.Restore();
        const IppStatus path_status = replay(path, &source_record, &destination_record);
        FUZZ_CHECK(path_status == ippStsNoErr, "the %s path returns %d where the shipped library succeeded",
                   CpuPathName(path), path_status);
        FUZZ_CHECK(destination.Holds(shipped), "the %s path's bytes differ from the shipped library's",
                   CpuPathName(path));
        FUZZ_CHECK(source.Unchanged(), "the %s path changed the source", CpuPathName(path));
    }
}

}  // namespace vastrel::fuzz

// Loads the library before fuzzing starts, so its coverage counters are seen.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vastrel::fuzz::ShippedService();
    vastrel::fuzz::RunnablePaths();
    return 0;
}
