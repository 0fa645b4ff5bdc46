// BGRA to packed YCbCr 4:2:2 on images of any size and stride.
#include "conversion_statuses.h"
#include "differential.h"
#include "path_primitives.h"

// Decodes a 4-byte-per-pixel source and a 2-byte-per-pixel destination, then hands CheckImageCall
// the status ConversionStatus expects along with two calls: the public service method and the
// per-path primitive.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vastrel::fuzz;
    FuzzedDataProvider input(data, size);
    ConversionImages images = DecodeConversion(input, 4, 2);
    CheckImageCall(images.source, images.destination,
                   {ConversionStatus(images.source.descriptor(), images.destination.descriptor())},
                   [](IVastrel& service, const ImageDescriptor* source, const ImageDescriptor* destination) {
                       return service.ConvertBgraToYCbCr422(source, destination);
                   },
                   [](vastrel::CpuPath path, const ImageDescriptor* source, const ImageDescriptor* destination) {
                       // The primitive takes raw pointers and strides, with the source's width and
                       // height as the size.
                       return vastrel::BGRToYCbCr422OnPath(path, source->pixels, source->stride, destination->pixels,
                                                  destination->stride, {source->width, source->height});
                   });
    return 0;
}
