#include "platform/base/Cp1252.h"

#include <gtest/gtest.h>

using namespace duvo::cp1252;

TEST(Cp1252, EveryByteRoundTripsThroughUnicode) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(static_cast<unsigned char>(FromUnicode(ToUnicode(static_cast<unsigned char>(b)))), b);
    }
}

TEST(Cp1252, MapsTheUpperHalf) {
    struct Row {
        unsigned char byte;
        char32_t cp;
    };
    const Row rows[] = {{0x80, U'€'}, {0x9C, U'œ'}, {0xB0, U'°'}, {0xC2, U'Â'}, {0xE9, U'é'}, {0xFB, U'û'}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.byte));
        EXPECT_EQ(ToUnicode(row.byte), row.cp);
    }
}

TEST(Cp1252, ConvertsUtf8AndUtf16BothWays) {
    const std::string bytes = "F\xEAte \x80 Ao\xFBt";
    EXPECT_EQ(ToUtf8(bytes), "Fête € Août");
    EXPECT_EQ(FromUtf8("Fête € Août"), bytes);
    EXPECT_EQ(ToUtf16(bytes), u"Fête € Août");
    EXPECT_EQ(FromUtf16(u"Fête € Août"), bytes);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(FromUtf8("a\xE2\x86\x92z"), "a?z");  // U+2192 arrow
    EXPECT_EQ(FromUtf8("\xF0\x9F\x98\x80"), "?");  // beyond the basic plane
    EXPECT_EQ(FromUtf8("\xC3"), "?");              // truncated sequence
    EXPECT_EQ(FromUtf8("\xC0\xAF"), "??");         // overlong: neither byte starts a character
    EXPECT_EQ(FromUtf16(u"\xD83D\xDE00x"), "?x");  // surrogate pair
    EXPECT_EQ(FromUtf16(std::u16string(1, char16_t(0xDC00))), "?");  // lone surrogate
}

// The UTF-16 conversions of whole texts agree with the conversion of each
// character alone, for every byte and every code unit outside the
// surrogates.
TEST(Cp1252, TextsConvertToUtf16AndBackCharacterByCharacter) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    const std::u16string wide = ToUtf16(bytes);
    ASSERT_EQ(wide.size(), bytes.size());
    for (int b = 0; b < 256; ++b) EXPECT_EQ(wide[b], ToUnicode(static_cast<unsigned char>(b))) << b;
    EXPECT_EQ(FromUtf16(wide), bytes);

    std::u16string units;
    std::string expected;
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        units += static_cast<char16_t>(u);
        expected += FromUnicode(u);
    }
    EXPECT_EQ(FromUtf16(units), expected);
}
