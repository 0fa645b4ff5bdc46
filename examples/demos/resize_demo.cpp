#include <cstdio>

#include "demos.h"

namespace example {

bool RunResizeDemo(IVastrel* /*service*/) {
    std::puts("resize: not built yet");
    return true;
}

}  // namespace example
