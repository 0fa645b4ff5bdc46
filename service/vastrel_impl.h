// The one implementation of IVastrel. It holds no data: every operation
// depends only on its arguments and the processor path chosen at load.
#ifndef VASTREL_SERVICE_VASTREL_IMPL_H
#define VASTREL_SERVICE_VASTREL_IMPL_H

#include "host_entry.h"
#include "vastrel.h"

namespace vastrel {

struct VastrelImpl : public IVastrel {
    VASTREL_HOST_ENTRY const char* GetStatusText(VsrStatus status) override;
    VASTREL_HOST_ENTRY VsrStatus Resize(const ImageDescriptor* destination, const ImageDescriptor* source,
                                        std::int32_t mode, std::uint8_t opacity) override;
    VASTREL_HOST_ENTRY VsrStatus ConvertBgraToYCbCr422(const ImageDescriptor* source,
                                                       const ImageDescriptor* destination) override;
    VASTREL_HOST_ENTRY VsrStatus ConvertYCbCr422ToBgra(const ImageDescriptor* source,
                                                       const ImageDescriptor* destination,
                                                       std::uint8_t alpha) override;
};

}  // namespace vastrel

#endif
