// Every primitive on a named processor path. The ippi* functions and
// AlphaCompAtOpacity run these on the path selected at load; tests,
// benchmarks and the fuzzer run them on each path without touching that
// choice. Arguments, checks and statuses are those of the selected-path
// function of the same operation (ippi.h).
#ifndef VASTREL_PRIMITIVES_PATH_PRIMITIVES_H
#define VASTREL_PRIMITIVES_PATH_PRIMITIVES_H

#include "cpu_path.h"
#include "ipp_types.h"

namespace vastrel {

IppStatus ResizeOnPath(CpuPath path, const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                       int dstStep, IppiSize dstRoiSize, double xFactor, double yFactor, int interpolation);

IppStatus AlphaCompOnPath(CpuPath path, const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step,
                          Ipp8u* pDst, int dstStep, IppiSize roiSize, IppiAlphaType alphaType);

IppStatus AlphaCompAtOpacityOnPath(CpuPath path, const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep,
                                   IppiSize roiSize, Ipp8u opacity);

IppStatus BGRToYCbCr422OnPath(CpuPath path, const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                              IppiSize roiSize);

IppStatus YCbCr422ToBGROnPath(CpuPath path, const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                              IppiSize roiSize, Ipp8u aval);

}  // namespace vastrel

#endif
