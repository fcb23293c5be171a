/*
 * Checks the conversion of text from a named code set to UTF-8, one call per row. Bytes that can't
 * be converted must each come out as a question mark, and an unknown or empty code set name must
 * still let ASCII through.
 */
#include "platform/locale/CodesetToUtf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(CodesetToUtf8, ConvertsOrMarksEveryByte) {
    struct Row {
        const char* note;
        std::string bytes;
        const char* codeset;
        std::string expected;
    };
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // written in one piece, the b after \xFF would become part of the escape.
    const Row rows[] = {
        {"Latin-1 accent", "f\xE9vrier", "ISO-8859-1", "f\xC3\xA9vrier"},
        {"Latin-9 euro sign", "\xA4", "ISO-8859-15", "\xE2\x82\xAC"},
        {"ASCII as the C locale names it", "Sunday", "ANSI_X3.4-1968", "Sunday"},
        {"byte outside ASCII",
         "a\xFF"
         "b",
         "ANSI_X3.4-1968", "a?b"},
        {"UTF-8 passes unchanged", "ao\xC3\xBBt", "UTF-8", "ao\xC3\xBBt"},
        {"UTF-8 in another spelling", "ao\xC3\xBBt", "utf8", "ao\xC3\xBBt"},
        {"lead byte cut short at the end", "a\xA4", "EUC-JP", "a?"},
        {"two-byte character", "\xA4\xA2", "EUC-JP", "\xE3\x81\x82"},
        {"unknown code set keeps ASCII",
         "d\xE9"
         "c.",
         "no-such-codeset", "d?c."},
        {"empty code set name", "ab\x80", "", "ab?"},
        {"empty text", "", "ISO-8859-1", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(duvo::locale::CodesetToUtf8(row.bytes, row.codeset), row.expected);
    }
}

TEST(CodesetToUtf8, ConvertsTextLongerThanOneChunk) {
    // Each byte becomes two, so 1000 bytes in must give 2000 out. A character lost or repeated
    // where one piece of the work ends and the next begins would change the result.
    const std::string latin1(1000, '\xE9');
    std::string utf8;
    for (int i = 0; i < 1000; ++i) utf8 += "\xC3\xA9";
    EXPECT_EQ(duvo::locale::CodesetToUtf8(latin1, "ISO-8859-1"), utf8);
}
