// Compositing rows for the SSE2 (and SSE3) path, four pixels a block.
#include "blend_kernels.h"
#include "x86/blend_blocks.h"

namespace vastrel::sse2 {
namespace {

void OverRow(const std::uint8_t* top, const std::uint8_t* below, std::uint8_t* out, int width) {
    simd::ForEachBlock(top, below, out, width, simd::OverBlockSse2<simd::Sse2Ops>);
}

void PartialRow(const std::uint8_t* overlay, std::uint8_t* destination, int width, std::uint8_t opacity) {
    simd::PartialRowWith<simd::Sse2Ops>(overlay, destination, width, opacity);
}

}  // namespace

const BlendKernels kBlendKernels{&OverRow, &PartialRow};

}  // namespace vastrel::sse2
