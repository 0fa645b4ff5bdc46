// Extra exports of VastrelTestExports.dll, a test-only build of the library's
// objects: they let host tests watch the loader's calls of the entry callback
// from outside. The shipped Vastrel.dll has none of them.
#include "cpu_path.h"

extern "C" const char* VastrelTestSelectedPath() { return vastrel::CpuPathName(vastrel::SelectedCpuPath()); }

extern "C" void VastrelTestStorePath(int path) { vastrel::StoreSelectedCpuPath(static_cast<vastrel::CpuPath>(path)); }
