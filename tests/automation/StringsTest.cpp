// Texts cross the dispatch interface as UTF-16 and live in the control as
// Windows-1252: accents and the other characters of that code page keep
// their byte, every other character becomes one '?'.
#include <gtest/gtest.h>

#include "CreatedControl.h"
#include "support/VariantText.h"

using duvo::test::VariantText;

using namespace automation_test;

TEST(DDUVOStrings, CrossAsWindows1252BothWays) {
    struct Row {
        const char* note;
        const char* utf8;      // what the host passes
        const char* stored;    // the control's bytes
        const char* readBack;  // what the host reads, UTF-8
    };
    const Row rows[] = {
        {"plain", "Atelier", "Atelier", "Atelier"},
        {"accents", "\xC3\x89quipe d'\xC3\xA9t\xC3\xA9", "\xC9quipe d'\xE9t\xE9",
         "\xC3\x89quipe d'\xC3\xA9t\xC3\xA9"},
        {"euro and oe, from the 0x80 row", "\xE2\x82\xAC \xC5\x92uvre", "\x80 \x8Cuvre",
         "\xE2\x82\xAC \xC5\x92uvre"},
        {"an arrow has no form there", "a \xE2\x86\x92 b", "a ? b", "a ? b"},
        {"one question mark per character, also beyond 16 bits", "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
         "?? ?", "?? ?"},
        {"empty", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CreatedControl c;
        ASSERT_EQ(c.Put(6, S(row.utf8)).hr, S_OK);
        EXPECT_EQ(c.ctrl->iniPremierJour, row.stored);
        EXPECT_EQ(VariantText(c.Get(6).result.get()), std::string("BSTR \"") + row.readBack + "\"");

        ASSERT_EQ(c.Call(15, {L(1), S(row.utf8), S(row.utf8), L(0)}).hr, S_OK);
        EXPECT_EQ(c.ctrl->m_tabItems[0].LibItem, row.stored);
        EXPECT_EQ(c.ctrl->m_tabItems[0].LibInfoBulle, row.stored);
    }
}
