// Texts for primitive statuses. Every defined status has a text of its own in
// static storage: fixed wordings for the statuses hosts meet, a generated one
// for the rest.
#include <array>
#include <cstddef>

#include "ipp_core.h"

namespace {

struct StatusRange {
    IppStatus first;
    IppStatus last;
};

// The statuses the layer defines: the gaps (-165, -89..-84, -68, -3, -1) are
// numbers no primitive ever used.
constexpr StatusRange kDefinedRanges[] = {
    {-9999, -9998}, {-209, -166}, {-164, -90}, {-83, -69}, {-67, -4}, {-2, -2}, {0, 38},
};

constexpr std::size_t CountDefined() {
    std::size_t count = 0;
    for (const StatusRange& range : kDefinedRanges) count += static_cast<std::size_t>(range.last - range.first + 1);
    return count;
}
constexpr std::size_t kDefinedCount = CountDefined();
static_assert(kDefinedCount == 240, "the defined statuses are 240");

struct FixedText {
    IppStatus status;
    const char* text;
};

constexpr FixedText kFixedTexts[] = {
    {-9999, "The requested mode is currently not supported"},
    {-9998, "The target cpu is not supported"},
    {-9, "Not enough memory allocated for the operation"},
    {-8, "Null pointer error"},
    {-6, "Wrong value of data size"},
    {0, "No error, it's OK"},
    {20, "The target cpu is not Genuine Intel"},
    {29, "Wrong ROI that has no intersection with the source or destination ROI. No operation"},
};

constexpr char kUnknown[] = "Unknown Status Code";

// Generated wording for the rest: says whether the status is an error or a
// warning and that the number is what to look for, in one printable line.
constexpr std::size_t kTextCapacity = 96;
struct Text {
    char chars[kTextCapacity];
};

constexpr std::size_t Append(Text& text, std::size_t at, const char* piece) {
    while (*piece != '\0') text.chars[at++] = *piece++;
    return at;
}

constexpr std::size_t AppendNumber(Text& text, std::size_t at, IppStatus value) {
    if (value < 0) {
        text.chars[at++] = '-';
        value = -value;
    }
    char digits[8] = {};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count != 0) text.chars[at++] = digits[--count];
    return at;
}

constexpr Text MakeGeneratedText(IppStatus status) {
    Text text{};
    std::size_t at = 0;
    if (status < 0) {
        at = Append(text, at, "Error ");
        at = AppendNumber(text, at, status);
        at = Append(text, at, ": the primitive could not carry out the operation with the arguments given");
    } else {
        at = Append(text, at, "Warning ");
        at = AppendNumber(text, at, status);
        at = Append(text, at, ": the primitive completed the operation with a reservation about its result");
    }
    text.chars[at] = '\0';
    return text;
}

constexpr std::array<Text, kDefinedCount> MakeGeneratedTexts() {
    std::array<Text, kDefinedCount> texts{};
    std::size_t index = 0;
    for (const StatusRange& range : kDefinedRanges) {
        for (IppStatus status = range.first; status <= range.last; ++status) texts[index++] = MakeGeneratedText(status);
    }
    return texts;
}

constexpr std::array<Text, kDefinedCount> kGeneratedTexts = MakeGeneratedTexts();

// Position of a status in kGeneratedTexts, or -1 when it is not defined.
int DefinedIndex(IppStatus status) {
    int base = 0;
    for (const StatusRange& range : kDefinedRanges) {
        if (status >= range.first && status <= range.last) return base + (status - range.first);
        base += range.last - range.first + 1;
    }
    return -1;
}

}  // namespace

const char* ippGetStatusString(IppStatus status) {
    for (const FixedText& fixed : kFixedTexts) {
        if (fixed.status == status) return fixed.text;
    }
    const int index = DefinedIndex(status);
    if (index < 0) return kUnknown;
    return kGeneratedTexts[static_cast<std::size_t>(index)].chars;
}
