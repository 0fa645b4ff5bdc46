// Placeholder until the primitive is built: refuses every call.
#include "ippi.h"

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u*, int, const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiAlphaType) { return ippStsNotSupportedModeErr; }
