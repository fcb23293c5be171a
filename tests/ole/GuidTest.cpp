/*
 * Checks the text form of GUIDs and the reading of HRESULT codes. One sample GUID is formatted to
 * its registry form, and the accepted spellings must parse back to that same constant, so printing
 * and parsing check each other. Refused spellings must come back as an empty optional.
 */
#include "platform/ole/Guid.h"

#include <gtest/gtest.h>

#include "platform/ole/HResult.h"

namespace {

constexpr GUID kSample = {0x6B29FC40, 0xCA47, 0x1067, {0xB3, 0x1D, 0x00, 0xDD, 0x01, 0x06, 0x62, 0xDA}};

TEST(Guid, FormatsInRegistryForm) {
    EXPECT_EQ(duvo::ole::FormatGuid(kSample), "{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    EXPECT_EQ(duvo::ole::FormatGuid(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(GUID{}, GUID_NULL);
}

TEST(Guid, ParsesWhatItPrintsAndRefusesTheRest) {
    struct Row {
        const char* note;
        const char* text;
        bool valid;
    };
    const Row rows[] = {
        {"braces", "{6B29FC40-CA47-1067-B31D-00DD010662DA}", true},
        {"no braces", "6B29FC40-CA47-1067-B31D-00DD010662DA", true},
        {"lower case", "6b29fc40-ca47-1067-b31d-00dd010662da", true},

        {"empty", "", false},
        {"one brace", "{6B29FC40-CA47-1067-B31D-00DD010662DA", false},
        {"dash misplaced", "6B29FC4-0CA47-1067-B31D-00DD010662DA", false},
        {"not hexadecimal", "6B29FC40-CA47-1067-B31D-00DD010662DG", false},
        {"too long", "6B29FC40-CA47-1067-B31D-00DD010662DA0", false},
        {"sign", "+B29FC40-CA47-1067-B31D-00DD010662DA", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const auto g = duvo::ole::ParseGuid(row.text);
        // Asserted because the value is dereferenced below; a mismatch ends the test at this row.
        ASSERT_EQ(g.has_value(), row.valid);
        if (row.valid) {
            EXPECT_EQ(*g, kSample);
        }
    }
}

TEST(HResult, TellsSuccessFromFailureAndDescribesCodes) {
    EXPECT_TRUE(SUCCEEDED(S_OK));
    EXPECT_TRUE(SUCCEEDED(S_FALSE));
    EXPECT_TRUE(FAILED(E_FAIL));
    EXPECT_TRUE(FAILED(DISP_E_BADPARAMCOUNT));
    // HRESULT is signed, so a failure code is negative; the cast compares its 32 bits with the
    // unsigned constant.
    EXPECT_EQ(static_cast<unsigned>(DISP_E_TYPEMISMATCH), 0x80020005u);
    EXPECT_EQ(duvo::ole::DescribeHResult(DISP_E_UNKNOWNNAME), "unknown name");
    // A code without a text of its own is described by its number in hexadecimal.
    EXPECT_EQ(duvo::ole::DescribeHResult(static_cast<HRESULT>(0x80001234)), "error 0x80001234");
}

}  // namespace
