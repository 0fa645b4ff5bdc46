// The two conversions between BGRA and packed YCbCr 4:2:2.
#include "image_rows.h"
#include "ippi.h"
#include "path_primitives.h"
#include "ycbcr422_kernels.h"

namespace vastrel {
namespace {

// Both directions' checks: a pair of pixels is the smallest row.
IppStatus Check(const Ipp8u* pSrc, const Ipp8u* pDst, IppiSize roiSize) {
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (roiSize.width < 2 || roiSize.height < 1) return ippStsSizeErr;
    return ippStsNoErr;
}

// The rows top row first, so rows that share memory (a zero stride) end as
// the last row made them. A row that reads bytes it also writes is converted
// in the generic kernel's order.
template <typename Row, typename... Extra>
IppStatus ConvertRows(Row vector_row, Row serial_row, const Ipp8u* pSrc, int srcStep, int source_bpp, Ipp8u* pDst,
                      int dstStep, int destination_bpp, IppiSize roiSize, Extra... extra) {
    if (const IppStatus status = Check(pSrc, pDst, roiSize); status != ippStsNoErr) return status;
    const std::uint64_t source_bytes = RowBytes(roiSize.width, source_bpp);
    const std::uint64_t destination_bytes = RowBytes(roiSize.width, destination_bpp);
    for (int r = 0; r < roiSize.height; ++r) {
        const Ipp8u* source = RowAt(pSrc, r, srcStep);
        Ipp8u* destination = RowAt(pDst, r, dstStep);
        const bool serial = RowsShareBytes(source, source_bytes, destination, destination_bytes);
        (serial ? serial_row : vector_row)(source, destination, roiSize.width, extra...);
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus BGRToYCbCr422OnPath(CpuPath path, const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                              IppiSize roiSize) {
    return ConvertRows(BgraToYCbCr422KernelsFor(path).convert_row,
                       BgraToYCbCr422KernelsFor(CpuPath::kGeneric).convert_row, pSrc, srcStep, 4, pDst, dstStep, 2,
                       roiSize);
}

IppStatus YCbCr422ToBGROnPath(CpuPath path, const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                              IppiSize roiSize, Ipp8u aval) {
    return ConvertRows(YCbCr422ToBgraKernelsFor(path).convert_row,
                       YCbCr422ToBgraKernelsFor(CpuPath::kGeneric).convert_row, pSrc, srcStep, 2, pDst, dstStep, 4,
                       roiSize, aval);
}

}  // namespace vastrel

IppStatus ippiBGRToYCbCr422_8u_AC4C2R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                      IppiSize roiSize) {
    return vastrel::BGRToYCbCr422OnPath(vastrel::SelectedCpuPath(), pSrc, srcStep, pDst, dstStep, roiSize);
}

IppStatus ippiYCbCr422ToBGR_8u_C2C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                     Ipp8u aval) {
    return vastrel::YCbCr422ToBGROnPath(vastrel::SelectedCpuPath(), pSrc, srcStep, pDst, dstStep, roiSize, aval);
}
