// Links against the installed library the ordinary way, with its import.
#include <cstdio>
#include <cstring>

#include <vastrel.h>

int main() {
    IVastrel* service = VastrelGetInstance();
    if (service == nullptr || service != VastrelGetInstance()) return 1;
    const char* text = service->GetStatusText(VSR_INVALID_PARAM);
    std::puts(text);
    return std::strcmp(text, "VSR_INVALID_PARAM") == 0 ? 0 : 1;
}
