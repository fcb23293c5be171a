/*
 * Checks a byte string class on the inputs where its results are easiest to get wrong: positions
 * outside the text, bytes above ASCII, embedded zeros and long formatted output. Each test builds
 * its own strings and shares nothing with the others.
 */
#include "platform/base/CString.h"

#include <gtest/gtest.h>

TEST(CString, SubstringsClampTheirBounds) {
    struct Row {
        const char* note;
        CString got;
        const char* expected;
    };
    const CString date("20050220");
    // A negative start is moved to 0 and keeps its count, so Mid(-3, 2) gives the first two
    // characters.
    const Row rows[] = {
        {"year", date.Mid(0, 4), "2005"},
        {"month", date.Mid(4, 2), "02"},
        {"day", date.Mid(6, 2), "20"},
        {"count past the end", date.Mid(6, 10), "20"},
        {"start at the end", date.Mid(8, 2), ""},
        {"start past the end", date.Mid(20, 2), ""},
        {"negative start", date.Mid(-3, 2), "20"},
        {"negative count", date.Mid(2, -1), ""},
        {"left", date.Left(4), "2005"},
        {"right", date.Right(2), "20"},
        {"right longer than the text", date.Right(20), "20050220"},
        {"empty text", CString().Mid(0, 4), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_STREQ(row.got, row.expected);
    }
}

TEST(CString, ComparesBytesUnsigned) {
    // 0xE9 is above every ASCII byte, as the runtime's strcmp orders it.
    EXPECT_LT(CString("z"), CString("\xE9"));
    EXPECT_LT(CString(""), CString("0"));
    EXPECT_EQ(CString("20050220"), "20050220");
    EXPECT_LT(CString("2005"), CString("20050220"));
}

TEST(CString, CompareNoCaseFoldsTheAsciiLettersOnly) {
    struct Row {
        const char* a;
        const char* b;
        int result;
    };
    const Row rows[] = {
        {"Lundi", "lUNDI", 0},
        {"Lundi", "Lundis", -1},
        {"b", "A", 1},
        {"", nullptr, 0},
        // The accented letters compare as bytes: 0xC9 before 0xE9.
        {"\xC9t\xE9", "\xE9T\xE9", -1},
        // '[' (0x5B) before 'a', though after 'A'.
        {"[", "a", -1},
    };
    for (const Row& row : rows) {
        // Appending a null pointer to a std::string is undefined, so the null operand gets a name
        // here.
        SCOPED_TRACE(std::string(row.a) + " / " + (row.b ? row.b : "null"));
        EXPECT_EQ(CString(row.a).CompareNoCase(row.b), row.result);
    }
}

TEST(CString, KeepsEmbeddedBytesOfAGivenLength) {
    // The length is given because a plain C string would end at the zero byte, after one
    // character.
    const CString s("a\0b", 3);
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s[2], 'b');
    EXPECT_EQ(s[3], '\0');
    EXPECT_EQ(s[-1], '\0');
}

TEST(CString, FormatsAnyLength) {
    CString s;
    // 300 characters, the dash and four padded digits make 305.
    s.Format("%s-%04d", std::string(300, 'x').c_str(), 5);
    EXPECT_EQ(s.GetLength(), 305);
    EXPECT_STREQ(s.Right(5), "-0005");
}
