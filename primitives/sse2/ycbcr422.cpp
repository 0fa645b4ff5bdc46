// Both YCbCr 4:2:2 conversions for the SSE2 (and SSE3) path, eight pixels a
// step. Without pmaddubsw or pshufb, bytes widen by unpacking and wide weights
// are split into a 16-bit pmaddwd part and a shifted part; every sum still
// stays whole in 32 bits, so the bytes equal the generic rows' bytes. The row
// tails (fewer than eight pixels, the lone odd pixel included) go to the
// generic rows, so no load or store ever leaves the row.
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "ycbcr422_coefficients.h"
#include "ycbcr422_kernels.h"

namespace vastrel::sse2 {
namespace {

// Without a byte shuffle, pixels widen by unpacking against zero, and 33030 G
// is weighed as -32506 G plus G << 16 taken straight from the pixel bytes.
__m128i WidenLow(__m128i p) { return _mm_unpacklo_epi8(p, _mm_setzero_si128()); }
__m128i WidenHigh(__m128i p) { return _mm_unpackhi_epi8(p, _mm_setzero_si128()); }
__m128i LumaWeights() {
    using namespace ycbcr422;
    constexpr int kGreenLow = kYG - 65536;
    return _mm_setr_epi16(kYB, kGreenLow, kYR, 0, kYB, kGreenLow, kYR, 0);
}
// G << 16 of each of four pixels.
__m128i LumaRest(__m128i p) { return _mm_slli_epi32(_mm_and_si128(p, _mm_set1_epi32(0xFF00)), 8); }
// {a0+a1, a2+a3, b0+b1, b2+b3} of 32-bit lanes.
__m128i PairSums(__m128i a, __m128i b) {
    const __m128 fa = _mm_castsi128_ps(a), fb = _mm_castsi128_ps(b);
    return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(2, 0, 2, 0))),
                         _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(3, 1, 3, 1))));
}
// 16-bit {Cb0 Cb1 Cr0 Cr1 Cb2 Cb3 Cr2 Cr3} to {Cb0 Cr0 Cb1 Cr1 ...}.
__m128i ChromaInOrder(__m128i c) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 1, 2, 0)), _MM_SHUFFLE(3, 1, 2, 0));
}
// The high 16-bit halves of even's and odd's 32-bit lanes, interleaved.
__m128i HighHalves(__m128i even, __m128i odd) {
    return _mm_or_si128(_mm_srli_epi32(even, 16),
                        _mm_and_si128(odd, _mm_set1_epi32(static_cast<std::int32_t>(0xFFFF0000u))));
}

// --- BGRA to YCbCr 4:2:2 ----------------------------------------------------
//
// Widen{Low,High}(p) turn pixels 0-1 or 2-3 of four BGRA pixels into 16-bit
// lanes B, G, R, X; LumaWeights() weigh those lanes so that, with LumaRest(p)
// added per pixel, a pixel's two 32-bit pmaddwd lanes sum to 6423 B + 33030 G
// + 16843 R (33030 does not fit a signed 16-bit weight, hence G << 16 on the
// side). The X lane weighs 0 in the chroma sums.
void BgraRowToYCbCr422Sse2(const std::uint8_t* bgra, std::uint8_t* ycbcr, int width) {
    using namespace ycbcr422;
    const __m128i luma_weights = LumaWeights();
    const __m128i luma_offset = _mm_set1_epi32(kYOffset);
    const __m128i cb_weights = _mm_setr_epi16(kCbB, kCbG, kCbR, 0, kCbB, kCbG, kCbR, 0);
    const __m128i cr_weights = _mm_setr_epi16(kCrB, kCrG, kCrR, 0, kCrB, kCrG, kCrR, 0);
    const __m128i chroma_offset = _mm_set1_epi32(kPairChromaOffset);
    std::ptrdiff_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const std::uint8_t* in = bgra + 4 * x;
        const __m128i p03 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i p47 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
        const __m128i pair0 = WidenLow(p03), pair1 = WidenHigh(p03);
        const __m128i pair2 = WidenLow(p47), pair3 = WidenHigh(p47);

        __m128i luma03 = PairSums(_mm_madd_epi16(pair0, luma_weights), _mm_madd_epi16(pair1, luma_weights));
        __m128i luma47 = PairSums(_mm_madd_epi16(pair2, luma_weights), _mm_madd_epi16(pair3, luma_weights));
        luma03 = _mm_srai_epi32(_mm_add_epi32(_mm_add_epi32(luma03, LumaRest(p03)), luma_offset), 16);
        luma47 = _mm_srai_epi32(_mm_add_epi32(_mm_add_epi32(luma47, LumaRest(p47)), luma_offset), 16);
        const __m128i luma = _mm_packs_epi32(luma03, luma47);

        // Each pair's summed colour, pairs 0-1 and 2-3.
        const __m128i sums01 = _mm_add_epi16(_mm_unpacklo_epi64(pair0, pair1), _mm_unpackhi_epi64(pair0, pair1));
        const __m128i sums23 = _mm_add_epi16(_mm_unpacklo_epi64(pair2, pair3), _mm_unpackhi_epi64(pair2, pair3));
        __m128i chroma01 = PairSums(_mm_madd_epi16(sums01, cb_weights), _mm_madd_epi16(sums01, cr_weights));
        __m128i chroma23 = PairSums(_mm_madd_epi16(sums23, cb_weights), _mm_madd_epi16(sums23, cr_weights));
        chroma01 = _mm_srai_epi32(_mm_add_epi32(chroma01, chroma_offset), 17);
        chroma23 = _mm_srai_epi32(_mm_add_epi32(chroma23, chroma_offset), 17);
        const __m128i chroma = ChromaInOrder(_mm_packs_epi32(chroma01, chroma23));

        // Every value is below 256: a 16-bit lane Y | C << 8 is the two output bytes.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ycbcr + 2 * x), _mm_or_si128(luma, _mm_slli_epi16(chroma, 8)));
    }
    if (x < width) generic::BgraRowToYCbCr422(bgra + 4 * x, ycbcr + 2 * x, static_cast<int>(width - x));
}

// --- YCbCr 4:2:2 to BGRA ----------------------------------------------------
//
// A channel is (76284 Y + C) >> 16, where C (the chroma terms and the offset)
// is one 32-bit value per pair. The 32-bit lanes of a load are pairs, so the
// pair's two pixels are worked separately, even and odd, each against the same
// C lane: no duplication of C. 76284 Y = 10748 Y (pmaddwd against the other
// pixel's weight 0) + Y << 16. Each chroma weight is split as w = 65536 k + l
// with |l| < 32768: pmaddwd takes l and k C << 16 is added on the side. Every
// sum stays in 32 bits, so it is exact; its high half is the channel as a
// signed 16-bit value (-277..534), and HighHalves(even, odd) gathers those
// halves into {even0 odd0 even1 odd1 ...}: the eight pixels in order.
void YCbCr422RowToBgraSse2(const std::uint8_t* ycbcr, std::uint8_t* bgra, int width, std::uint8_t alpha) {
    using namespace ycbcr422;
    constexpr std::int16_t kYLow = kToBgrY - 65536;           // 10748
    constexpr std::int16_t kBlueCbLow = kBlueCb - 2 * 65536;  // 1114, k = 2
    constexpr std::int16_t kGreenCrLow = kGreenCr + 65536;    // 12255, k = -1
    constexpr std::int16_t kRedCrLow = kRedCr - 2 * 65536;    // -26477, k = 2
    static_assert(kYLow == 10748 && kBlueCbLow == 1114 && kGreenCrLow == 12255 && kRedCrLow == -26477, "");
    const __m128i low_bytes = _mm_set1_epi16(0x00FF);
    const __m128i high_half = _mm_set1_epi32(static_cast<std::int32_t>(0xFFFF0000u));
    const __m128i even_y_weight = _mm_setr_epi16(kYLow, 0, kYLow, 0, kYLow, 0, kYLow, 0);
    const __m128i odd_y_weight = _mm_setr_epi16(0, kYLow, 0, kYLow, 0, kYLow, 0, kYLow);
    // Weights of the {Cb, Cr} lanes of each pair.
    const __m128i blue_weights = _mm_setr_epi16(kBlueCbLow, 0, kBlueCbLow, 0, kBlueCbLow, 0, kBlueCbLow, 0);
    const __m128i green_weights = _mm_setr_epi16(kGreenCb, kGreenCrLow, kGreenCb, kGreenCrLow, kGreenCb, kGreenCrLow,
                                                 kGreenCb, kGreenCrLow);
    const __m128i red_weights = _mm_setr_epi16(0, kRedCrLow, 0, kRedCrLow, 0, kRedCrLow, 0, kRedCrLow);
    const __m128i blue_offset = _mm_set1_epi32(kBlueOffset);
    const __m128i green_offset = _mm_set1_epi32(kGreenOffset);
    const __m128i red_offset = _mm_set1_epi32(kRedOffset);
    const __m128i alphas = _mm_set1_epi16(alpha);
    std::ptrdiff_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ycbcr + 2 * x));
        const __m128i y = _mm_and_si128(in, low_bytes);   // per pair, as 32 bits: Y0 | Y1 << 16
        const __m128i cb_cr = _mm_srli_epi16(in, 8);      // per pair, as 32 bits: Cb | Cr << 16
        const __m128i luma_even = _mm_add_epi32(_mm_madd_epi16(y, even_y_weight), _mm_slli_epi32(y, 16));
        const __m128i luma_odd = _mm_add_epi32(_mm_madd_epi16(y, odd_y_weight), _mm_and_si128(y, high_half));
        const __m128i cr_high = _mm_and_si128(cb_cr, high_half);  // Cr << 16

        __m128i blue = _mm_add_epi32(_mm_madd_epi16(cb_cr, blue_weights), blue_offset);
        blue = _mm_add_epi32(blue, _mm_slli_epi32(cb_cr, 17));  // + 2 Cb << 16
        __m128i green = _mm_add_epi32(_mm_madd_epi16(cb_cr, green_weights), green_offset);
        green = _mm_sub_epi32(green, cr_high);  // - Cr << 16
        __m128i red = _mm_add_epi32(_mm_madd_epi16(cb_cr, red_weights), red_offset);
        red = _mm_add_epi32(red, _mm_add_epi32(cr_high, cr_high));  // + 2 Cr << 16

        blue = HighHalves(_mm_add_epi32(luma_even, blue), _mm_add_epi32(luma_odd, blue));
        green = HighHalves(_mm_add_epi32(luma_even, green), _mm_add_epi32(luma_odd, green));
        red = HighHalves(_mm_add_epi32(luma_even, red), _mm_add_epi32(luma_odd, red));

        // Saturating packs are the clamp to 0..255.
        const __m128i blue_red = _mm_packus_epi16(blue, red);
        const __m128i green_alpha = _mm_packus_epi16(green, alphas);
        const __m128i bg = _mm_unpacklo_epi8(blue_red, green_alpha);
        const __m128i ra = _mm_unpackhi_epi8(blue_red, green_alpha);
        std::uint8_t* out = bgra + 4 * x;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(bg, ra));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi16(bg, ra));
    }
    // A lone tail pixel (width - x == 1) reads the Cr just before it, inside the row.
    if (x < width) generic::YCbCr422RowToBgra(ycbcr + 2 * x, bgra + 4 * x, static_cast<int>(width - x), alpha);
}

}  // namespace

const BgraToYCbCr422Kernels kBgraToYCbCr422Kernels{&BgraRowToYCbCr422Sse2};
const YCbCr422ToBgraKernels kYCbCr422ToBgraKernels{&YCbCr422RowToBgraSse2};

}  // namespace vastrel::sse2
