// The SIMD rows of both YCbCr 4:2:2 conversions, eight pixels a step, written
// once against a small set of shuffle operations that each path supplies
// (`Ops`). Everything here has internal linkage: each path's file compiles its
// own copy with its own instruction-set flags. The row tails (fewer than eight
// pixels, the lone odd pixel included) go to the generic rows, so no load or
// store ever leaves the row.
//
// Exactness: both directions keep every sum in 32 bits (pmaddwd) or split it
// exactly into 16-bit halves, so the bytes equal the generic kernels' bytes.
#ifndef VASTREL_PRIMITIVES_SSE2_YCBCR422_ROWS_H
#define VASTREL_PRIMITIVES_SSE2_YCBCR422_ROWS_H

#include <emmintrin.h>

#include <cstdint>

#include "ycbcr422_coefficients.h"
#include "ycbcr422_kernels.h"

namespace vastrel {
namespace {

// --- BGRA to YCbCr 4:2:2 ----------------------------------------------------
//
// Ops::Widen{Low,High}(p) turn pixels 0-1 or 2-3 of four BGRA pixels into
// 16-bit lanes B, G, R, X; Ops::kLumaWeights weigh those lanes so that, with
// Ops::LumaRest(p) added per pixel, a pixel's two 32-bit pmaddwd lanes sum to
// 6423 B + 33030 G + 16843 R (33030 does not fit a signed 16-bit weight, so a
// path either repeats G in the X lane or adds G << 16 on the side). The X lane
// weighs 0 in the chroma sums. Ops::PairSums(a, b) gives
// {a0+a1, a2+a3, b0+b1, b2+b3}; Ops::ChromaInOrder turns the 16-bit
// {Cb0 Cb1 Cr0 Cr1 Cb2 Cb3 Cr2 Cr3} into {Cb0 Cr0 Cb1 Cr1 ...}.
template <class Ops>
void BgraRowToYCbCr422Simd(const std::uint8_t* bgra, std::uint8_t* ycbcr, int width) {
    using namespace ycbcr422;
    const __m128i luma_weights = Ops::LumaWeights();
    const __m128i luma_offset = _mm_set1_epi32(kYOffset);
    const __m128i cb_weights = _mm_setr_epi16(kCbB, kCbG, kCbR, 0, kCbB, kCbG, kCbR, 0);
    const __m128i cr_weights = _mm_setr_epi16(kCrB, kCrG, kCrR, 0, kCrB, kCrG, kCrR, 0);
    const __m128i chroma_offset = _mm_set1_epi32(kPairChromaOffset);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const std::uint8_t* in = bgra + 4 * x;
        const __m128i p03 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i p47 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
        const __m128i pair0 = Ops::WidenLow(p03), pair1 = Ops::WidenHigh(p03);
        const __m128i pair2 = Ops::WidenLow(p47), pair3 = Ops::WidenHigh(p47);

        __m128i luma03 = Ops::PairSums(_mm_madd_epi16(pair0, luma_weights), _mm_madd_epi16(pair1, luma_weights));
        __m128i luma47 = Ops::PairSums(_mm_madd_epi16(pair2, luma_weights), _mm_madd_epi16(pair3, luma_weights));
        luma03 = _mm_srai_epi32(_mm_add_epi32(_mm_add_epi32(luma03, Ops::LumaRest(p03)), luma_offset), 16);
        luma47 = _mm_srai_epi32(_mm_add_epi32(_mm_add_epi32(luma47, Ops::LumaRest(p47)), luma_offset), 16);
        const __m128i luma = _mm_packs_epi32(luma03, luma47);

        // Each pair's summed colour, pairs 0-1 and 2-3.
        const __m128i sums01 = _mm_add_epi16(_mm_unpacklo_epi64(pair0, pair1), _mm_unpackhi_epi64(pair0, pair1));
        const __m128i sums23 = _mm_add_epi16(_mm_unpacklo_epi64(pair2, pair3), _mm_unpackhi_epi64(pair2, pair3));
        __m128i chroma01 = Ops::PairSums(_mm_madd_epi16(sums01, cb_weights), _mm_madd_epi16(sums01, cr_weights));
        __m128i chroma23 = Ops::PairSums(_mm_madd_epi16(sums23, cb_weights), _mm_madd_epi16(sums23, cr_weights));
        chroma01 = _mm_srai_epi32(_mm_add_epi32(chroma01, chroma_offset), 17);
        chroma23 = _mm_srai_epi32(_mm_add_epi32(chroma23, chroma_offset), 17);
        const __m128i chroma = Ops::ChromaInOrder(_mm_packs_epi32(chroma01, chroma23));

        // Every value is below 256: a 16-bit lane Y | C << 8 is the two output bytes.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ycbcr + 2 * x), _mm_or_si128(luma, _mm_slli_epi16(chroma, 8)));
    }
    if (x < width) generic::BgraRowToYCbCr422(bgra + 4 * x, ycbcr + 2 * x, width - x);
}

// --- YCbCr 4:2:2 to BGRA ----------------------------------------------------
//
// A channel is (76284 Y + chroma terms + offset) >> 16. With 76284 Y =
// 65536 Y + 10748 Y and each chroma weight w = 65536 k + l (|l| < 32768), it is
//   Y + k-part + floor((10748 Y + c) / 65536),  c = l-weighted chroma + offset.
// Split 10748 Y = 65536 qY + rY and c = 65536 hc + lc (both low parts 0..65535):
// the floor is qY + hc + carry, carry = (rY + lc >= 65536). All of that fits in
// 16-bit lanes, eight pixels at once; only c (one per pair) needs pmaddwd.
// The carry test is signed: (rY ^ 0x8000) > (lc ^ 0x7FFF).
//
// Ops::DupLow / Ops::DupHigh turn {l0 h0 l1 h1 l2 h2 l3 h3} into
// {l0 l0 l1 l1 l2 l2 l3 l3} / {h0 h0 h1 h1 ...}: a pair's value for both pixels.
template <class Ops>
__m128i ChannelFromSplit(__m128i split, __m128i base, __m128i low_y_flipped) {
    const __m128i flipped = _mm_xor_si128(split, _mm_set1_epi32(0x7FFF));
    const __m128i carry = _mm_cmpgt_epi16(low_y_flipped, Ops::DupLow(flipped));  // -1 where it carries
    return _mm_sub_epi16(_mm_add_epi16(base, Ops::DupHigh(split)), carry);
}

template <class Ops>
void YCbCr422RowToBgraSimd(const std::uint8_t* ycbcr, std::uint8_t* bgra, int width, std::uint8_t alpha) {
    using namespace ycbcr422;
    constexpr std::int16_t kYLow = kToBgrY - 65536;                // 10748
    constexpr std::int16_t kBlueCbLow = kBlueCb - 2 * 65536;       // 1114, k = 2
    constexpr std::int16_t kGreenCrLow = kGreenCr + 65536;         // 12255, k = -1
    constexpr std::int16_t kRedCrLow = kRedCr - 2 * 65536;         // -26477, k = 2
    static_assert(kYLow == 10748 && kBlueCbLow == 1114 && kGreenCrLow == 12255 && kRedCrLow == -26477, "");
    const __m128i low_bytes = _mm_set1_epi16(0x00FF);
    const __m128i y_low_weight = _mm_set1_epi16(kYLow);
    const __m128i sign = _mm_set1_epi16(static_cast<std::int16_t>(0x8000));
    const __m128i high_half = _mm_set1_epi32(static_cast<std::int32_t>(0xFFFF0000u));
    // Weights of the {Cb, Cr} lanes of each pair.
    const __m128i blue_weights = _mm_setr_epi16(kBlueCbLow, 0, kBlueCbLow, 0, kBlueCbLow, 0, kBlueCbLow, 0);
    const __m128i green_weights = _mm_setr_epi16(kGreenCb, kGreenCrLow, kGreenCb, kGreenCrLow, kGreenCb, kGreenCrLow,
                                                 kGreenCb, kGreenCrLow);
    const __m128i red_weights = _mm_setr_epi16(0, kRedCrLow, 0, kRedCrLow, 0, kRedCrLow, 0, kRedCrLow);
    const __m128i blue_offset = _mm_set1_epi32(kBlueOffset);
    const __m128i green_offset = _mm_set1_epi32(kGreenOffset);
    const __m128i red_offset = _mm_set1_epi32(kRedOffset);
    const __m128i alphas = _mm_set1_epi16(alpha);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ycbcr + 2 * x));
        const __m128i y = _mm_and_si128(in, low_bytes);
        const __m128i cb_cr = _mm_srli_epi16(in, 8);  // per pair, as 32 bits: Cb | Cr << 16
        const __m128i base = _mm_add_epi16(y, _mm_mulhi_epu16(y, y_low_weight));
        const __m128i low_y_flipped = _mm_xor_si128(_mm_mullo_epi16(y, y_low_weight), sign);
        const __m128i cr_high = _mm_and_si128(cb_cr, high_half);  // Cr in the high half

        // Per pair: c in 32 bits, then the integer part k * chroma added to its high half.
        __m128i blue = _mm_add_epi32(_mm_madd_epi16(cb_cr, blue_weights), blue_offset);
        blue = _mm_add_epi16(blue, _mm_slli_epi32(cb_cr, 17));  // + 2 Cb
        __m128i green = _mm_add_epi32(_mm_madd_epi16(cb_cr, green_weights), green_offset);
        green = _mm_sub_epi16(green, cr_high);  // - Cr
        __m128i red = _mm_add_epi32(_mm_madd_epi16(cb_cr, red_weights), red_offset);
        red = _mm_add_epi16(_mm_add_epi16(red, cr_high), cr_high);  // + 2 Cr

        blue = ChannelFromSplit<Ops>(blue, base, low_y_flipped);
        green = ChannelFromSplit<Ops>(green, base, low_y_flipped);
        red = ChannelFromSplit<Ops>(red, base, low_y_flipped);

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
    if (x < width) generic::YCbCr422RowToBgra(ycbcr + 2 * x, bgra + 4 * x, width - x, alpha);
}

}  // namespace
}  // namespace vastrel

#endif
