// The fourteen properties through the dispatch interface: each reads its
// default with its declared type, and a write stores the value coerced to
// that type, then runs the property's change handler.
#include <gtest/gtest.h>

#include <functional>

#include "CreatedControl.h"
#include "model/ModuleValues.h"
#include "support/VariantText.h"

using duvo::test::VariantText;

using namespace automation_test;

// Type and value are compared as one text, so a right value of the wrong type fails too: property
// 11 must give "I2 1", and "I4 1" would not do. A Boolean reads as 0 or -1, the value of
// VARIANT_TRUE.
TEST(DDUVOProperties, ReadTheirDefaultsWithTheirTypes) {
    struct Row {
        DISPID id;
        const char* expected;
    };
    const Row rows[] = {
        {1, "I4 16777215"}, {2, "I4 20"},    {3, "I4 20"},
        {4, "I4 50"},       {5, "I4 100"},   {6, "BSTR \"20050220\""},
        {7, "BOOL 0"},      {8, "BOOL 0"},   {9, "I4 0"},
        {10, "BOOL -1"},    {11, "I2 1"},    {12, "BOOL -1"},
        {13, "BOOL -1"},    {14, "BOOL -1"},
    };
    CreatedControl c;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const fake::Outcome o = c.Get(row.id);
        EXPECT_EQ(o.hr, S_OK);
        EXPECT_EQ(VariantText(o.result.get()), row.expected);
    }
    EXPECT_FALSE(c.ctrl->IsModified()) << "reading changes nothing";
}

TEST(DDUVOProperties, WriteTheCoercedValueThenRunTheChangeHandler) {
    struct Row {
        const char* note;
        DISPID id;
        ComVariant value;
        const char* readBack;
        // Optional look at the control's own state, for rows where the value read back does not
        // tell the whole story; an empty function is skipped.
        std::function<void(const CDUVOCtrl&)> check = {};
    };
    // Coercion comes first and the property's own rule second: TRUE becomes -1 as a number and is
    // then clamped to 1, while 7.6 is rounded to 8 and kept. The two checks that ignore their
    // control argument read module-wide values instead.
    const Row rows[] = {
        {"a colour", 1, L(0x123456), "I4 1193046"},
        {"days", 2, L(7), "I4 7"},
        {"no day becomes one", 2, L(0), "I4 1"},
        {"negative days become one", 2, L(-5), "I4 1"},
        {"a numeric text", 2, S(" 31 "), "I4 31"},
        {"a double, rounded", 2, ComVariant::Double(7.6), "I4 8"},
        {"a Boolean as a number", 2, ComVariant::Bool(true), "I4 1",
         [](const CDUVOCtrl& c) { EXPECT_EQ(c.iniNbJours, 1) << "VARIANT_TRUE is -1, clamped to 1"; }},
        {"row height: the module's copy waits for the next paint", 3, L(25), "I4 25",
         [](const CDUVOCtrl&) { EXPECT_EQ(g_nHauteurItem, 20); }},
        {"header height", 4, L(60), "I4 60"},
        {"item column width: the module's copy follows at once", 5, L(150), "I4 150",
         [](const CDUVOCtrl&) { EXPECT_EQ(g_nLargeurMarge, 150); }},
        {"first day", 6, S("20050501"), "BSTR \"20050501\""},
        {"a number as the first day", 6, L(20050502), "BSTR \"20050502\""},
        {"fixed bars", 7, ComVariant::Bool(true), "BOOL -1",
         [](const CDUVOCtrl& c) { EXPECT_EQ(c.iniPlageFixe, TRUE) << "stored as TRUE, not -1"; }},
        {"a number as a Boolean", 8, L(5), "BOOL -1",
         [](const CDUVOCtrl& c) { EXPECT_EQ(c.iniDeplacementY, TRUE); }},
        {"a text as a Boolean", 13, S("False"), "BOOL 0"},
        {"scroll is only stored", 9, L(-3), "I4 -3"},
        {"no day band: two header bands", 10, ComVariant::Bool(false), "BOOL 0",
         [](const CDUVOCtrl& c) { EXPECT_EQ(c.m_nNbBandesEntete, 2); }},
        {"week mode 2 stays", 11, ComVariant::Short(2), "I2 2"},
        {"week mode 0 becomes 1", 11, L(0), "I2 1"},
        {"week mode 3 becomes 1", 11, L(3), "I2 1"},
        {"no item column", 12, ComVariant::Bool(false), "BOOL 0"},
        {"no group bands", 14, L(0), "BOOL 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A fresh control for each row keeps writes from affecting one another. It also makes the
        // modified flag meaningful, since a new control starts unmodified and reading does not set
        // the flag.
        CreatedControl c;
        const fake::Outcome put = c.Put(row.id, row.value);
        EXPECT_EQ(put.hr, S_OK);
        EXPECT_EQ(put.result.vt(), VT_EMPTY);
        EXPECT_EQ(VariantText(c.Get(row.id).result.get()), row.readBack);
        EXPECT_TRUE(c.ctrl->IsModified()) << "every change handler marks the control modified";
        if (row.check) row.check(*c.ctrl);
    }
}

// Both writes go to the same control, so the band count is seen to fall to 2 and return to 3. The
// 7 must be stored as TRUE, that is 1, not as 7 or -1.
TEST(DDUVOProperties, TheDayBandComesBackWithAnyNonzeroValue) {
    CreatedControl c;
    c.Put(10, L(0));
    EXPECT_EQ(c.ctrl->m_nNbBandesEntete, 2);
    c.Put(10, L(7));
    EXPECT_EQ(c.ctrl->m_nNbBandesEntete, 3);
    EXPECT_EQ(c.ctrl->iniAfficheJours, TRUE);
}
