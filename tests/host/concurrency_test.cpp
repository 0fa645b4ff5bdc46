// Many threads on one freshly loaded library: their first calls race on the
// factory, then every operation runs at once on the threads' own images and on
// one source that all of them read. Each result must equal the same call made
// alone. Built under ThreadSanitizer this also proves the calls share nothing
// writable.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "loaded_library.h"
#include "test_image.h"
#include "vastrel.h"

namespace vastrel::test {
namespace {

// With 8 jobs, each thread records 3 × 8 = 24 outcomes and 3 × 7 status texts.
constexpr int kThreads = 12;
constexpr int kRounds = 3;
constexpr int kSourceWidth = 64;
constexpr int kSourceHeight = 48;

// The images every thread reads: a BGRA and a packed 4:2:2 source.
struct SharedSources {
    // The negative stride lays the BGRA rows out bottom-up, with 12 bytes of padding each (64 × 4
    // + 12 = 268). The 4:2:2 source uses a positive stride with 6 bytes of padding.
    TestImage bgra{kSourceWidth, kSourceHeight, 4, -(kSourceWidth * 4 + 12)};
    TestImage ycbcr{kSourceWidth, kSourceHeight, 2, kSourceWidth * 2 + 6};
    SharedSources() {
        bgra.FillRandom(1);
        ycbcr.FillRandom(2);
    }
};

struct Outcome {
    VsrStatus status = 0;
    std::vector<std::uint8_t> pixels;
    // Whatever TestImage::OutsideIntact reported for the destination right after the call.
    bool outside_intact = false;
};

// One call of the service on a destination of its own, made from a seed so
// the same call can be repeated alone.
struct Job {
    std::string name;
    int width;
    int height;
    int bytes_per_pixel;
    // Only the destination is passed in; each call picks its own shared source inside, so every
    // thread reads the same two images.
    std::function<VsrStatus(IVastrel&, const SharedSources&, const ImageDescriptor&)> call;
};

std::vector<Job> Jobs() {
    // Mode and opacity are captured by value, so each returned callable carries its own settings.
    auto resize = [](std::int32_t mode, std::uint8_t opacity) {
        return [=](IVastrel& s, const SharedSources& src, const ImageDescriptor& dst) {
            const ImageDescriptor source = src.bgra.descriptor();
            return s.Resize(&dst, &source, mode, opacity);
        };
    };
    return {
        {"resize shrink", 37, 29, 4, resize(0, 0)},
        {"resize enlarge", 101, 77, 4, resize(0, 0)},
        {"blend equal sizes at 128", kSourceWidth, kSourceHeight, 4, resize(1, 128)},
        {"blend equal sizes at 255", kSourceWidth, kSourceHeight, 4, resize(1, 255)},
        {"blend resized at 77", 50, 70, 4, resize(1, 77)},
        {"blend resized at 255", 23, 31, 4, resize(1, 255)},
        {"bgra to 4:2:2", kSourceWidth, kSourceHeight, 2,
         [](IVastrel& s, const SharedSources& src, const ImageDescriptor& dst) {
             const ImageDescriptor source = src.bgra.descriptor();
             return s.ConvertBgraToYCbCr422(&source, &dst);
         }},
        {"4:2:2 to bgra", kSourceWidth, kSourceHeight, 4,
         [](IVastrel& s, const SharedSources& src, const ImageDescriptor& dst) {
             const ImageDescriptor source = src.ycbcr.descriptor();
             return s.ConvertYCbCr422ToBgra(&source, &dst, 200);
         }},
    };
}

// Threads differ in destination layout (stride sign and padding) and content.
int StrideFor(const Job& job, int thread) {
    // Example: job width 37 at 4 bytes per pixel on thread 5 gives 148 + 4 × 2 = 156, negated
    // because 5 is odd, so −156. Thread 0 gets a tight positive stride of 148.
    const int stride = job.width * job.bytes_per_pixel + 4 * (thread % 3);
    return thread % 2 == 0 ? stride : -stride;
}

std::uint32_t SeedFor(int thread, int round, std::size_t job) {
    // Seeds are distinct as long as rounds and jobs each stay below 10. For example, thread 11,
    // round 2, job 7 gives 1000 + 1100 + 20 + 7 = 2127.
    return static_cast<std::uint32_t>(1000 + thread * 100 + round * 10 + static_cast<int>(job));
}

Outcome RunJob(IVastrel& service, const SharedSources& sources, const Job& job, int thread, std::uint32_t seed) {
    // A fresh destination per call, whose layout and contents depend only on the thread and seed.
    // Rerunning with the same pair therefore starts from identical bytes.
    TestImage destination(job.width, job.height, job.bytes_per_pixel, StrideFor(job, thread));
    destination.FillRandom(seed);
    Outcome outcome;
    outcome.status = job.call(service, sources, destination.descriptor());
    outcome.pixels = destination.Pixels();
    outcome.outside_intact = destination.OutsideIntact();
    return outcome;
}

// GetStatusText results are compared as pointers, so each code must map to the same text object on
// every thread. The list includes values outside the named statuses.
const VsrStatus kTextCodes[] = {VSR_OK, VSR_ERROR, VSR_INVALID_PARAM, VSR_NULL_POINTER, VSR_BAD_SIZE, 0x4001D8F1u, 7u};

TEST(ConcurrentCalls, EveryOperationAtOnceGivesWhatItGivesAlone) {
    const SharedSources sources;
    // Snapshots taken before any thread runs, so the checks at the end can prove that reading the
    // sources changed none of their bytes.
    const std::vector<std::uint8_t> bgra_before = sources.bgra.Pixels();
    const std::vector<std::uint8_t> ycbcr_before = sources.ycbcr.Pixels();
    const std::vector<Job> jobs = Jobs();

    // One slot per thread. Each thread writes only its own slot, so no lock is needed, and the
    // slots are read only after the join.
    std::vector<std::vector<Outcome>> seen(kThreads);
    std::vector<std::vector<const char*>> texts(kThreads);
    std::vector<IVastrel*> services(kThreads, nullptr);
    {
        // A private copy, so the threads' first factory calls are the first this load sees and can
        // race on constructing the object.
        LoadedLibrary library(/*private_copy=*/true);
        std::atomic<int> waiting{kThreads};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                // Spin barrier: each thread checks in, then waits until all have arrived, so the
                // factory calls and the operations start as close together as possible.
                waiting.fetch_sub(1);
                while (waiting.load() != 0) {
                }
                IVastrel* service = library.factory()();
                services[t] = service;
                for (int round = 0; round < kRounds; ++round) {
                    for (VsrStatus code : kTextCodes) texts[t].push_back(service->GetStatusText(code));
                    for (std::size_t j = 0; j < jobs.size(); ++j)
                        seen[t].push_back(RunJob(*service, sources, jobs[j], t, SeedFor(t, round, j)));
                }
            });
        }
        for (std::thread& thread : threads) thread.join();

        // Obtained after the join; every thread must have received this same object.
        IVastrel* service = library.factory()();
        for (int t = 0; t < kThreads; ++t) {
            SCOPED_TRACE("thread " + std::to_string(t));
            EXPECT_EQ(services[t], service);
            // i and k walk the outcomes and texts in the order each thread pushed them: per round,
            // the texts first, then the jobs.
            std::size_t i = 0;
            std::size_t k = 0;
            for (int round = 0; round < kRounds; ++round) {
                for (VsrStatus code : kTextCodes) EXPECT_EQ(texts[t][k++], service->GetStatusText(code));
                for (std::size_t j = 0; j < jobs.size(); ++j) {
                    SCOPED_TRACE(jobs[j].name);
                    // The reference result comes from the same call repeated alone on the same
                    // thread layout and seed, after all threads have finished.
                    const Outcome alone = RunJob(*service, sources, jobs[j], t, SeedFor(t, round, j));
                    // The solitary call must itself succeed and leave the destination's outside
                    // untouched. Otherwise matching it would prove nothing.
                    EXPECT_EQ(alone.status, VSR_OK);
                    EXPECT_TRUE(alone.outside_intact);
                    const Outcome& together = seen[t][i++];
                    EXPECT_EQ(together.status, alone.status);
                    EXPECT_EQ(together.pixels, alone.pixels);
                    EXPECT_EQ(together.outside_intact, alone.outside_intact);
                }
            }
        }
    }
    // Checked after the library scope has closed. The shared sources must still hold exactly their
    // original bytes.
    EXPECT_EQ(sources.bgra.Pixels(), bgra_before);
    EXPECT_EQ(sources.ycbcr.Pixels(), ycbcr_before);
    EXPECT_TRUE(sources.bgra.OutsideIntact());
    EXPECT_TRUE(sources.ycbcr.OutsideIntact());
}

}  // namespace
}  // namespace vastrel::test
