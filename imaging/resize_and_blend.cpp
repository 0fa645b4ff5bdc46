#include "resize_and_blend.h"

#include "ipp_types.h"
#include "status_codes.h"

namespace vastrel {

VsrStatus ResizeAndBlend(const ImageDescriptor*, const ImageDescriptor*, std::uint8_t) {
    return ToServiceStatus(ippStsNotSupportedModeErr);  // not built yet
}

}  // namespace vastrel
