// The two compositing primitives: over at full opacity, and over with the
// overlay's alpha scaled by an opacity.
#include "blend_kernels.h"
#include "image_rows.h"
#include "ippi.h"
#include "path_primitives.h"

namespace vastrel {

IppStatus AlphaCompOnPath(CpuPath path, const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step,
                          Ipp8u* pDst, int dstStep, IppiSize roiSize, IppiAlphaType alphaType) {
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (roiSize.width <= 0 || roiSize.height <= 0) return ippStsSizeErr;
    if (alphaType != ippAlphaOver) return ippStsNotSupportedModeErr;
    const auto vector_row = BlendKernelsFor(path).over_row;
    const auto serial_row = BlendKernelsFor(CpuPath::kGeneric).over_row;
    const std::uint64_t row_bytes = RowBytes(roiSize.width, 4);
    // Each row is addressed from its own image's top row and stride.
    for (int r = 0; r < roiSize.height; ++r) {
        const Ipp8u* top = RowAt(pSrc1, r, src1Step);
        const Ipp8u* below = RowAt(pSrc2, r, src2Step);
        Ipp8u* out = RowAt(pDst, r, dstStep);
        const bool serial = RowsShareBytesAtOffset(top, out, row_bytes) || RowsShareBytesAtOffset(below, out, row_bytes);
        (serial ? serial_row : vector_row)(top, below, out, roiSize.width);
    }
    return ippStsNoErr;
}

IppStatus AlphaCompAtOpacityOnPath(CpuPath path, const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep,
                                   IppiSize roiSize, Ipp8u opacity) {
    if (pSrc == nullptr || pSrcDst == nullptr) return ippStsNullPtrErr;
    if (roiSize.width < 0 || roiSize.height < 0) return ippStsSizeErr;
    const auto vector_row = BlendKernelsFor(path).partial_row;
    const auto serial_row = BlendKernelsFor(CpuPath::kGeneric).partial_row;
    const std::uint64_t row_bytes = RowBytes(roiSize.width, 4);
    // The walk ends where the destination pointer reaches its top row plus
    // height strides, fixed before the first row: a stride of 0 walks no
    // rows. Rows without pixels change nothing, and there may be two billion
    // of them: they are not walked either.
    const int rows = srcDstStep == 0 || roiSize.width == 0 ? 0 : roiSize.height;
    for (int r = 0; r < rows; ++r) {
        const Ipp8u* overlay = RowAt(pSrc, r, srcStep);
        Ipp8u* destination = RowAt(pSrcDst, r, srcDstStep);
        const bool serial = RowsShareBytesAtOffset(overlay, destination, row_bytes);
        (serial ? serial_row : vector_row)(overlay, destination, roiSize.width, opacity);
    }
    return ippStsNoErr;
}

IppStatus AlphaCompAtOpacity(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                             Ipp8u opacity) {
    return AlphaCompAtOpacityOnPath(SelectedCpuPath(), pSrc, srcStep, pSrcDst, srcDstStep, roiSize, opacity);
}

}  // namespace vastrel

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                                int dstStep, IppiSize roiSize, IppiAlphaType alphaType) {
    return vastrel::AlphaCompOnPath(vastrel::SelectedCpuPath(), pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep,
                                    roiSize, alphaType);
}
