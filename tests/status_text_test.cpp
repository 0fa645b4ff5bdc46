/*
 * Checks how service status codes map to text and how primitive statuses fold into service codes.
 * Codes without the 0x00010000 flag are named only for 0, 0x40000000 and 0x40000001; flagged codes
 * sign-extend their low 16 bits and defer to ippGetStatusString. ToServiceStatus sets that flag,
 * adding 0x40000000 for negative statuses, so -6 becomes 0x4001FFFA and 29 becomes 0x0001001D.
 * Every 16-bit status is round-tripped, and the primitive table is probed to be exactly the
 * defined statuses.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "ipp_core.h"
#include "status_codes.h"

namespace vastrel {
namespace {

struct TextCase {
    VsrStatus code;
    const char* text;
};

TEST(StatusText, GivesTheTextOfEveryCodeFamily) {
    const TextCase cases[] = {
        {0x00000000u, "VSR_OK"},
        {0x40000000u, "VSR_ERROR"},
        {0x40000001u, "VSR_INVALID_PARAM"},
        // No primitive flag: never reaches the primitives' texts.
        {0x40000002u, "unknown error"},
        {0x00000001u, "unknown error"},
        {0x80000000u, "unknown error"},
        {0xFFFEFFFFu, "unknown error"},
        {0x0000001Du, "unknown error"},
        // Primitive flag: the low 16 bits, sign-extended; other bits play no part.
        {0x4001FFF8u, "Null pointer error"},
        {0x0001FFF8u, "Null pointer error"},
        {0xFFFFFFF8u, "Null pointer error"},
        {0xFFFFFFFFu, "Unknown Status Code"},
        {0x00010000u, "No error, it's OK"},
        {0x4001D8F1u, "The requested mode is currently not supported"},
        {0x0001D8F2u, "The target cpu is not supported"},
        {0x00018000u, "Unknown Status Code"},
        {0x00017FFFu, "Unknown Status Code"},
        {0x4001FFFAu, "Wrong value of data size"},
        {0x4001FFF7u, "Not enough memory allocated for the operation"},
        {0x0001001Du, "Wrong ROI that has no intersection with the source or destination ROI. No operation"},
        {0x00010014u, "The target cpu is not Genuine Intel"},
    };
    for (const TextCase& c : cases) {
        // Texts are compared by content; pointer identity is checked in its own test.
        EXPECT_STREQ(StatusText(c.code), c.text) << std::hex << "code 0x" << c.code;
    }
}

TEST(StatusText, SameCodeGivesSamePointerAndTextsStayReadable) {
    const char* first = StatusText(0x4001FFF8u);
    StatusText(0x40000001u);
    StatusText(0x00017FFFu);
    EXPECT_EQ(first, StatusText(0x4001FFF8u));
    EXPECT_STREQ(first, "Null pointer error");
    EXPECT_EQ(StatusText(0x12345678u), StatusText(0x12345678u));
}

TEST(ToServiceStatus, FoldsPrimitiveStatuses) {
    const struct {
        std::int32_t primitive;
        VsrStatus code;
    } cases[] = {
        {0, 0u},           {-6, 0x4001FFFAu},     {-8, 0x4001FFF8u},     {-9, 0x4001FFF7u},
        {29, 0x0001001Du}, {1, 0x00010001u},      {-9999, 0x4001D8F1u},  {-32768, 0x40018000u},
        {32767, 0x00017FFFu},
    };
    for (const auto& c : cases) EXPECT_EQ(ToServiceStatus(c.primitive), c.code) << c.primitive;
}

TEST(ToServiceStatus, EveryPrimitiveStatusRoundTripsToItsOwnText) {
    // The loop covers every value a 16-bit status can take; 0 is skipped because it folds to
    // VSR_OK rather than a flagged code.
    for (std::int32_t s = -32768; s <= 32767; ++s) {
        if (s == 0) continue;
        ASSERT_EQ(StatusText(ToServiceStatus(s)), ippGetStatusString(s)) << s;
    }
    EXPECT_STREQ(StatusText(ToServiceStatus(0)), "VSR_OK");
}

// The defined primitive statuses: 2 + 44 + 75 + 15 + 64 + 1 + 39 = 240 values, the count asserted
// below.
bool Defined(int s) {
    return s == -9999 || s == -9998 || (s >= -209 && s <= -166) || (s >= -164 && s <= -90) ||
           (s >= -83 && s <= -69) || (s >= -67 && s <= -4) || s == -2 || (s >= 0 && s <= 38);
}

TEST(PrimitiveStatusString, ExactlyTheDefinedStatusesHaveTextsOfTheirOwn) {
    std::set<std::string> texts;
    int defined = 0;
    // The range runs well past both ends of the defined statuses, so values on either side must
    // give the unknown text.
    for (int s = -20000; s <= 20000; ++s) {
        const char* text = ippGetStatusString(s);
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text, ippGetStatusString(s)) << "pointer differs between calls for " << s;
        if (!Defined(s)) {
            ASSERT_STREQ(text, "Unknown Status Code") << s;
            continue;
        }
        ++defined;
        ASSERT_STRNE(text, "Unknown Status Code") << s;
        // Each defined status has its own text; a duplicate inserted into the set fails here.
        EXPECT_TRUE(texts.insert(text).second) << "text shared by " << s << ": " << text;
        for (const char* p = text; *p; ++p) ASSERT_TRUE(std::isprint(static_cast<unsigned char>(*p))) << s;
    }
    EXPECT_EQ(defined, 240);
    for (int s : {-165, -89, -88, -87, -86, -85, -84, -68, -3, -1, 39, -210, -9997, -10000, INT32_MIN, INT32_MAX}) {
        EXPECT_STREQ(ippGetStatusString(s), "Unknown Status Code") << s;
    }
}

}  // namespace
}  // namespace vastrel
