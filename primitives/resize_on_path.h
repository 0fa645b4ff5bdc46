// The resize primitive on a chosen processor path: ippiResize_8u_C4R runs it
// on the path selected at load; tests and benchmarks run it on every path.
#ifndef VASTREL_PRIMITIVES_RESIZE_ON_PATH_H
#define VASTREL_PRIMITIVES_RESIZE_ON_PATH_H

#include "cpu_path.h"
#include "ipp_types.h"

namespace vastrel {

IppStatus ResizeOnPath(CpuPath path, const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                       int dstStep, IppiSize dstRoiSize, double xFactor, double yFactor, int interpolation);

}  // namespace vastrel

#endif
