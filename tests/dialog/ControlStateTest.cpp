// What the list box and the edit field keep for the dialogs built on them:
// the list's items, values and selection by index, the field's text,
// selection and limits.
#include <gtest/gtest.h>

#include <functional>

#include "platform/dialog/CEdit.h"
#include "platform/dialog/CListBox.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/gdi/CFont.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"

namespace {

// Members are built from top to bottom and each needs the one before it: the system holds the
// display, the form needs the system. The constructor body runs after them, so the font is made
// once everything else stands.
struct Bench {
    Bench() { duvo::dialog::CreateTemplateFont(font, duvo::dialog::DialogTemplate{}); }
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form{system, 200, 100};
    CFont font;
};

// Reads the list back through GetCount and GetText, so a row can compare the whole content at
// once, order included.
std::vector<std::string> Items(const CListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        items.push_back(text.c_str());
    }
    return items;
}

}  // namespace

TEST(CListBox, KeepsItsItemsAndTheSelectionByIndex) {
    // One call on a list prepared the same way for each row. act returns what the call itself
    // returned, which is checked apart from the state it leaves.
    struct Row {
        const char* note;
        std::function<int(CListBox&)> act;
        int result;
        std::vector<std::string> items;  // after, from "a", "b", "c" with "b" selected
        int selection;
    };
    // Three items make 0 to 3 the places to insert at, so 3 would append, -1 appends too and 4
    // fails. Deleting returns the count left, 2 of 3. SetCurSel(-1) succeeds although its -1
    // equals LB_ERR, and SetCurSel(3) fails but still drops the selection of "b".
    const Row rows[] = {
        {"added at the end", [](CListBox& l) { return l.AddString("d"); }, 3, {"a", "b", "c", "d"}, 1},
        {"inserted before the selection, which follows",
         [](CListBox& l) { return l.InsertString(0, "z"); },
         0,
         {"z", "a", "b", "c"},
         2},
        {"inserted at the end with -1",
         [](CListBox& l) { return l.InsertString(-1, "z"); },
         3,
         {"a", "b", "c", "z"},
         1},
        {"inserted past the end",
         [](CListBox& l) { return l.InsertString(4, "z"); },
         LB_ERR,
         {"a", "b", "c"},
         1},
        {"the selected item deleted: no selection",
         [](CListBox& l) { return l.DeleteString(1); },
         2,
         {"a", "c"},
         -1},
        {"an item before it deleted", [](CListBox& l) { return l.DeleteString(0); }, 2, {"b", "c"}, 0},
        {"an item past the end", [](CListBox& l) { return l.DeleteString(3); }, LB_ERR, {"a", "b", "c"}, 1},
        {"emptied",
         [](CListBox& l) {
             // The count read back serves as this row's result, 0 once the items are gone.
             l.ResetContent();
             return l.GetCount();
         },
         0,
         {},
         -1},
        {"no selection", [](CListBox& l) { return l.SetCurSel(-1); }, -1, {"a", "b", "c"}, -1},
        {"a selection outside the list clears it",
         [](CListBox& l) { return l.SetCurSel(3); },
         LB_ERR,
         {"a", "b", "c"},
         -1},
        {"found in either case",
         [](CListBox& l) { return l.FindStringExact(-1, "C"); },
         2,
         {"a", "b", "c"},
         1},
        {"found from after the start, round the end",
         [](CListBox& l) { return l.FindStringExact(2, "a"); },
         0,
         {"a", "b", "c"},
         1},
        {"not found", [](CListBox& l) { return l.FindStringExact(-1, "ab"); }, LB_ERR, {"a", "b", "c"}, 1},
    };
    // A new bench and list for each row keep one row's edits out of the next. The list is declared
    // after the bench, so it is destroyed while its parent form still exists.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Bench bench;
        CListBox list;
        ASSERT_TRUE(list.Create(WS_BORDER | WS_VISIBLE, CRect(0, 0, 100, 60), &bench.form, 1));
        list.SetFont(&bench.font);
        for (const char* item : {"a", "b", "c"}) list.AddString(item);
        list.SetCurSel(1);
        // act must run first: the two checks after it read the state it left.
        EXPECT_EQ(row.act(list), row.result);
        EXPECT_EQ(Items(list), row.items);
        EXPECT_EQ(list.GetCurSel(), row.selection);
    }
    // Item data and text lengths need no prepared list. With "Lundi" alone at index 0, index 1 is
    // the first one outside, and each call on it must report LB_ERR.
    Bench bench;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(0, 0, 100, 60), &bench.form, 1));
    EXPECT_EQ(list.AddString("Lundi"), 0);
    EXPECT_EQ(list.SetItemData(0, 42), 0);
    EXPECT_EQ(list.GetItemData(0), 42u);
    EXPECT_EQ(list.SetItemData(1, 42), LB_ERR);
    EXPECT_EQ(list.GetTextLen(0), 5);
    EXPECT_EQ(list.GetTextLen(1), LB_ERR);
    // Starts with a text of its own to show that a failed GetText leaves the caller's string as it
    // was.
    CString text("kept");
    EXPECT_EQ(list.GetText(1, text), LB_ERR);
    EXPECT_EQ(text, "kept");
}

// One field is carried through all the steps, so each expectation builds on the text and selection
// the step before left. Moving or removing a step changes the later results.
TEST(CEdit, HoldsTheSelectionToTheTextAndTheTextToItsLimits) {
    Bench bench;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_BORDER | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 60, 22), &bench.form, 1));
    edit.SetFont(&bench.font);
    edit.SetWindowText("abcdef");
    // -1 is no position the checks expect, so a GetSel that wrote nothing would be noticed.
    int from = -1, to = -1;
    edit.GetSel(from, to);
    EXPECT_EQ(std::make_pair(from, to), std::make_pair(0, 0)) << "a new text puts the caret at 0";
    // The text has 6 characters, so the end 99 comes back as 6 while the start 4 stays.
    edit.SetSel(4, 99);
    edit.GetSel(from, to);
    EXPECT_EQ(std::make_pair(from, to), std::make_pair(4, 6)) << "held to the text";
    edit.SetSel(5, 2);
    edit.GetSel(from, to);
    EXPECT_EQ(std::make_pair(from, to), std::make_pair(2, 5)) << "either way round";
    // The selection 2 to 5 covers "cde", so "abcdef" becomes "ab" + "XY" + "f". The text is then 5
    // characters long.
    edit.ReplaceSel("XY");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "abXYf");
    edit.SetSel(-1, 1);
    edit.GetSel(from, to);
    EXPECT_EQ(std::make_pair(from, to), std::make_pair(1, 1)) << "-1 empties the selection at the caret";

    // The value offered has 10 characters and the limit is 7. TakeValue still returns true and
    // keeps the first 7, so a caller cannot tell from its result that the text was cut.
    edit.SetLimitText(7);
    std::string error;
    EXPECT_TRUE(edit.TakeValue(CString("0123456789"), &error));
    edit.GetWindowText(text);
    EXPECT_EQ(text, "0123456") << "typing stops at the limit";
    EXPECT_EQ(edit.GetLimitText(), 7u);
    // The number replaces the 7 characters already there; it is not added after them.
    EXPECT_TRUE(edit.TakeValue(1234, &error));
    edit.GetWindowText(text);
    EXPECT_EQ(text, "1234") << "a number as its text";
    edit.SetLimitText(0);
    EXPECT_EQ(edit.GetLimitText(), 0x7FFFFFFEu) << "0: the largest";

    // The field is 40 pixels wide and lacks the scroll style. How many letters fit depends on the
    // font, so the checks only ask for some, but fewer than the 10 offered.
    CEdit narrow;
    ASSERT_TRUE(narrow.Create(WS_BORDER | WS_VISIBLE, CRect(0, 100, 40, 122), &bench.form, 2));
    narrow.SetFont(&bench.font);
    EXPECT_TRUE(narrow.TakeValue(CString("WWWWWWWWWW"), &error));
    narrow.GetWindowText(text);
    EXPECT_GT(text.GetLength(), 0);
    EXPECT_LT(text.GetLength(), 10) << "without ES_AUTOHSCROLL the text ends at the field's width";

    // A disabled field refuses the value and gives the reason in error.
    narrow.EnableWindow(FALSE);
    EXPECT_FALSE(narrow.TakeValue(CString("x"), &error));
    EXPECT_EQ(error, "the edit field is disabled");
}
