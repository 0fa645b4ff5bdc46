// The service's status scheme: primitive statuses folded into service codes,
// and the text for any code.
#ifndef VASTREL_SERVICE_STATUS_CODES_H
#define VASTREL_SERVICE_STATUS_CODES_H

#include <cstdint>

#include "vastrel.h"

namespace vastrel {

// 0 stays 0; any other status keeps its low 16 bits, gains the primitive flag,
// and the error flag when it is negative.
VsrStatus ToServiceStatus(std::int32_t primitive_status);

// Text for any 32-bit code; static storage.
const char* StatusText(VsrStatus status);

}  // namespace vastrel

#endif
