// The image primitives the service calls. Each checks its arguments in a fixed
// order and writes nothing when it returns an error.
#ifndef VASTREL_PRIMITIVES_IPPI_H
#define VASTREL_PRIMITIVES_IPPI_H

#include "ipp_types.h"

// Resizes a four-channel 8-bit image. Only IPPI_INTER_LINEAR is supported.
IppStatus ippiResize_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi,
                            Ipp8u* pDst, int dstStep, IppiSize dstRoiSize, double xFactor,
                            double yFactor, int interpolation);

// Porter-Duff composition of two four-channel images with alpha in byte 3.
IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2,
                                int src2Step, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                IppiAlphaType alphaType);

// BGRA (alpha ignored) to packed YCbCr 4:2:2, BT.601 studio range.
IppStatus ippiBGRToYCbCr422_8u_AC4C2R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                      IppiSize roiSize);

// Packed YCbCr 4:2:2 to BGRA with a constant alpha, BT.601 studio range.
IppStatus ippiYCbCr422ToBGR_8u_C2C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                     IppiSize roiSize, Ipp8u aval);

namespace vastrel {

// Our own compositing primitive beside the full-opacity one: over of pSrc onto
// pSrcDst in place with pSrc's alpha first scaled by `opacity`, pixel by
// pixel, each destination pixel read as it stands before it is written:
//   e = q3 * opacity / 255, f = (255 - e) * p3 / 255,
//   pc = (qc * e + pc * f) / 255 for the colours, p3 = e + f.
// ippStsNullPtrErr for a null pointer, ippStsSizeErr for a side below 0; a
// side of 0 composites nothing. The walk visits `height` rows for any
// non-zero pSrcDst stride (either sign) and none for a stride of 0; pSrc
// advances by its own stride, which may be anything.
IppStatus AlphaCompAtOpacity(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                             Ipp8u opacity);

}  // namespace vastrel

#endif
