// Placeholder until the primitive is built: refuses every call.
#include "ippi.h"

IppStatus ippiYCbCr422ToBGR_8u_C2C4R(const Ipp8u*, int, Ipp8u*, int, IppiSize, Ipp8u) { return ippStsNotSupportedModeErr; }
