// Runs one image operation through the shipped library and checks what every
// call must keep, then repeats its pixel work on each processor path of the
// library's own primitives, linked in: every path must give the same bytes.
#ifndef VASTREL_FUZZ_DIFFERENTIAL_H
#define VASTREL_FUZZ_DIFFERENTIAL_H

#include <functional>
#include <vector>

#include "cpu_path.h"
#include "fuzz_image.h"
#include "ipp_types.h"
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

// Does the pixel work of a call that succeeded on the named path, through the
// primitives the operation calls, the library's own objects linked in; returns
// the primitive status of the last of them.
using PathReplay = std::function<IppStatus(CpuPath, const ImageDescriptor*, const ImageDescriptor*)>;

// Aborts unless: no record changes; the status is among `allowed`; the source
// keeps every byte; the destination keeps every byte on failure and every byte
// outside its rows on success; and, after a success, the replay on every
// processor path succeeds and leaves the shipped library's bytes.
void CheckImageCall(FuzzImage& source, FuzzImage& destination, const std::vector<VsrStatus>& allowed,
                    const ImageCall& call, const PathReplay& replay);

}  // namespace vastrel::fuzz

#endif
