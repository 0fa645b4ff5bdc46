// Placeholders for primitives that are not built yet: they refuse every call.
#include "ippi.h"

IppStatus ippiResize_8u_C4R(const Ipp8u*, IppiSize, int, IppiRect, Ipp8u*, int, IppiSize, double, double, int) {
    return ippStsNotSupportedModeErr;
}

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u*, int, const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiAlphaType) {
    return ippStsNotSupportedModeErr;
}

IppStatus ippiBGRToYCbCr422_8u_AC4C2R(const Ipp8u*, int, Ipp8u*, int, IppiSize) { return ippStsNotSupportedModeErr; }

IppStatus ippiYCbCr422ToBGR_8u_C2C4R(const Ipp8u*, int, Ipp8u*, int, IppiSize, Ipp8u) {
    return ippStsNotSupportedModeErr;
}
