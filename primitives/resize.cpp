/*
 * Checks the resize arguments, turns the source region into its own top-left pointer and size, and
 * hands both images to the row loops with the given path's kernels. ippiResize_8u_C4R runs the
 * same code on the path selected at load.
 */
#include "image_rows.h"
#include "ippi.h"
#include "resize_kernels.h"
#include "path_primitives.h"
#include "resize_rows.h"

namespace vastrel {
namespace {

// True only when the region has a positive size and lies wholly inside the image; the sums are
// widened to 64 bits so x + width cannot overflow int.
bool RegionInside(const IppiRect& region, const IppiSize& size) {
    return region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
           static_cast<long long>(region.x) + region.width <= size.width &&
           static_cast<long long>(region.y) + region.height <= size.height;
}

}  // namespace

IppStatus ResizeOnPath(CpuPath path, const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                       int dstStep, IppiSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (srcSize.width <= 0 || srcSize.height <= 0 || dstRoiSize.width <= 0 || dstRoiSize.height <= 0) {
        return ippStsSizeErr;
    }
    // Checks for arguments the service never passes. The sampling positions
    // come from the region's and the destination's sizes; the factors are
    // only required to be meaningful (NaN fails too).
    if (!RegionInside(srcRoi, srcSize) || !(xFactor > 0) || !(yFactor > 0)) return ippStsSizeErr;
    // Only linear is accepted, though a region one pixel wide or high is still sampled by nearest
    // neighbour in the row loops.
    if (interpolation != IPPI_INTER_LINEAR) return ippStsNotSupportedModeErr;

    // Row y, then 4 bytes per pixel times x, widened so a large x cannot overflow int.
    const Ipp8u* region = RowAt(pSrc, srcRoi.y, srcStep) + 4 * static_cast<std::ptrdiff_t>(srcRoi.x);
    const ResizeImages images{region, srcStep, {srcRoi.width, srcRoi.height}, pDst, dstStep, dstRoiSize};
    return RunResize(ResizeKernelsFor(path), images);
}

}  // namespace vastrel

IppStatus ippiResize_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                            int dstStep, IppiSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
    return vastrel::ResizeOnPath(vastrel::SelectedCpuPath(), pSrc, srcSize, srcStep, srcRoi, pDst, dstStep,
                                 dstRoiSize, xFactor, yFactor, interpolation);
}
