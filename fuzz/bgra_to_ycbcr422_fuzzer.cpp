// BGRA to packed YCbCr 4:2:2 on images of any size and stride.
#include "conversion_statuses.h"
#include "differential.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vastrel::fuzz;
    FuzzedDataProvider input(data, size);
    ConversionImages images = DecodeConversion(input, 4, 2);
    CheckImageCall(images.source, images.destination,
                   {ConversionStatus(images.source.descriptor(), images.destination.descriptor())},
                   [](IVastrel& service, const ImageDescriptor* source, const ImageDescriptor* destination) {
                       return service.ConvertBgraToYCbCr422(source, destination);
                   });
    return 0;
}
