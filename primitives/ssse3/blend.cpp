// Compositing rows for the SSSE3 path: byte shuffles place the factors.
#include "blend_kernels.h"
#include "x86/blend_blocks_ssse3.h"

namespace vastrel::ssse3 {
namespace {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    simd::ForEachBlock(top, below, out, width, simd::OverBlockSsse3<simd::Ssse3Ops>);
}

void PartialRow(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity) {
    simd::PartialRowWith<simd::Ssse3Ops>(overlay, destination, width, opacity);
}

}  // namespace

const BlendKernels kBlendKernels{&OverRow, &PartialRow};

}  // namespace vastrel::ssse3
