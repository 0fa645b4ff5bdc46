#include <cstdio>

#include "demos.h"

namespace example {

bool RunBlendDemo(IVastrel* /*service*/) {
    std::puts("blend: not built yet");
    return true;
}

}  // namespace example
