// Row addressing shared by every primitive and loop.
#ifndef VASTREL_PRIMITIVES_IMAGE_ROWS_H
#define VASTREL_PRIMITIVES_IMAGE_ROWS_H

#include <cstddef>

namespace vastrel {

// Row `row` of an image whose top row is at `top`: the product is taken
// pointer-wide, so a stride of any sign, and a row far down, never overflow
// an int on the way.
template <typename Byte>
Byte* RowAt(Byte* top, int row, int stride) {
    return top + static_cast<std::ptrdiff_t>(row) * stride;
}

}  // namespace vastrel

#endif
