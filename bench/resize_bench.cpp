// Plain resize of BGRA frames, single thread: ours on the selected path and
// on every path, beside libyuv's bilinear ARGB scale, OpenCV's linear resize
// and a memcpy of the destination's bytes.
#include <libyuv/scale_argb.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

#include "bench_support.h"
#include "ippi.h"
#include "path_primitives.h"

namespace {

using vastrel::CpuPath;
using vastrel::bench::RandomBytes;

// Dimensions in pixels of one resize; each scale factor is the destination extent divided by the
// source extent.
struct Shape {
    int source_width, source_height, destination_width, destination_height;
};

// Owns a random source and a zeroed destination with packed BGRA rows, so each stride is width
// times 4, for example 1920 pixels giving 7680 bytes.
struct Frames {
    explicit Frames(const Shape& s)
        : shape(s),
          source(RandomBytes(static_cast<std::size_t>(s.source_width) * s.source_height * 4)),
          destination(static_cast<std::size_t>(s.destination_width) * s.destination_height * 4) {}
    Shape shape;
    std::vector<std::uint8_t> source;
    std::vector<std::uint8_t> destination;
    int source_stride() const { return shape.source_width * 4; }
    int destination_stride() const { return shape.destination_width * 4; }
};

// Runs one path's resize primitive on the whole source as its region of interest; 1920x1080 to
// 1280x720 passes factors of 0.666 for both axes.
IppStatus RunOnPath(CpuPath path, Frames& f) {
    const Shape& s = f.shape;
    return vastrel::ResizeOnPath(path, f.source.data(), {s.source_width, s.source_height}, f.source_stride(),
                                 {0, 0, s.source_width, s.source_height}, f.destination.data(), f.destination_stride(),
                                 {s.destination_width, s.destination_height},
                                 static_cast<double>(s.destination_width) / s.source_width,
                                 static_cast<double>(s.destination_height) / s.source_height, IPPI_INTER_LINEAR);
}

void Register(const Shape& s) {
    const std::string prefix = "Resize/" + std::to_string(s.source_width) + "x" + std::to_string(s.source_height) +
                               "_to_" + std::to_string(s.destination_width) + "x" +
                               std::to_string(s.destination_height);
    // Goes through the public entry point, which dispatches on the selected path; the frames are
    // built before the timed loop, so allocation and filling are not measured.
    benchmark::RegisterBenchmark((prefix + "/vastrel").c_str(), [s](benchmark::State& state) {
        Frames f(s);
        for (auto _ : state) {
            const IppStatus status = ippiResize_8u_C4R(
                f.source.data(), {s.source_width, s.source_height}, f.source_stride(),
                {0, 0, s.source_width, s.source_height}, f.destination.data(), f.destination_stride(),
                {s.destination_width, s.destination_height}, static_cast<double>(s.destination_width) / s.source_width,
                static_cast<double>(s.destination_height) / s.source_height, IPPI_INTER_LINEAR);
            // A failing call reports an error for this benchmark instead of a time.
            if (status != ippStsNoErr) state.SkipWithError("resize failed");
            // Keeps the compiler from dropping the writes to the destination as unused.
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMicrosecond);
    // One benchmark for each path this processor can run, each calling the same primitive as the
    // public entry point.
    vastrel::bench::RegisterPerPath(prefix, [s](CpuPath path, benchmark::State& state) {
        Frames f(s);
        for (auto _ : state) {
            if (RunOnPath(path, f) != ippStsNoErr) state.SkipWithError("resize failed");
            benchmark::ClobberMemory();
        }
    });
    // Registered twice, at libyuv's default flags and capped at SSSE3.
    vastrel::bench::RegisterLibyuv(prefix, [s](benchmark::State& state) {
        Frames f(s);
        for (auto _ : state) {
            libyuv::ARGBScale(f.source.data(), f.source_stride(), s.source_width, s.source_height,
                              f.destination.data(), f.destination_stride(), s.destination_width,
                              s.destination_height, libyuv::kFilterBilinear);
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark((prefix + "/opencv").c_str(), [s](benchmark::State& state) {
        // OpenCV runs on one thread here, like every other implementation in this file.
        cv::setNumThreads(1);
        Frames f(s);
        // Both matrices wrap the existing buffers; the destination already has the requested size
        // and type, so the resize writes straight into it.
        const cv::Mat source(s.source_height, s.source_width, CV_8UC4, f.source.data());
        cv::Mat destination(s.destination_height, s.destination_width, CV_8UC4, f.destination.data());
        for (auto _ : state) {
            cv::resize(source, destination, destination.size(), 0, 0, cv::INTER_LINEAR);
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMicrosecond);
    // The copy of the destination's bytes is the floor the other timings can be read against.
    vastrel::bench::RegisterMemcpy(prefix, static_cast<std::size_t>(s.destination_width) * s.destination_height * 4);
}

// Runs during static initialization, before main calls the benchmark runner; the shapes cover a
// downscale, a 1.5x upscale, a 2x upscale to 3840x2160 and a small tile.
const bool kRegistered = [] {
    const Shape shapes[] = {
        {1920, 1080, 1280, 720}, {1280, 720, 1920, 1080}, {1920, 1080, 3840, 2160}, {256, 256, 384, 384}};
    for (const Shape& s : shapes) Register(s);
    return true;
}();

}  // namespace
