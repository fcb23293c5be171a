// Resources found by type and id in a module's table, and strings copied out
// of it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/kernel/LastError.h"
#include "platform/kernel/Resources.h"

namespace {

constexpr char kGeneral[] = "G\xE9n\xE9ral";  // "Général" in Windows-1252
constexpr unsigned char kTypeLib[] = {1, 2, 3};
// The order of the entries counts. The first and the last share type and id 200, and the test of
// the lookup expects the first, so swapping them would make it fail. Sizes leave out the closing
// NUL: kGeneral takes 8 bytes as an array and is listed with 7.
constexpr std::array kEntries{
    DUVO_RESOURCE{DUVO_RT_STRING, 200, DUVO_LANG_FRENCH, kGeneral, sizeof kGeneral - 1},
    DUVO_RESOURCE{DUVO_RT_STRING, 1, DUVO_LANG_FRENCH, "", 0},
    DUVO_RESOURCE{DUVO_RT_TYPELIB, 1, DUVO_LANG_FRENCH, kTypeLib, sizeof kTypeLib},
    DUVO_RESOURCE{DUVO_RT_STRING, 200, DUVO_LANG_ENGLISH, "General", 7},
};
constexpr DUVO_RESOURCE_TABLE kTable{DUVO_RESOURCE_TABLE_VERSION, kEntries.size(), kEntries.data()};
const HMODULE kModule = &kTable;

}  // namespace

TEST(FindResource, FindsTheFirstResourceOfATypeAndAnId) {
    struct Row {
        const char* note;
        LPCTSTR name;
        LPCTSTR type;
        const DUVO_RESOURCE* expected;
        DWORD error;  // when none is found
    };
    const Row rows[] = {
        {"the first of two of the same type and id", MAKEINTRESOURCE(200), RT_STRING, &kEntries[0], 0},
        {"an empty string", MAKEINTRESOURCE(1), RT_STRING, &kEntries[1], 0},
        {"the same id in another type", MAKEINTRESOURCE(1), RT_TYPELIB, &kEntries[2], 0},
        {"an id the type does not have", MAKEINTRESOURCE(2), RT_STRING, nullptr,
         ERROR_RESOURCE_NAME_NOT_FOUND},
        {"a type the module does not have", MAKEINTRESOURCE(1), RT_VERSION, nullptr,
         ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"a name that is not an id", "GENERAL", RT_STRING, nullptr, ERROR_INVALID_PARAMETER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const HRSRC found = FindResource(kModule, row.name, row.type);
        EXPECT_EQ(found, row.expected);
        // The last error is compared only when nothing is expected to be found; the 0 in the other
        // rows is a filler.
        if (!row.expected) {
            EXPECT_EQ(GetLastError(), row.error);
        }
    }
    EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(1), RT_STRING), nullptr);

    const HRSRC typeLib = FindResource(kModule, MAKEINTRESOURCE(1), RT_TYPELIB);
    // The pointer is compared, not the bytes: LoadResource must hand out the table's own data
    // rather than a copy of it.
    EXPECT_EQ(LoadResource(kModule, typeLib), kTypeLib);
    EXPECT_EQ(SizeofResource(kModule, typeLib), 3u);
    EXPECT_EQ(LoadResource(kModule, nullptr), nullptr);
    EXPECT_EQ(SizeofResource(kModule, nullptr), 0u);
}

TEST(LoadString, CopiesTheTextCutToTheBuffer) {
    struct Row {
        const char* note;
        UINT id;
        int size;
        int expected;
        std::string text;
    };
    // The size counts the NUL but the result does not. With 200, size 8 holds the 7 letters and
    // the NUL, size 7 leaves room for 6 letters, and size 1 gives 0 and an empty text. A missing
    // string also gives 0 and an empty text, so the caller can't tell it from an empty one.
    const Row rows[] = {
        {"room for the text and its NUL", 200, 64, 7, kGeneral},
        {"exactly room", 200, 8, 7, kGeneral},
        {"one byte short: cut", 200, 7, 6, std::string(kGeneral, 6)},
        {"room for the NUL only", 200, 1, 0, ""},
        {"an empty string", 1, 64, 0, ""},
        {"no such string", 3, 64, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        char buffer[64];
        // With no zero byte left in the buffer, the text can only end where LoadString wrote its
        // NUL.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        EXPECT_EQ(LoadString(kModule, row.id, buffer, row.size), row.expected);
        EXPECT_EQ(std::string(buffer), row.text);
    }
    char untouched[4] = "abc";
    // With size 0 not even the NUL is written, so the old text must survive.
    EXPECT_EQ(LoadString(kModule, 200, untouched, 0), 0);
    EXPECT_EQ(std::string(untouched), "abc");
}
