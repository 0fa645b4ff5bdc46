/*
 * Fills the per-path table of resize kernels and returns the entry for a given path.
 */
#include "resize_kernels.h"

namespace vastrel {
namespace {

constexpr PathTable<ResizeKernels> kResizeTable = VASTREL_PATH_TABLE(ResizeKernels, kResizeKernels);

}  // namespace

const ResizeKernels& ResizeKernelsFor(CpuPath path) { return kResizeTable[path]; }

}  // namespace vastrel
