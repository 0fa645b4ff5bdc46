#include <cstddef>

#include "blend_kernels.h"
#include "ippi.h"

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                                int dstStep, IppiSize roiSize, IppiAlphaType alphaType) {
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (roiSize.width <= 0 || roiSize.height <= 0) return ippStsSizeErr;
    if (alphaType != ippAlphaOver) return ippStsNotSupportedModeErr;
    const auto over_row = vastrel::BlendKernelsFor(vastrel::SelectedCpuPath()).over_row;
    // Each row is addressed from its own image's top row and stride, in a
    // pointer-wide product, so any stride of any sign reaches the right row.
    for (int r = 0; r < roiSize.height; ++r) {
        const std::ptrdiff_t row = r;
        over_row(pSrc1 + row * src1Step, pSrc2 + row * src2Step, pDst + row * dstStep, roiSize.width);
    }
    return ippStsNoErr;
}
