// Processor-path selection and status texts of the primitives layer.
#ifndef VASTREL_PRIMITIVES_IPP_CORE_H
#define VASTREL_PRIMITIVES_IPP_CORE_H

#include "ipp_types.h"

// Probes the running processor and stores the path every later primitive call
// takes. Returns ippStsNoErr on a GenuineIntel processor with CPUID, otherwise
// ippStsNonIntelCpu; the path is stored in both cases.
IppStatus ippStaticInit();

// Fixed text for a primitive status; "Unknown Status Code" for undefined ones.
// Static storage: the same pointer for the same status, never null.
const char* ippGetStatusString(IppStatus status);

#endif
