/*
 * Checks BSTR, the length-counted UTF-16 string of automation, its conversions to and from
 * Windows-1252 and UTF-8, and the owning wrapper ComBstr. The conversion tables run one way for
 * each row and back again where nothing was lost. Raw strings are freed by hand with
 * SysFreeString, those in a ComBstr by the wrapper.
 */
#include <gtest/gtest.h>

#include "platform/ole/Bstr.h"
#include "platform/ole/ComBstr.h"
#include "platform/ole/Utf16.h"

using duvo::ole::ComBstr;

namespace {

TEST(Bstr, StoresItsLengthAndMayHoldNul) {
    BSTR abc = SysAllocString(u"abc");
    EXPECT_EQ(SysStringLen(abc), 3u);
    EXPECT_EQ(std::u16string(abc), u"abc");  // NUL-terminated too
    SysFreeString(abc);

    // The length has to be passed, as SysAllocString would stop at the first NUL and store "a".
    BSTR withNul = SysAllocStringLen(u"a\0b", 3);
    EXPECT_EQ(SysStringLen(withNul), 3u);
    EXPECT_EQ(duvo::ole::BstrView(withNul), std::u16string_view(u"a\0b", 3));
    SysFreeString(withNul);

    // A null source with a length gives that many zero characters to be filled in later.
    BSTR zeros = SysAllocStringLen(nullptr, 4);
    EXPECT_EQ(duvo::ole::BstrView(zeros), std::u16string(4, u'\0'));
    SysFreeString(zeros);

    // An empty string is still an allocation, distinct from the null BSTR, and has to be freed
    // too.
    BSTR empty = SysAllocString(u"");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

TEST(Bstr, NullIsTheEmptyString) {
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    EXPECT_EQ(duvo::ole::BstrToCString(nullptr), "");
    EXPECT_EQ(duvo::ole::BstrToUtf8(nullptr), "");
    EXPECT_EQ(ComBstr().Length(), 0u);
}

TEST(Bstr, ConvertsToAndFromWindows1252) {
    struct Row {
        const char* note;
        std::u16string utf16;
        std::string cp1252;  // what the control sees
        bool roundTrips;
    };
    // A character the code page lacks becomes one question mark. U+1F600 takes two UTF-16 units, a
    // surrogate pair, yet gives a single mark, so pairs are joined before they are looked up.
    const Row rows[] = {
        {"ASCII", u"Atelier", "Atelier", true},
        {"accents", u"\u00C9t\u00E9 f\u00EAte", "\xC9t\xE9 f\xEAte", true},
        {"euro sign", u"10 \u20AC", "10 \x80", true},
        {"oe ligature", u"\u0153uvre", "\x9Cuvre", true},
        {"embedded NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3), true},

        {"arrow outside the code page", u"a\u2192b", "a?b", false},
        {"character beyond the basic plane", u"\U0001F600!", "?!", false},
        {"lone surrogate", std::u16string(1, char16_t(0xD800)), "?", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const ComBstr b(row.utf16);
        EXPECT_EQ(duvo::ole::BstrToCString(b.get()).bytes(), row.cp1252);
        if (row.roundTrips) {
            EXPECT_EQ(ComBstr::FromCString(CString(std::string_view(row.cp1252))).View(), row.utf16);
        }
    }
}

TEST(Bstr, ConvertsToAndFromUtf8) {
    struct Row {
        const char* note;
        std::string utf8;
        std::u16string utf16;
        bool roundTrips;
    };
    // Malformed input gives U+FFFD and reading goes on. In C3 28 the second byte continues
    // nothing, so it is kept as "(". The bytes C0 AF and ED A0 80 cannot start a valid sequence,
    // and give one mark per byte: two and three.
    const Row rows[] = {
        {"accents and euro", "F\u00EAte \u20AC", u"F\u00EAte \u20AC", true},
        {"beyond the basic plane", "\U0001F600", u"\U0001F600", true},
        {"empty", "", u"", true},

        {"truncated sequence", "\xC3", u"\uFFFD", false},
        {"truncated sequence then ASCII", "\xC3(", u"\uFFFD(", false},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD", false},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const ComBstr b = ComBstr::FromUtf8(row.utf8);
        EXPECT_EQ(b.View(), row.utf16);
        if (row.roundTrips) {
            EXPECT_EQ(duvo::ole::BstrToUtf8(b.get()), row.utf8);
        }
    }
    // The other direction: a low surrogate without its high half has no UTF-8 form.
    EXPECT_EQ(duvo::ole::Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\uFFFD");
}

TEST(ComBstr, CopiesAreIndependent) {
    ComBstr a(u"abc");
    ComBstr b = a;
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(b.View(), u"abc");
    ComBstr c = std::move(a);
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(c.View(), u"abc");
    // Detach hands the string to the caller, who must free it; the wrapper is left null and will
    // not free it again.
    BSTR raw = c.Detach();
    EXPECT_EQ(c.get(), nullptr);
    SysFreeString(raw);
}

}  // namespace
