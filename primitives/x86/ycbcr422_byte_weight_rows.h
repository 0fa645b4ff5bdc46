// The rows of both YCbCr 4:2:2 conversions for the paths with pmaddubsw
// (SSSE3 and SSE4.1), eight pixels a step. pmaddubsw weighs raw bytes by small
// factors and adds neighbours, so one instruction both picks the bytes a sum
// needs and scales them until every pmaddwd weight fits 16 bits: each sum is
// formed whole in 32 bits, never split, and the results equal the generic
// rows' bytes. A path supplies `Merge`, the one step where SSE4.1's pblendw
// beats a mask and an or.
//
// Everything here has internal linkage: each path's file compiles its own copy
// with its own instruction-set flag. Rows shorter than a step and the tail of
// a row (the lone odd pixel included) go to the generic rows, so no load or
// store leaves the row and every destination byte is written once.
#ifndef VASTREL_PRIMITIVES_X86_YCBCR422_BYTE_WEIGHT_ROWS_H
#define VASTREL_PRIMITIVES_X86_YCBCR422_BYTE_WEIGHT_ROWS_H

#include <tmmintrin.h>
#include <xmmintrin.h>

#include <cstddef>
#include <cstdint>

#include "ycbcr422_coefficients.h"
#include "ycbcr422_kernels.h"

namespace vastrel {
namespace {

// --- BGRA to YCbCr 4:2:2 ----------------------------------------------------
//
// Luma: 33030 G does not fit a 16-bit weight, and splitting it the usual way
// costs a widening shuffle per pixel. Instead
//   6423 B + 33030 G + 16843 R = 917 (7 B + 36 G) + 16843 R + (4 B + 18 G):
// pmaddubsw gives {7 B + 36 G, R} straight from the pixel, pmaddwd weighs it,
// and a second pmaddubsw gives {4 B + 18 G, 0}, a 32-bit lane as it stands.
//
// Chroma: pshufb puts each pair's two B, two R and two G side by side and
// pmaddubsw by 1 adds them (exact pair sums, at most 510), in 16-bit lanes
// {sB sR | sG 0} per pair. pmaddwd of that by {cbB cbR | crG 0} and of its
// halves swapped by {cbG 0 | crB crR} add up to {Cb | Cr}: the chroma of two
// pairs in output order, no horizontal add.
//
// Merge(chroma, luma) must give {chroma's low half | luma's high half} in each
// 32-bit lane: {C, Y} for pixel i. A pack and a byte swap turn two such
// registers into Y0 Cb0 Y1 Cr0 ... for eight pixels.

// The forward step needs ten constants; with the eight registers of a 32-bit
// build the compiler would keep some of them on the stack. Reading them through
// a pointer it cannot follow across iterations keeps every constant a memory
// operand of static data instead (free on x86: loads are not the bottleneck).
using Bytes16 = std::int8_t __attribute__((vector_size(16)));
using Words8 = std::int16_t __attribute__((vector_size(16)));
using Dwords4 = std::int32_t __attribute__((vector_size(16)));

struct BgraToYCbCr422Constants {
    Bytes16 luma_bytes;
    Words8 luma_words;
    Bytes16 luma_rest;
    Dwords4 luma_offset;
    Bytes16 pair_bytes;
    Bytes16 ones;
    Words8 sum_weights;
    Words8 swapped_weights;
    Dwords4 chroma_offset;
    Bytes16 y_first;
};

alignas(16) constexpr BgraToYCbCr422Constants kBgraToYCbCr422Constants = {
    {7, 36, 1, 0, 7, 36, 1, 0, 7, 36, 1, 0, 7, 36, 1, 0},
    {917, ycbcr422::kYR, 917, ycbcr422::kYR, 917, ycbcr422::kYR, 917, ycbcr422::kYR},
    {4, 18, 0, 0, 4, 18, 0, 0, 4, 18, 0, 0, 4, 18, 0, 0},
    {ycbcr422::kYOffset, ycbcr422::kYOffset, ycbcr422::kYOffset, ycbcr422::kYOffset},
    {0, 4, 2, 6, 1, 5, -1, -1, 8, 12, 10, 14, 9, 13, -1, -1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {ycbcr422::kCbB, ycbcr422::kCbR, ycbcr422::kCrG, 0, ycbcr422::kCbB, ycbcr422::kCbR, ycbcr422::kCrG, 0},
    {ycbcr422::kCbG, 0, ycbcr422::kCrB, ycbcr422::kCrR, ycbcr422::kCbG, 0, ycbcr422::kCrB, ycbcr422::kCrR},
    {ycbcr422::kPairChromaOffset, ycbcr422::kPairChromaOffset, ycbcr422::kPairChromaOffset,
     ycbcr422::kPairChromaOffset},
    {1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14},
};

template <class V>
inline __m128i Load(const V& v) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(&v));
}

// Hides where `constants` points from the optimizer for one iteration, on
// 32-bit builds only: with sixteen registers the constants fit.
inline void KeepConstantsInMemory(const BgraToYCbCr422Constants*& constants) {
#if defined(__i386__)
    __asm__("" : "+r"(constants));
#else
    (void)constants;
#endif
}

// Four pixels (two pairs) as 32-bit lanes {C | Y << 16}, C being Cb, Cr, Cb, Cr.
template <class Merge>
inline __m128i ChromaAndLumaOfFour(const std::uint8_t* bgra, const BgraToYCbCr422Constants& c) {
    using namespace ycbcr422;
    static_assert(917 * 7 + 4 == kYB && 917 * 36 + 18 == kYG, "the luma split must add up to the weights");
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgra));

    __m128i luma = _mm_madd_epi16(_mm_maddubs_epi16(pixels, Load(c.luma_bytes)), Load(c.luma_words));
    luma = _mm_add_epi32(luma, _mm_maddubs_epi16(pixels, Load(c.luma_rest)));
    luma = _mm_add_epi32(luma, Load(c.luma_offset));  // Y = luma >> 16 < 256: the high half is Y

    const __m128i sums = _mm_maddubs_epi16(_mm_shuffle_epi8(pixels, Load(c.pair_bytes)), Load(c.ones));
    const __m128i swapped = _mm_shuffle_epi32(sums, _MM_SHUFFLE(2, 3, 0, 1));
    __m128i chroma =
        _mm_add_epi32(_mm_madd_epi16(sums, Load(c.sum_weights)), _mm_madd_epi16(swapped, Load(c.swapped_weights)));
    chroma = _mm_srli_epi32(_mm_add_epi32(chroma, Load(c.chroma_offset)), 17);
    return Merge::LowAndHigh(chroma, luma);
}

template <class Merge>
inline void BgraToYCbCr422Step(const std::uint8_t* bgra, std::uint8_t* ycbcr, const BgraToYCbCr422Constants& c) {
    // Every lane holds C and Y below 256, so the pack is exact; the shuffle
    // turns each C, Y into Y, C.
    const __m128i packed =
        _mm_packus_epi16(ChromaAndLumaOfFour<Merge>(bgra, c), ChromaAndLumaOfFour<Merge>(bgra + 16, c));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ycbcr), _mm_shuffle_epi8(packed, Load(c.y_first)));
}

// How far ahead, in pixels, the forward row asks for its source: a 1080p row
// runs from page to page faster than the hardware prefetcher follows.
constexpr std::ptrdiff_t kBgraPrefetchPixels = 128;

template <class Merge>
void BgraRowToYCbCr422ByteWeights(const std::uint8_t* bgra, std::uint8_t* ycbcr, int width) {
    const std::ptrdiff_t n = width;
    std::ptrdiff_t x = 0;
    // Prefetch only while the address stays inside the row.
    const BgraToYCbCr422Constants* constants = &kBgraToYCbCr422Constants;
    for (; x + kBgraPrefetchPixels + 8 <= n; x += 8) {
        _mm_prefetch(reinterpret_cast<const char*>(bgra + 4 * (x + kBgraPrefetchPixels)), _MM_HINT_T0);
        KeepConstantsInMemory(constants);
        BgraToYCbCr422Step<Merge>(bgra + 4 * x, ycbcr + 2 * x, *constants);
    }
    for (; x + 8 <= n; x += 8) {
        KeepConstantsInMemory(constants);
        BgraToYCbCr422Step<Merge>(bgra + 4 * x, ycbcr + 2 * x, *constants);
    }
    if (x < n) generic::BgraRowToYCbCr422(bgra + 4 * x, ycbcr + 2 * x, static_cast<int>(n - x));
}

// --- YCbCr 4:2:2 to BGRA ----------------------------------------------------
//
// Lanes are pairs {Y0 Cb Y1 Cr}. pmaddubsw selects and scales bytes so that a
// pmaddwd weight times a byte factor gives each coefficient whole:
//   76284 Y0 + 104595 Cr = {4 Y0, 5 Cr} . {19071, 20919}     red, even pixel
//   76284 (Y1 - Y0)      = {-4 Y0, 4 Y1} . {19071, 19071}    odd minus even
// Green and blue differ from red only in chroma, per pair:
//   green - red = -25690 Cb - 157876 Cr = {Cb, 116 Cr} . {-25690, -1361}
//   blue - red  = 132186 Cb - 104595 Cr = {6 Cb, 5 Cr} . {22031, -20919}
// with the offsets' differences added once. Adding the odd-minus-even term
// gives the odd pixels. A channel's value is the high half of its exact sum,
// -277..534 as a signed 16-bit lane, and the saturating pack is the clamp to
// 0..255. Merge::HighHalves(even, odd) gathers the high halves of even's and
// odd's lanes as eight 16-bit lanes, pixel p in lane Merge::LaneOf(p).
template <class Merge>
inline void YCbCr422ToBgraStep(const std::uint8_t* ycbcr, std::uint8_t* bgra, __m128i alphas) {
    using namespace ycbcr422;
    static_assert(4 * 19071 == kToBgrY && 5 * 20919 == kRedCr && 6 * 22031 == kBlueCb, "byte factors");
    static_assert(116 * 1361 == kRedCr - kGreenCr, "green minus red, Cr");
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ycbcr));

    const __m128i red_bytes = _mm_setr_epi8(4, 0, 0, 5, 4, 0, 0, 5, 4, 0, 0, 5, 4, 0, 0, 5);
    const __m128i red_words = _mm_setr_epi16(19071, 20919, 19071, 20919, 19071, 20919, 19071, 20919);
    __m128i red = _mm_madd_epi16(_mm_maddubs_epi16(in, red_bytes), red_words);
    red = _mm_add_epi32(red, _mm_set1_epi32(kRedOffset));

    const __m128i step_bytes = _mm_setr_epi8(-4, 0, 4, 0, -4, 0, 4, 0, -4, 0, 4, 0, -4, 0, 4, 0);
    const __m128i odd_minus_even = _mm_madd_epi16(_mm_maddubs_epi16(in, step_bytes), _mm_set1_epi16(19071));

    const __m128i green_bytes = _mm_setr_epi8(0, 1, 0, 116, 0, 1, 0, 116, 0, 1, 0, 116, 0, 1, 0, 116);
    const __m128i green_words = _mm_setr_epi16(kGreenCb, -1361, kGreenCb, -1361, kGreenCb, -1361, kGreenCb, -1361);
    __m128i green = _mm_madd_epi16(_mm_maddubs_epi16(in, green_bytes), green_words);
    green = _mm_add_epi32(_mm_add_epi32(green, _mm_set1_epi32(kGreenOffset - kRedOffset)), red);

    const __m128i blue_bytes = _mm_setr_epi8(0, 6, 0, 5, 0, 6, 0, 5, 0, 6, 0, 5, 0, 6, 0, 5);
    const __m128i blue_words = _mm_setr_epi16(22031, -20919, 22031, -20919, 22031, -20919, 22031, -20919);
    __m128i blue = _mm_madd_epi16(_mm_maddubs_epi16(in, blue_bytes), blue_words);
    blue = _mm_add_epi32(_mm_add_epi32(blue, _mm_set1_epi32(kBlueOffset - kRedOffset)), red);

    const __m128i b = Merge::HighHalves(blue, _mm_add_epi32(blue, odd_minus_even));
    const __m128i g = Merge::HighHalves(green, _mm_add_epi32(green, odd_minus_even));
    const __m128i r = Merge::HighHalves(red, _mm_add_epi32(red, odd_minus_even));

    // {B G} and {R A} bytes of the eight pixels, each shuffled to alternate in pixel order.
    constexpr auto L = [](int p) { return static_cast<char>(Merge::LaneOf(p)); };
    const __m128i alternate = _mm_setr_epi8(L(0), 8 + L(0), L(1), 8 + L(1), L(2), 8 + L(2), L(3), 8 + L(3), L(4),
                                            8 + L(4), L(5), 8 + L(5), L(6), 8 + L(6), L(7), 8 + L(7));
    const __m128i bg = _mm_shuffle_epi8(_mm_packus_epi16(b, g), alternate);
    const __m128i ra = _mm_shuffle_epi8(_mm_packus_epi16(r, alphas), alternate);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bgra), _mm_unpacklo_epi16(bg, ra));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bgra + 16), _mm_unpackhi_epi16(bg, ra));
}

template <class Merge>
void YCbCr422RowToBgraByteWeights(const std::uint8_t* ycbcr, std::uint8_t* bgra, int width, std::uint8_t alpha) {
    const std::ptrdiff_t n = width;
    const __m128i alphas = _mm_set1_epi16(alpha);
    std::ptrdiff_t x = 0;
    // Two steps a round: fewer loop instructions for a front end this close to full.
    for (; x + 16 <= n; x += 16) {
        YCbCr422ToBgraStep<Merge>(ycbcr + 2 * x, bgra + 4 * x, alphas);
        YCbCr422ToBgraStep<Merge>(ycbcr + 2 * x + 16, bgra + 4 * x + 32, alphas);
    }
    if (x + 8 <= n) {
        YCbCr422ToBgraStep<Merge>(ycbcr + 2 * x, bgra + 4 * x, alphas);
        x += 8;
    }
    // A lone tail pixel (n - x == 1) reads the Cr just before it, inside the row.
    if (x < n) generic::YCbCr422RowToBgra(ycbcr + 2 * x, bgra + 4 * x, static_cast<int>(n - x), alpha);
}

}  // namespace
}  // namespace vastrel

#endif
