#include "status_codes.h"

#include "ipp_core.h"

namespace vastrel {

VsrStatus ToServiceStatus(std::int32_t primitive_status) {
    if (primitive_status == 0) return VSR_OK;
    VsrStatus code = (static_cast<VsrStatus>(primitive_status) & VSR_PRIMITIVE_FIELD) | VSR_PRIMITIVE_FLAG;
    if (primitive_status < 0) code |= VSR_ERROR_FLAG;
    return code;
}

const char* StatusText(VsrStatus status) {
    // The primitive flag decides first: its other bits never make a code one
    // of ours.
    if (status & VSR_PRIMITIVE_FLAG) {
        const auto field = static_cast<std::int16_t>(static_cast<std::uint16_t>(status & VSR_PRIMITIVE_FIELD));
        return ippGetStatusString(static_cast<IppStatus>(field));
    }
    switch (status) {
        case VSR_OK: return "VSR_OK";
        case VSR_ERROR: return "VSR_ERROR";
        case VSR_INVALID_PARAM: return "VSR_INVALID_PARAM";
        default: return "unknown error";
    }
}

}  // namespace vastrel
