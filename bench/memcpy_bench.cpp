#include "bench_support.h"

namespace {

// A frame-sized copy on its own, for reading the other tables.
const bool kRegistered = [] {
    vastrel::bench::RegisterMemcpy("Memory/1920x1080_bgra", 1920u * 1080u * 4u);
    return true;
}();

}  // namespace
