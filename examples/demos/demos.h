// The example host's demonstrations, one file each: each runs one operation
// on the test card and writes what it made as PNG files in the current folder.
#ifndef VASTREL_EXAMPLES_DEMOS_H
#define VASTREL_EXAMPLES_DEMOS_H

#include "vastrel.h"

namespace example {

// Each returns false when an operation did not give the status it should.
bool RunResizeDemo(IVastrel* service);
bool RunBlendDemo(IVastrel* service);
bool RunConversionDemo(IVastrel* service);

}  // namespace example

#endif
