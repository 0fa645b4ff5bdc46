// Types and status values of our own image-primitives layer, named as the
// service code calls them.
#ifndef VASTREL_PRIMITIVES_IPP_TYPES_H
#define VASTREL_PRIMITIVES_IPP_TYPES_H

#include <cstdint>

using Ipp8u = std::uint8_t;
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

// The statuses this layer returns: the primitives' checks (-9999 for an
// unsupported mode or composition type, -9 when working memory cannot be
// had, -8 for a null pointer, -6 for a bad size), 0 for success, and 20 from
// ippStaticInit on a processor that is not Intel's. Every other status in the
// defined ranges has a text (see ippGetStatusString) but is never produced.
enum : IppStatus {
    ippStsNotSupportedModeErr = -9999,
    ippStsMemAllocErr = -9,
    ippStsNullPtrErr = -8,
    ippStsSizeErr = -6,
    ippStsNoErr = 0,
    ippStsNonIntelCpu = 20,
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
