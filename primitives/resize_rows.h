// The row loops of the resize, over checked arguments: the working memory,
// the mapping, and the calls into one path's kernels.
#ifndef VASTREL_PRIMITIVES_RESIZE_ROWS_H
#define VASTREL_PRIMITIVES_RESIZE_ROWS_H

#include "ipp_types.h"
#include "resize_kernels.h"

namespace vastrel {

// Both images at least one pixel each way; row r starts at top + r * step.
struct ResizeImages {
    const Ipp8u* source;
    int source_step;
    IppiSize source_size;
    Ipp8u* destination;
    int destination_step;
    IppiSize destination_size;
};

// ippStsNoErr, or ippStsMemAllocErr with nothing written.
IppStatus RunResize(const ResizeKernels& kernels, const ResizeImages& images);

}  // namespace vastrel

#endif
