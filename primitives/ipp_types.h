// Types and status values of our own image-primitives layer. The names follow
// the interface the service was designed against, so the service code reads
// the same whichever primitives sit underneath.
#ifndef VASTREL_PRIMITIVES_IPP_TYPES_H
#define VASTREL_PRIMITIVES_IPP_TYPES_H

#include <cstdint>

using Ipp8u = std::uint8_t;
using Ipp16u = std::uint16_t;
using Ipp32s = std::int32_t;
using IppStatus = std::int32_t;

struct IppiSize {
    int width;
    int height;
};

struct IppiRect {
    int x;
    int y;
    int width;
    int height;
};

// The statuses this layer itself returns. Every status in the defined ranges
// has a text (see ippGetStatusString), but only these are ever produced.
enum : IppStatus {
    ippStsNotSupportedModeErr = -9999,
    ippStsCpuNotSupportedErr = -9998,
    ippStsMemAllocErr = -9,
    ippStsNullPtrErr = -8,
    ippStsSizeErr = -6,
    ippStsNoErr = 0,
    ippStsNonIntelCpu = 20,
    ippStsNoOperation = 29,
};

// Interpolation modes of the resize primitive.
enum : int {
    IPPI_INTER_NN = 1,
    IPPI_INTER_LINEAR = 2,
};

// Composition types of the alpha-composition primitive.
enum IppiAlphaType : int {
    ippAlphaOver = 0,
};

#endif
