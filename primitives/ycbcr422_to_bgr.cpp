// Packed YCbCr 4:2:2 to BGRA with a constant alpha.
#include "image_rows.h"
#include "ippi.h"
#include "ycbcr422_kernels.h"

IppStatus ippiYCbCr422ToBGR_8u_C2C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                     IppiSize roiSize, Ipp8u aval) {
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (roiSize.width < 2 || roiSize.height < 1) return ippStsSizeErr;
    const auto convert_row = vastrel::YCbCr422ToBgraKernelsFor(vastrel::SelectedCpuPath()).convert_row;
    // Top row first, so rows that share memory (a zero stride) end as the last row made them.
    for (int r = 0; r < roiSize.height; ++r) {
        convert_row(vastrel::RowAt(pSrc, r, srcStep), vastrel::RowAt(pDst, r, dstStep), roiSize.width, aval);
    }
    return ippStsNoErr;
}
