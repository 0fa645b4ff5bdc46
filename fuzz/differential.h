// Runs one image operation through the shipped library and checks what every
// call must keep, then repeats it on each processor path of the library's own
// objects, linked in: every path must give the generic path's bytes.
#ifndef VASTREL_FUZZ_DIFFERENTIAL_H
#define VASTREL_FUZZ_DIFFERENTIAL_H

#include <functional>
#include <vector>

#include "fuzz_image.h"
#include "vastrel.h"

namespace vastrel::fuzz {

// The service of the built libvastrel.so, loaded once per process.
IVastrel& ShippedService();

// With VASTREL_FUZZ_VERBOSE set, prints each call's arguments before it is
// made: how a finding is read back from the input that shows it.
bool Verbose();
void Describe(const char* name, const ImageDescriptor& image);

// Calls the operation with (source, destination) in the order it takes them.
using ImageCall = std::function<VsrStatus(IVastrel&, const ImageDescriptor*, const ImageDescriptor*)>;

// Aborts unless: no record changes; the status is among `allowed`; the source
// keeps every byte; the destination keeps every byte on failure and every byte
// outside its rows on success; and every processor path returns the same
// status and leaves the same bytes as the shipped library.
void CheckImageCall(FuzzImage& source, FuzzImage& destination, const std::vector<VsrStatus>& allowed,
                    const ImageCall& call);

}  // namespace vastrel::fuzz

#endif
