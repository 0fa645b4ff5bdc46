// Placeholder until the primitive is built: refuses every call.
#include "ippi.h"

IppStatus ippiResize_8u_C4R(const Ipp8u*, IppiSize, int, IppiRect, Ipp8u*, int, IppiSize, double, double, int) { return ippStsNotSupportedModeErr; }
