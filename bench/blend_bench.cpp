// Compositing a frame over a frame in place, at full opacity and at 128, and
// a smaller frame resized into a full-HD one and composited at 128. Every
// frame is random bytes: nearly every pixel has a partial alpha, so no
// implementation gets to skip fully opaque or fully transparent blocks.
#include <libyuv.h>
#include <pixman.h>

#include <cstring>
#include <memory>
#include <string>

#include "bench_support.h"
#include "path_primitives.h"
#include "vastrel.h"

namespace vastrel::bench {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

struct Frame {
    int width, height;
    std::vector<std::uint8_t> bytes;
    Frame(int w, int h, std::uint32_t seed) : width(w), height(h), bytes(RandomBytes(std::size_t(w) * h * 4, seed)) {}
    int stride() const { return width * 4; }
    ImageDescriptor descriptor() { return {width, height, bytes.data(), stride()}; }
    pixman_image_t* PixmanImage() {
        return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, reinterpret_cast<std::uint32_t*>(bytes.data()),
                                        stride());
    }
};

struct Case {
    std::string name;
    int source_width, source_height;
    std::uint8_t opacity;
};

const Case kCases[] = {
    {"Blend/1920x1080_over_1920x1080_a255", kWidth, kHeight, 255},
    {"Blend/1920x1080_over_1920x1080_a128", kWidth, kHeight, 128},
    {"Blend/1280x720_into_1920x1080_a128", 1280, 720, 128},
};

void Register(const std::string& name, const std::function<void(benchmark::State&)>& run) {
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMicrosecond);
}

void RegisterVastrel(const Case& c) {
    Register(c.name + "/vastrel", [c](benchmark::State& state) {
        Frame source(c.source_width, c.source_height, 1), destination(kWidth, kHeight, 2);
        const ImageDescriptor s = source.descriptor(), d = destination.descriptor();
        IVastrel* service = VastrelGetInstance();
        for (auto _ : state) {
            if (service->Resize(&d, &s, 1, c.opacity) != VSR_OK) state.SkipWithError("Resize failed");
            benchmark::ClobberMemory();
        }
    });
}

// The compositing primitives of each path alone (equal sizes only: the resize
// step has its own benchmarks).
void RegisterPaths(const Case& c) {
    RegisterPerPath(c.name, [c](CpuPath path, benchmark::State& state) {
        Frame source(kWidth, kHeight, 1), destination(kWidth, kHeight, 2);
        const ImageDescriptor s = source.descriptor(), d = destination.descriptor();
        for (auto _ : state) {
            const IppStatus status =
                c.opacity == 255 ? AlphaCompOnPath(path, s.pixels, s.stride, d.pixels, d.stride, d.pixels, d.stride,
                                                   {kWidth, kHeight}, ippAlphaOver)
                                 : AlphaCompAtOpacityOnPath(path, s.pixels, s.stride, d.pixels, d.stride,
                                                            {kWidth, kHeight}, c.opacity);
            if (status != ippStsNoErr) state.SkipWithError("composite failed");
            benchmark::ClobberMemory();
        }
    });
}

// pixman's over, the opacity through a solid mask, the scaling through a
// bilinear transform.
void RegisterPixman(const Case& c) {
    Register(c.name + "/pixman", [c](benchmark::State& state) {
        Frame source(c.source_width, c.source_height, 1), destination(kWidth, kHeight, 2);
        pixman_image_t* src = source.PixmanImage();
        pixman_image_t* dst = destination.PixmanImage();
        pixman_image_t* mask = nullptr;
        if (c.opacity != 255) {
            const pixman_color_t grey{0, 0, 0, static_cast<std::uint16_t>(c.opacity * 257)};
            mask = pixman_image_create_solid_fill(&grey);
        }
        if (c.source_width != kWidth) {
            pixman_transform_t scale;
            pixman_transform_init_scale(&scale, pixman_double_to_fixed(double(c.source_width) / kWidth),
                                        pixman_double_to_fixed(double(c.source_height) / kHeight));
            pixman_image_set_transform(src, &scale);
            pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        }
        for (auto _ : state) {
            pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
            benchmark::ClobberMemory();
        }
        if (mask) pixman_image_unref(mask);
        pixman_image_unref(dst);
        pixman_image_unref(src);
    });
}

// libyuv's blend has no opacity; at 128 it does the same work per pixel. The
// scaling goes through a bilinear scale into a temporary frame.
void RegisterLibyuv(const Case& c) {
    vastrel::bench::RegisterLibyuv(c.name, [c](benchmark::State& state) {
        Frame source(c.source_width, c.source_height, 1), destination(kWidth, kHeight, 2);
        Frame scaled(kWidth, kHeight, 3);
        for (auto _ : state) {
            const std::uint8_t* overlay = source.bytes.data();
            if (c.source_width != kWidth) {
                libyuv::ARGBScale(source.bytes.data(), source.stride(), source.width, source.height,
                                  scaled.bytes.data(), scaled.stride(), kWidth, kHeight, libyuv::kFilterBilinear);
                overlay = scaled.bytes.data();
            }
            libyuv::ARGBBlend(overlay, destination.stride(), destination.bytes.data(), destination.stride(),
                              destination.bytes.data(), destination.stride(), kWidth, kHeight);
            benchmark::ClobberMemory();
        }
    });
}

const bool kRegistered = [] {
    for (const Case& c : kCases) {
        RegisterVastrel(c);
        if (c.source_width == kWidth) RegisterPaths(c);
        RegisterPixman(c);
        RegisterLibyuv(c);
        RegisterMemcpy(c.name, std::size_t(kWidth) * kHeight * 4);
    }
    return true;
}();

}  // namespace
}  // namespace vastrel::bench
