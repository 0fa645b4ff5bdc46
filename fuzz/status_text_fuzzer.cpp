// GetStatusText on any 32-bit code.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>

#include "differential.h"
#include "fuzz_check.h"
#include "vastrel_impl.h"

namespace {

// Longest text accepted; strnlen reads at most this many bytes, so the scan stops even if no
// terminator comes.
constexpr std::size_t kLongestText = 256;

const char* const kServiceTexts[] = {"VSR_OK", "VSR_ERROR", "VSR_INVALID_PARAM", "unknown error"};

bool IsServiceText(const char* text) {
    for (const char* own : kServiceTexts) {
        if (std::strcmp(text, own) == 0) return true;
    }
    return false;
}

const char* ExpectedServiceText(VsrStatus code) {
    if (code == VSR_OK) return "VSR_OK";
    if (code == VSR_ERROR) return "VSR_ERROR";
    if (code == VSR_INVALID_PARAM) return "VSR_INVALID_PARAM";
    return "unknown error";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const VsrStatus code = input.ConsumeIntegral<VsrStatus>();
    IVastrel& service = vastrel::fuzz::ShippedService();
    const char* text = service.GetStatusText(code);

    FUZZ_CHECK(text != nullptr, "no text for 0x%08X", code);
    const std::size_t length = strnlen(text, kLongestText);
    FUZZ_CHECK(length > 0 && length < kLongestText, "text of 0x%08X is empty or unterminated", code);
    for (std::size_t i = 0; i < length; ++i)
        FUZZ_CHECK(text[i] >= 0x20 && text[i] < 0x7F, "text of 0x%08X is not printable ASCII", code);
    // The same code must give the very same pointer again, so the texts are compared by address,
    // not by content.
    FUZZ_CHECK(service.GetStatusText(code) == text, "0x%08X gives a different pointer the second time", code);

    // The library's implementation class, linked into this binary, must give the same text as the
    // loaded library.
    vastrel::VastrelImpl linked;
    FUZZ_CHECK(std::strcmp(linked.GetStatusText(code), text) == 0, "shipped and linked texts of 0x%08X differ",
               code);
    if (code & VSR_PRIMITIVE_FLAG) {
        // Only the 16-bit field counts: the error flag and the high bits do not.
        const VsrStatus bare = (code & VSR_PRIMITIVE_FIELD) | VSR_PRIMITIVE_FLAG;
        FUZZ_CHECK(service.GetStatusText(bare) == text, "0x%08X and 0x%08X differ", code, bare);
        // A code carrying the primitive flag must never give one of the service's own texts, the
        // unknown-error text included.
        FUZZ_CHECK(!IsServiceText(text), "0x%08X carries a primitive status but gives \"%s\"", code, text);
    } else {
        // A code without the flag is matched against the fixed table above; any other such code
        // must give the unknown-error text.
        FUZZ_CHECK(std::strcmp(text, ExpectedServiceText(code)) == 0, "0x%08X gives \"%s\"", code, text);
    }
    return 0;
}
