// SSE4.1 resize kernels. The filtering passes gain nothing from SSE4.1 and
// are the SSSE3 and SSE2 ones; the nearest-neighbour gather inserts each
// pixel straight into its lane.
#include <smmintrin.h>

#include <cstddef>
#include <cstring>

#include "resize_kernels.h"

namespace vastrel::sse41 {
namespace {

std::int32_t Pixel(const std::uint8_t* source, std::int32_t column) {
    std::int32_t pixel;
    std::memcpy(&pixel, source + 4 * static_cast<std::ptrdiff_t>(column), 4);
    return pixel;
}

void ResizeNearest(const std::uint8_t* source, const std::int32_t* columns, int width, std::uint8_t* destination) {
    std::ptrdiff_t x = 0;
    for (; x + 4 <= width; x += 4) {
        __m128i four = _mm_cvtsi32_si128(Pixel(source, columns[x]));
        four = _mm_insert_epi32(four, Pixel(source, columns[x + 1]), 1);
        four = _mm_insert_epi32(four, Pixel(source, columns[x + 2]), 2);
        four = _mm_insert_epi32(four, Pixel(source, columns[x + 3]), 3);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + 4 * x), four);
    }
    for (; x < width; ++x) {
        const std::int32_t pixel = Pixel(source, columns[x]);
        std::memcpy(destination + 4 * x, &pixel, 4);
    }
}

}  // namespace

const ResizeKernels kResizeKernels{ssse3::ResizeHorizontal, ssse3::ResizeHorizontalTwo, sse2::ResizeVertical,
                                   sse2::ResizeVerticalTwo, ResizeNearest};

}  // namespace vastrel::sse41
