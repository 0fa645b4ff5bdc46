/*
 * Maps each processor path to its compositing row kernels through a compile-time table.
 */
#include "blend_kernels.h"

namespace vastrel {
namespace {

constexpr PathTable<BlendKernels> kBlendTable = VASTREL_PATH_TABLE(BlendKernels, kBlendKernels);

}  // namespace

const BlendKernels& BlendKernelsFor(CpuPath path) { return kBlendTable[path]; }

}  // namespace vastrel
