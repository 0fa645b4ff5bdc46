// The exported factory: one service object per loaded copy of the library, in
// static storage, built by the first call.
#include <new>

#include "host_entry.h"
#include "vastrel_impl.h"

namespace {

alignas(vastrel::VastrelImpl) unsigned char g_instance_storage[sizeof(vastrel::VastrelImpl)];

}  // namespace

extern "C" VASTREL_API VASTREL_HOST_ENTRY IVastrel* VastrelGetInstance() {
    // A function-local static is the construction flag: the compiler's guard
    // makes racing first calls wait for one construction, and later calls cost
    // one test of it. The object is never destroyed (no destructor to run).
    static IVastrel* const instance = new (g_instance_storage) vastrel::VastrelImpl();
    return instance;
}
