// Placeholder until the primitive is built: refuses every call.
#include "ippi.h"

IppStatus ippiBGRToYCbCr422_8u_AC4C2R(const Ipp8u*, int, Ipp8u*, int, IppiSize) { return ippStsNotSupportedModeErr; }
