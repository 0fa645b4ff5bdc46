// BGRA <-> packed YCbCr 4:2:2 at frame and tile sizes: the selected path and
// the primitive on every path, beside libyuv (its YUY2 is the same Y0 U Y1 V order),
// swscale on one thread, and a memcpy of the BGRA image (the larger side).
#include <libyuv/convert_argb.h>
#include <libyuv/convert_from_argb.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include <cstddef>
#include <string>

#include "bench_support.h"
#include "ippi.h"
#include "path_primitives.h"

namespace {

using vastrel::CpuPath;
using vastrel::bench::RandomBytes;

// Size of one image and the name it carries into the benchmark labels.
struct Frame {
    int width, height;
    const char* name;
};
constexpr Frame kFrames[] = {{1920, 1080, "1920x1080"}, {256, 256, "256x256"}};

// Fills both sides with random bytes from different seeds; BGRA takes 4 bytes a pixel and 4:2:2
// takes 2, so 1920x1080 gives 8294400 and 4147200 bytes.
struct Images {
    explicit Images(const Frame& f)
        : bgra(RandomBytes(static_cast<std::size_t>(f.width) * f.height * 4, 3)),
          ycbcr(RandomBytes(static_cast<std::size_t>(f.width) * f.height * 2, 4)) {}
    std::vector<std::uint8_t> bgra, ycbcr;
};

// One direction of the conversion: which image is read and which written.
struct Direction {
    const char* name;
    // True reads the BGRA image and writes the 4:2:2 one; false goes the other way.
    bool to_ycbcr;
};

// Labels look like "YCbCr422/bgra_to_ycbcr422_1920x1080/<implementation>".
void RegisterDirection(const Frame& f, const Direction& dir) {
    const std::string prefix = std::string("YCbCr422/") + dir.name + "_" + f.name;
    const int w = f.width, h = f.height;
    // Copied into locals so each lambda captures them by value, since the lambdas run after this
    // function returns.
    const bool to_ycbcr = dir.to_ycbcr;
    benchmark::RegisterBenchmark((prefix + "/vastrel").c_str(), [f, to_ycbcr](benchmark::State& state) {
        Images im(f);
        const IppiSize size{f.width, f.height};
        for (auto _ : state) {
            if (to_ycbcr) {
                ippiBGRToYCbCr422_8u_AC4C2R(im.bgra.data(), f.width * 4, im.ycbcr.data(), f.width * 2, size);
            } else {
                // The last argument is 255, as in the per-path call below, so both do the same
                // work.
                ippiYCbCr422ToBGR_8u_C2C4R(im.ycbcr.data(), f.width * 2, im.bgra.data(), f.width * 4, size, 255);
            }
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMicrosecond);
    // Same conversion on each path the processor can run; a status other than no-error ends that
    // benchmark with an error.
    vastrel::bench::RegisterPerPath(prefix, [f, to_ycbcr](CpuPath path, benchmark::State& state) {
        Images im(f);
        const IppiSize size{f.width, f.height};
        for (auto _ : state) {
            const IppStatus status =
                to_ycbcr ? vastrel::BGRToYCbCr422OnPath(path, im.bgra.data(), f.width * 4, im.ycbcr.data(), f.width * 2, size)
                         : vastrel::YCbCr422ToBGROnPath(path, im.ycbcr.data(), f.width * 2, im.bgra.data(), f.width * 4,
                                                        size, 255);
            if (status != ippStsNoErr) state.SkipWithError("conversion failed");
            benchmark::ClobberMemory();
        }
    });
    // libyuv's ARGB is B, G, R, A in memory, so it reads and writes the same BGRA bytes.
    vastrel::bench::RegisterLibyuv(prefix, [w, h, f, to_ycbcr](benchmark::State& state) {
        Images im(f);
        for (auto _ : state) {
            if (to_ycbcr) {
                libyuv::ARGBToYUY2(im.bgra.data(), w * 4, im.ycbcr.data(), w * 2, w, h);
            } else {
                libyuv::YUY2ToARGB(im.ycbcr.data(), w * 2, im.bgra.data(), w * 4, w, h);
            }
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark((prefix + "/swscale").c_str(), [w, h, f, to_ycbcr](benchmark::State& state) {
        Images im(f);
        const AVPixelFormat bgra = AV_PIX_FMT_BGRA, ycbcr = AV_PIX_FMT_YUYV422;
        // Source and destination sizes are equal, so only the pixel format changes; point sampling
        // is the cheapest filter for that.
        SwsContext* context = sws_getContext(w, h, to_ycbcr ? bgra : ycbcr, w, h, to_ycbcr ? ycbcr : bgra, SWS_POINT,
                                             nullptr, nullptr, nullptr);
        // Both formats are packed into one plane, so each array holds a single pointer and stride.
        const std::uint8_t* const source[1] = {to_ycbcr ? im.bgra.data() : im.ycbcr.data()};
        const int source_stride[1] = {to_ycbcr ? w * 4 : w * 2};
        std::uint8_t* const destination[1] = {to_ycbcr ? im.ycbcr.data() : im.bgra.data()};
        const int destination_stride[1] = {to_ycbcr ? w * 2 : w * 4};
        for (auto _ : state) {
            // Converts the whole image as one slice, rows 0 to h.
            sws_scale(context, source, source_stride, 0, h, destination, destination_stride);
            benchmark::ClobberMemory();
        }
        // Freed after the timed loop, so context setup and teardown are not measured.
        sws_freeContext(context);
    })->Unit(benchmark::kMicrosecond);
    // Sized by the BGRA image, the larger of the two.
    vastrel::bench::RegisterMemcpy(prefix, static_cast<std::size_t>(w) * h * 4);
}

// Two frame sizes times two directions give four groups of benchmarks.
const bool kRegistered = [] {
    for (const Frame& f : kFrames) {
        RegisterDirection(f, {"bgra_to_ycbcr422", true});
        RegisterDirection(f, {"ycbcr422_to_bgra", false});
    }
    return true;
}();

}  // namespace
