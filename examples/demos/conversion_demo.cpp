#include <cstdio>

#include "demos.h"

namespace example {

bool RunConversionDemo(IVastrel* /*service*/) {
    std::puts("conversion: not built yet");
    return true;
}

}  // namespace example
