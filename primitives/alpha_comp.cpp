#include "blend_kernels.h"
#include "image_rows.h"
#include "ippi.h"

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                                int dstStep, IppiSize roiSize, IppiAlphaType alphaType) {
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (roiSize.width <= 0 || roiSize.height <= 0) return ippStsSizeErr;
    if (alphaType != ippAlphaOver) return ippStsNotSupportedModeErr;
    const auto over_row = vastrel::BlendKernelsFor(vastrel::SelectedCpuPath()).over_row;
    // Each row is addressed from its own image's top row and stride.
    for (int r = 0; r < roiSize.height; ++r) {
        over_row(vastrel::RowAt(pSrc1, r, src1Step), vastrel::RowAt(pSrc2, r, src2Step), vastrel::RowAt(pDst, r, dstStep),
                 roiSize.width);
    }
    return ippStsNoErr;
}
