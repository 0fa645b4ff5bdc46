// Vastrel.dll as the Windows loader and a host see the file: one export, found
// by name and by ordinal 1, and the version resource.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "loaded_library.h"

namespace vastrel::test {
namespace {

// The library is loaded directly rather than through LoadedLibrary so each export lookup can be
// checked and the test can end by asserting that FreeLibrary returns TRUE.
TEST(LibraryFile, OneExportByNameAndByOrdinalOne) {
    HMODULE module = LoadLibraryA(LibraryPath());
    ASSERT_NE(module, nullptr);
    const FARPROC by_name = GetProcAddress(module, "VastrelGetInstance");
    // MAKEINTRESOURCEA(1) passes the number 1 in place of a name pointer, so GetProcAddress
    // searches by ordinal; equality with the by-name address shows both reach the same function.
    const FARPROC by_ordinal = GetProcAddress(module, MAKEINTRESOURCEA(1));
    ASSERT_NE(by_name, nullptr);
    EXPECT_EQ(by_ordinal, by_name);
    // A failed lookup of ordinal 2 shows that ordinal 2 is not exported.
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(2)), nullptr);
    // Decorated or C++ names would mean the wrong symbol is exported.
    EXPECT_EQ(GetProcAddress(module, "_VastrelGetInstance"), nullptr);
    // The entry callback must not be reachable through the export table under this name.
    EXPECT_EQ(GetProcAddress(module, "DllMain"), nullptr);
    // Calling through the ordinal's address, cast via void* to the factory type, shows that the
    // ordinal entry is callable and returns an instance.
    IVastrel* service = reinterpret_cast<VastrelGetInstanceFn>(reinterpret_cast<void*>(by_ordinal))();
    EXPECT_NE(service, nullptr);
    EXPECT_EQ(FreeLibrary(module), TRUE);
}

// Reads the file's whole version block into data_ before each test, so the tests only query memory
// with VerQueryValueA.
class VersionResource : public ::testing::Test {
protected:
    void SetUp() override {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(LibraryPath(), &ignored);
        // A size of 0 means the file has no version resource; the ASSERT in SetUp stops the test
        // before data_ is read.
        ASSERT_NE(size, 0u) << "no version resource";
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(LibraryPath(), 0, size, data_.data()));
    }

    std::string Text(const std::string& field) {
        struct Translation {
            WORD language;
            WORD code_page;
        }* translation = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                            &length) ||
            length < sizeof(Translation)) {
            return "<no translation>";
        }
        // The prefix, eight hex digits, the closing backslash and the terminator take 26 bytes.
        char key[64];
        wsprintfA(key, "\\StringFileInfo\\%04x%04x\\", translation->language, translation->code_page);
        char* text = nullptr;
        if (!VerQueryValueA(data_.data(), (key + field).c_str(), reinterpret_cast<void**>(&text), &length)) {
            return "<missing>";
        }
        return std::string(text);
    }

    std::vector<char> data_;
};

// MAKELONG(low, high) packs 1.1.0.10300 as two DWORDs: the high DWORD holds 1 and 1, and the low
// DWORD holds 0 in its high word and 10300 in its low word.
TEST_F(VersionResource, NumbersAreOnePointOneZeroTenThreeHundred) {
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data_.data(), "\\", reinterpret_cast<void**>(&info), &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(info->dwFileVersionMS, MAKELONG(1, 1));
    EXPECT_EQ(info->dwFileVersionLS, MAKELONG(10300, 0));
    EXPECT_EQ(info->dwProductVersionMS, MAKELONG(1, 1));
    EXPECT_EQ(info->dwProductVersionLS, MAKELONG(10300, 0));
    EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST_F(VersionResource, TextFields) {
    const struct {
        const char* field;
        const char* text;
    } fields[] = {
        {"FileVersion", "1.1.00.10300"},     {"ProductVersion", "1.1.00.10300"},
        {"FileDescription", "Vastrel.dll"},  {"InternalName", "Vastrel.dll"},
        {"OriginalFilename", "Vastrel.dll"}, {"ProductName", "Vastrel.dll"},
    };
    // Each mismatch message names the field that failed.
    for (const auto& f : fields) EXPECT_EQ(Text(f.field), f.text) << f.field;
}

}  // namespace
}  // namespace vastrel::test
