// Row kernels of the two compositing formulas, one table per processor path.
// Every path's kernels give exactly the generic kernels' bytes.
#ifndef VASTREL_PRIMITIVES_BLEND_KERNELS_H
#define VASTREL_PRIMITIVES_BLEND_KERNELS_H

#include <cstdint>

#include "cpu_path.h"

namespace vastrel {

struct BlendKernels {
    // Over at full opacity, `width` BGRA pixels: out = top over below.
    // `out` may be `below` (in place) or `top`.
    void (*over_row)(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width);
    // Over with the top's alpha scaled by `opacity`, in place in
    // `destination`. At 255 the result differs from over_row's: the service
    // takes over_row there.
    void (*partial_row)(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity);
};

const BlendKernels& BlendKernelsFor(CpuPath path);

namespace generic {
extern const BlendKernels kBlendKernels;
}

namespace sse2 {
extern const BlendKernels kBlendKernels;
}

namespace ssse3 {
extern const BlendKernels kBlendKernels;
}

namespace sse41 {
extern const BlendKernels kBlendKernels;
}

}  // namespace vastrel

#endif
