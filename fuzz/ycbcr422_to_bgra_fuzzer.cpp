// Packed YCbCr 4:2:2 to BGRA with any alpha, on images of any size and stride.
#include <cstdio>

#include "conversion_statuses.h"
#include "differential.h"
#include "path_primitives.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vastrel::fuzz;
    FuzzedDataProvider input(data, size);
    // The alpha is taken from the input before the images, and both the call and the replay
    // capture it by value.
    const std::uint8_t alpha = input.ConsumeIntegral<std::uint8_t>();
    if (Verbose()) std::fprintf(stderr, "alpha %d\n", alpha);
    ConversionImages images = DecodeConversion(input, 2, 4);
    CheckImageCall(images.source, images.destination,
                   {ConversionStatus(images.source.descriptor(), images.destination.descriptor())},
                   [alpha](IVastrel& service, const ImageDescriptor* source, const ImageDescriptor* destination) {
                       return service.ConvertYCbCr422ToBgra(source, destination, alpha);
                   },
                   [alpha](vastrel::CpuPath path, const ImageDescriptor* source, const ImageDescriptor* destination) {
                       // The replay takes its size from the source record and passes the same
                       // alpha as the shipped call.
                       return vastrel::YCbCr422ToBGROnPath(path, source->pixels, source->stride, destination->pixels,
                                                  destination->stride, {source->width, source->height}, alpha);
                   });
    return 0;
}
