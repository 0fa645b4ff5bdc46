// Resize in both modes at any opacity, on images of any size and stride.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "differential.h"
#include "fuzz_image.h"
#include "path_primitives.h"

namespace vastrel::fuzz {
namespace {

bool Positive(const ImageDescriptor& image) { return image.width > 0 && image.height > 0; }

bool SameSize(const ImageDescriptor& a, const ImageDescriptor& b) {
    return a.width == b.width && a.height == b.height;
}

// A destination whose area no temporary image is ever made for.
bool NoTemporaryFor(const ImageDescriptor& destination) {
    // Non-positive sides never lead to a temporary. Otherwise width × height × 4 is computed in 64
    // bits from the sides read as unsigned: 65536 × 16384 × 4 = 2^32, above the 32-bit maximum, so
    // no temporary counts as made for such a destination.
    if (!Positive(destination)) return true;
    const std::uint64_t bytes = std::uint64_t{static_cast<std::uint32_t>(destination.width)} *
                                static_cast<std::uint32_t>(destination.height) * 4;
    return bytes > std::numeric_limits<std::uint32_t>::max();
}

// Every status the call may return for these records. Where the library has
// a choice (blending with no pixels to blend) any refusal is fine, as long as
// nothing is written.
std::vector<VsrStatus> ResizeStatuses(const ImageDescriptor& destination, const ImageDescriptor& source,
                                      std::int32_t mode, std::uint8_t opacity) {
    // Used where the records do not settle which check answers. CheckImageCall still demands that
    // a refused call leaves both images unchanged.
    const std::vector<VsrStatus> any = {VSR_OK, VSR_NULL_POINTER, VSR_BAD_SIZE, VSR_NO_MEMORY, VSR_INVALID_PARAM};
    const bool null = destination.pixels == nullptr || source.pixels == nullptr;
    // Any mode but 0 and 1 is refused before anything else, null pointers and sizes included.
    if (mode != 0 && mode != 1) return {VSR_INVALID_PARAM};
    if (mode == 0) {
        if (null) return {VSR_NULL_POINTER};
        if (!Positive(destination) || !Positive(source)) return {VSR_BAD_SIZE};
        // Valid records may still give VSR_NO_MEMORY, so both statuses are accepted.
        return {VSR_OK, VSR_NO_MEMORY};
    }
    if (SameSize(destination, source)) {
        if (opacity == 255) {
            if (null) return {VSR_NULL_POINTER};
            if (!Positive(destination)) return {VSR_BAD_SIZE};
            return {VSR_OK};
        }
        // Below full opacity, a same-size blend with non-null pointers and no negative side must
        // succeed, even when a side is zero.
        if (null || destination.width < 0 || destination.height < 0) return any;
        return {VSR_OK};
    }
    // From here the sizes differ, so a temporary is needed; where none can be described, several
    // checks could be the one that refuses.
    if (NoTemporaryFor(destination)) return any;
    if (source.pixels == nullptr) return {VSR_NULL_POINTER};
    if (!Positive(source)) return {VSR_BAD_SIZE};
    // Here the source is non-null with positive sides, so a null destination is the only fault
    // left; at full opacity it may be refused as a null pointer or as out of memory.
    if (destination.pixels == nullptr) return opacity == 255 ? std::vector<VsrStatus>{VSR_NULL_POINTER, VSR_NO_MEMORY} : any;
    return {VSR_OK, VSR_NO_MEMORY};
}

IppStatus ResizeOnPath(CpuPath path, const ImageDescriptor& destination, const ImageDescriptor& source) {
    return vastrel::ResizeOnPath(path, source.pixels, {source.width, source.height}, source.stride,
                                 {0, 0, source.width, source.height}, destination.pixels, destination.stride,
                                 {destination.width, destination.height}, 1, 1, IPPI_INTER_LINEAR);
}

// The pixel work of a successful call, step by step as the operation does it.
IppStatus ReplayOnPath(CpuPath path, const ImageDescriptor& destination, const ImageDescriptor& source,
                       std::int32_t mode, std::uint8_t opacity) {
    if (mode == 0) return ResizeOnPath(path, destination, source);
    ImageDescriptor overlay = source;
    std::vector<std::uint8_t> temporary;
    // Does what the operation does: a zero-filled temporary of the destination's size, packed at
    // width × 4 bytes per row, receives the resized source and becomes the overlay. A failing
    // resize ends the replay with its status.
    if (!SameSize(destination, source)) {
        temporary.assign(static_cast<std::size_t>(destination.width) * 4 * static_cast<std::size_t>(destination.height), 0);
        overlay = {destination.width, destination.height, temporary.data(), destination.width * 4};
        if (const IppStatus status = ResizeOnPath(path, overlay, source); status != ippStsNoErr) return status;
    }
    if (opacity == 255) {
        return AlphaCompOnPath(path, overlay.pixels, overlay.stride, destination.pixels, destination.stride,
                               destination.pixels, destination.stride, {destination.width, destination.height},
                               ippAlphaOver);
    }
    return AlphaCompAtOpacityOnPath(path, overlay.pixels, overlay.stride, destination.pixels, destination.stride,
                                    {destination.width, destination.height}, opacity);
}

std::int32_t DecodeMode(FuzzedDataProvider& input) {
    const int pick = input.ConsumeIntegralInRange(0, 15);
    // Draws 0..6 give mode 0 and 7..13 give mode 1, seven in 16 each; the last two take any 32-bit
    // value.
    if (pick < 7) return 0;
    if (pick < 14) return 1;
    return input.ConsumeIntegral<std::int32_t>();
}

std::uint8_t DecodeOpacity(FuzzedDataProvider& input) {
    // A quarter of inputs get full opacity and a quarter get the ends 0 or 254 below it; the rest
    // get any byte.
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: return 255;
        case 1: return input.ConsumeBool() ? 0 : 254;
        default: return input.ConsumeIntegral<std::uint8_t>();
    }
}

}  // namespace
}  // namespace vastrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vastrel::fuzz;
    FuzzedDataProvider input(data, size);
    const std::int32_t mode = DecodeMode(input);
    const std::uint8_t opacity = DecodeOpacity(input);
    const Layout destination_layout = DecodeLayout(input, 4);
    // One input in four gives the source the destination's sides, the case where blending needs no
    // temporary.
    const bool same_size = input.ConsumeIntegralInRange(0, 3) == 0;
    const Layout source_layout = DecodeLayout(input, 4, same_size ? &destination_layout : nullptr);

    const ImageDescriptor destination_sizes{destination_layout.width, destination_layout.height, nullptr, 0};
    // For a 300 × 300 destination the temporary would need 360000 bytes, above kArenaBytes
    // (262144). Such an input returns -1, which libFuzzer treats as a rejected input.
    const bool sizes_differ = destination_layout.width != source_layout.width ||
                              destination_layout.height != source_layout.height;
    // Blending into a large destination of another size makes a temporary
    // image of that size: real work, not a finding.
    if (mode == 1 && sizes_differ && !NoTemporaryFor(destination_sizes) &&
        std::uint64_t{static_cast<std::uint32_t>(destination_layout.width)} *
                static_cast<std::uint32_t>(destination_layout.height) * 4 > kArenaBytes)
        return -1;

    // An invalid mode reads no pixel, so oversized images may even point at
    // inaccessible memory.
    const FuzzImage::Oversized oversized =
        mode != 0 && mode != 1 ? FuzzImage::Oversized::kInaccessible : FuzzImage::Oversized::kNull;
    if (Verbose()) std::fprintf(stderr, "mode %d, opacity %d\n", mode, opacity);
    // Each image draws its pixel seed from the input, so the order of these two lines fixes which
    // bytes feed which image.
    FuzzImage destination(destination_layout, oversized, input);
    FuzzImage source(source_layout, oversized, input);
    CheckImageCall(source, destination,
                   ResizeStatuses(destination.descriptor(), source.descriptor(), mode, opacity),
                   [&](IVastrel& service, const ImageDescriptor* src, const ImageDescriptor* dst) {
                       // CheckImageCall passes the source first, while Resize takes the
                       // destination first.
                       return service.Resize(dst, src, mode, opacity);
                   },
                   [&](vastrel::CpuPath path, const ImageDescriptor* src, const ImageDescriptor* dst) {
                       return ReplayOnPath(path, *dst, *src, mode, opacity);
                   });
    return 0;
}
