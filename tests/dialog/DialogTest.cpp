// Modal dialogs from templates: what they are made of, how an answerer sees
// and answers them, how keys and the pointer work them, and how they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/TestDialog.h"
#include "input/HandProbe.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/CListBox.h"
#include "platform/dialog/DialogFrame.h"
#include "platform/window/VirtualKeys.h"

using namespace duvo::dialog;
using namespace duvo::dialog::test;
using duvo::window::InputInjector;
using duvo::window::Keys;

namespace {

// A virtual key with the modifiers held during its press. The default lets a plain key be written
// as {VK_TAB}.
struct Key {
    UINT vk;
    Keys keys = duvo::window::kNoKeys;
};

// An answerer's function that types keys into the dialog, for its loop.
std::function<void(CDialog&)> Type(Desk& desk, std::vector<Key> keys) {
    // The keys are copied into the function, so a row or a temporary will do. The desk is held by
    // reference and must outlive the dialog's run.
    return [&desk, keys](CDialog& dialog) {
        InputInjector hands(desk.display, dialog);
        for (const Key& k : keys) hands.KeyPress(k.vk, k.keys);
    };
}

}  // namespace

// The answerer cancels the dialog at once, and the checks then read the description taken before
// it answered. A dialog's windows are gone after DoModal, so the description is what remains to
// inspect.
TEST(CDialog, IsMadeFromItsTemplateInPixelsOfItsFont) {
    Desk desk;
    const TestResources resources = FicheResources();
    Answers answers(Press({IDCANCEL, {}}));
    TestDialog dialog(resources, &desk.form);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Fatal, since the next line indexes the first description. It also shows that one DoModal
    // asks the answerer once.
    ASSERT_EQ(answers.seen.size(), 1u);
    const DialogDescription& d = answers.seen[0];
    EXPECT_EQ(d.title, "Fiche");
    // A horizontal unit is a quarter of baseX and a vertical one an eighth of baseY. So 200 units
    // give 200 * 7 / 4 = 350 pixels and 100 units give 100 * 14 / 8 = 175, the size expected
    // below.
    EXPECT_EQ(d.units.baseX, 7);
    EXPECT_EQ(d.units.baseY, 14);
    EXPECT_EQ(d.size, CSize(350, 175)) << "200 x 100 units";
    EXPECT_EQ(d.defaultButton, IDOK);
    EXPECT_EQ(d.focus, kName) << "the first Tab stop";

    // The order matters, as ExpectMade compares by position. The list comes out 60 pixels high,
    // not 70: four whole rows of 14 make 56, and 2 pixels of border above and below make up the
    // rest.
    const MadeControl made[] = {
        {IDC_STATIC, ControlKind::Static, "&Nom :", CRect(12, 16, 65, 30)},
        {kName, ControlKind::Edit, "", CRect(70, 12, 245, 33)},
        {kDays, ControlKind::ListBox, "", CRect(70, 42, 245, 102)},  // 70 high given: 4 rows of 14
        {IDOK, ControlKind::Button, "OK", CRect(263, 12, 333, 37)},
        {IDCANCEL, ControlKind::Button, "Cancel", CRect(263, 42, 333, 67)},
        {kCopy, ControlKind::Button, "&Copier", CRect(263, 72, 333, 96)},
        {IDC_STATIC, ControlKind::GroupBox, "Options", CRect(12, 123, 338, 165)},
    };
    ExpectMade(d, made);
    EXPECT_EQ(d.controls[2].items, (std::vector<CString>{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}));
    EXPECT_EQ(d.controls[2].selection, -1);
}

TEST(CDialog, ShowsInAFrameAtItsPlaceFromTheOwner) {
    Desk desk;
    const TestResources resources = FicheResources();
    CRect frame;
    CRect mapped(40, 7, 140, 19);
    // The frame, the mapping and the pixels are all taken inside the callback, because the windows
    // exist only while DoModal runs.
    Answers answers([&](CDialog& dialog) {
        dialog.GetFrame()->GetWindowRect(&frame);
        dialog.MapDialogRect(&mapped);
        WritePng(dialog, "fiche.png");
        const std::vector<std::string> rows = Rows(dialog, Classic());
        EXPECT_EQ(rows[DialogFrame::kBorder + 5].substr(DialogFrame::kBorder, 1), "n") << "the title bar";
        // Ends the dialog with a result of the test's choice, without a button press, and DoModal
        // must return just that value.
        dialog.EndDialog(kCopy);
    });
    TestDialog dialog(resources, &desk.form);
    // The template's 10 units across are 10 * 7 / 4 = 17.5, rounded to 18, and its 20 down are 20
    // * 14 / 8 = 35. The frame then adds 3 pixels at the left, right and bottom and 22 above the
    // client area.
    EXPECT_EQ(dialog.DoModal(), kCopy);
    // (10, 20) units from the owner's client origin, the frame round it.
    EXPECT_EQ(frame, CRect(18 - 3, 35 - 22, 18 + 350 + 3, 35 + 175 + 3));
    // 40 * 7 / 4 = 70 and 140 * 7 / 4 = 245 across; 7 * 14 / 8 = 12.25 and 19 * 14 / 8 = 33.25
    // down, which become 12 and 33.
    EXPECT_EQ(mapped, CRect(70, 12, 245, 33)) << "the name field's units in pixels";
    EXPECT_EQ(dialog.GetFrame(), nullptr) << "the windows go with DoModal";
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST(CDialog, AnAnswerGivesTheValuesAsTypedThenPressesTheButton) {
    Desk desk;
    const TestResources resources = FicheResources();
    // A number given to the list is an index, so 2 selects "Mercredi"; a text would be looked up
    // among the items instead.
    Answers answers(Press({IDOK, {{kName, CString("Dupont")}, {kDays, 2}}}));
    TestDialog dialog(resources, &desk.form);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "Dupont") << "OnOK exchanged the data";
    EXPECT_EQ(dialog.m_day, 2);
    // Each line is a control id and its notification code. The order shows that the values go in
    // first, in the order given, each with the notification a person's edit would send, and that
    // the button comes last.
    const std::vector<std::string> expected = {
        std::to_string(kName) + " 768",  // EN_CHANGE
        std::to_string(kDays) + " 1",    // LBN_SELCHANGE
        "1 0",                           // IDOK, BN_CLICKED
    };
    EXPECT_EQ(dialog.commands, expected);
}

TEST(CDialog, AnAnswerItCannotTakeIsRefusedAndPressesNothing) {
    struct Row {
        const char* note;
        DialogAnswer answer;
        std::string error;
    };
    // Errors about a value name the control first, so an answer with several values shows which
    // one failed. The list has five items, so index 5 is the first outside it.
    const Row rows[] = {
        {"no such button", {99, {}}, "no button 99 to press"},
        {"a control is not a button", {kName, {}}, "no button 101 to press"},
        {"no such control", {IDOK, {{77, CString("x")}}}, "no control 77"},
        {"an item the list does not have",
         {IDOK, {{kDays, CString("Dimanche")}}},
         "control 102: the list box has no item \"Dimanche\""},
        {"an index outside the list", {IDOK, {{kDays, 5}}}, "control 102: the list box has no item 5"},
        {"a control that takes no value",
         {IDOK, {{IDCANCEL, CString("x")}}},
         "control 2: the button takes no value"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        const TestResources resources = FicheResources();
        std::string error;
        bool answered = true;
        // A refused answer leaves the dialog open with nothing pressed. As no other input follows,
        // the loop then ends as cancelled.
        Answers answers([&](CDialog& d) { answered = Answer(d, row.answer, &error); });
        TestDialog dialog(resources, &desk.form);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the input over, as cancelled";
        EXPECT_FALSE(answered);
        EXPECT_EQ(error, row.error);
        // Looks at the start of the last command only. The space in "1 " matters: it matches OK's
        // id 1 but not the name field's "101 768". The test for an empty log must come first, as
        // back() needs an element.
        EXPECT_TRUE(dialog.commands.empty() || dialog.commands.back().rfind("1 ", 0) != 0)
            << "OK never pressed";
    }
    Desk desk;
    const TestResources resources = FicheResources();
    std::string error;
    // Both answers are given in one callback: the refusal of the first leaves the dialog open, so
    // the second can still close it.
    Answers answers([&](CDialog& d) {
        d.GetDlgItem(IDOK)->EnableWindow(FALSE);
        EXPECT_FALSE(Answer(d, {IDOK, {}}, &error));
        EXPECT_TRUE(Answer(d, {IDCANCEL, {}}, &error)) << "Cancel as Escape, which the dialog takes";
    });
    TestDialog dialog(resources, &desk.form);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The message is still that of the first answer, so the accepted one after it did not write to
    // error.
    EXPECT_EQ(error, "no button 1 to press") << "a disabled button";
}

TEST(CDialog, KeysMoveTheFocusAndPressTheButtons) {
    using duvo::window::kAlt;
    using duvo::window::kShift;
    // focus and defaults hold one entry for each key, taken before it acts. The effect of a key
    // therefore shows in the next entry, and that of the last key in the result and the commands.
    struct Row {
        const char* note;
        std::vector<Key> keys;
        std::vector<int> focus;     // before each key
        std::vector<int> defaults;  // the default button before each key
        INT_PTR result;
        std::vector<std::string> commands;
    };
    // The Tab order is name, list, OK, Cancel, Copier and round again; labels and the group box
    // are passed over. A button with the focus becomes the default, and OK is the default again
    // once the focus is on a field or the list. Copier's "3 0" does not end the dialog, so those
    // rows need an Escape after it.
    const Row rows[] = {
        {"Tab goes round the Tab stops; Escape cancels",
         {{VK_TAB}, {VK_TAB}, {VK_TAB}, {VK_TAB}, {VK_TAB}, {VK_ESCAPE}},
         {kName, kDays, IDOK, IDCANCEL, kCopy, kName},
         {IDOK, IDOK, IDOK, IDCANCEL, kCopy, IDOK},
         IDCANCEL,
         {"2 0"}},
        {"Shift+Tab goes back round",
         {{VK_TAB, kShift}, {VK_TAB, kShift}, {VK_ESCAPE}},
         {kName, kCopy, IDCANCEL},
         {IDOK, kCopy, IDCANCEL},
         IDCANCEL,
         {"2 0"}},
        {"Enter in a field presses the default button", {{VK_RETURN}}, {kName}, {IDOK}, IDOK, {"1 0"}},
        {"Enter presses the button that has the focus",
         {{VK_TAB, kShift}, {VK_TAB, kShift}, {VK_RETURN}},
         {kName, kCopy, IDCANCEL},
         {IDOK, kCopy, IDCANCEL},
         IDCANCEL,
         {"2 0"}},
        {"Space presses the focused button on its release",
         {{VK_TAB, kShift}, {VK_SPACE}, {VK_ESCAPE}},
         {kName, kCopy, kCopy},
         {IDOK, kCopy, kCopy},
         IDCANCEL,
         {"3 0", "2 0"}},
        {"the letter a caption underlines presses it, from a button",
         {{VK_TAB, kShift}, {'C'}, {VK_ESCAPE}},
         {kName, kCopy, kCopy},
         {IDOK, kCopy, kCopy},
         IDCANCEL,
         {"3 0", "2 0"}},
        {"in a field the letter is typed, with Alt it presses",
         {{'C'}, {'C', kAlt}, {VK_ESCAPE}},
         {kName, kName, kName},
         {IDOK, IDOK, IDOK},
         IDCANCEL,
         {"101 768", "3 0", "2 0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        const TestResources resources = FicheResources();
        Answers answers(Type(desk, row.keys));
        TestDialog dialog(resources, &desk.form);
        EXPECT_EQ(dialog.DoModal(), row.result);
        // Each key press is its down and its up: the ups leave the focus.
        std::vector<int> focus, defaults;
        // Both logs are read with one index, so the dialog must record them in pairs.
        for (std::size_t k = 0; k < dialog.focusBefore.size(); ++k) {
            focus.push_back(dialog.focusBefore[k]);
            defaults.push_back(dialog.defaultBefore[k]);
        }
        EXPECT_EQ(focus, row.focus);
        EXPECT_EQ(defaults, row.defaults);
        EXPECT_EQ(dialog.commands, row.commands);
    }
}

TEST(CDialog, TypingEditsTheFieldAsThePersonDoes) {
    using duvo::window::kShift;
    struct Row {
        const char* note;
        std::vector<Key> keys;  // into the name field, which starts as "abcd", all selected
        const char* name;
    };
    // The fifth and sixth rows show the two uses of Backspace. With everything selected it empties
    // the field. With the caret moved to 3 it takes "c", leaving "abd" with the caret at 2, and
    // Delete then takes "d", leaving "ab". In the Home and End row the '<' key types nothing, so
    // only the 9 is added.
    const Row rows[] = {
        {"typing replaces the selection Tab made", {{'X'}, {'Y'}}, "xy"},
        {"Shift gives capitals and the digits' symbols",
         {{'A', kShift}, {'1'}, {'1', kShift}, {VK_SPACE}},
         "A1! "},
        {"Right ends the selection at its end", {{VK_RIGHT}, {'E'}}, "abcde"},
        {"Left ends it at its start", {{VK_LEFT}, {'Z'}}, "zabcd"},
        {"Backspace takes the selection", {{VK_BACK}}, ""},
        {"Backspace and Delete take a character each side",
         {{VK_RIGHT}, {VK_LEFT}, {VK_BACK}, {VK_DELETE}},
         "ab"},
        {"Shift with the arrows selects", {{VK_END}, {VK_LEFT, kShift}, {VK_LEFT, kShift}, {'Q'}}, "abq"},
        {"Home and End", {{VK_HOME}, {'<', kShift}, {VK_END}, {'9'}}, "abcd9"},
        {"Backspace at the start and Delete at the end do nothing",
         {{VK_HOME}, {VK_BACK}, {VK_END}, {VK_DELETE}},
         "abcd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        const TestResources resources = FicheResources();
        // The row is const, so its keys are copied before Enter is added. Enter ends the dialog
        // through OK, which is what brings the field's text back into m_name.
        std::vector<Key> keys = row.keys;
        keys.push_back({VK_RETURN});
        Answers answers(Type(desk, keys));
        TestDialog dialog(resources, &desk.form);
        // Set before DoModal, since the dialog fills its field from it on opening. The field takes
        // the focus first, which selects the whole text.
        dialog.m_name = "abcd";
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_name, row.name);
    }
}

TEST(CDialog, TheListTakesTheArrowsAndTheLetters) {
    using duvo::window::kNoKeys;
    struct Row {
        const char* note;
        int start;
        std::vector<Key> keys;  // with the focus on the list
        int day;
        int changes;  // LBN_SELCHANGE
    };
    // The list shows 4 rows, so a page is 3: Page Down goes from 0 to 3 and Page Up from 4 to 1.
    // Three presses of M go from "Mardi" at 1 to "Mercredi" at 2 and round to 1 again, three
    // changes in all. A key that leaves the selection where it was sends no notification.
    const Row rows[] = {
        {"Down from no selection selects the first", -1, {{VK_DOWN}}, 0, 1},
        {"Down and Up move by one", 1, {{VK_DOWN}, {VK_DOWN}, {VK_UP}}, 2, 3},
        {"Up at the top stays", 0, {{VK_UP}}, 0, 0},
        {"End and Home", 1, {{VK_END}, {VK_HOME}, {VK_END}}, 4, 3},
        {"Page Down moves a page less one row", 0, {{VK_NEXT}}, 3, 1},
        {"Page Up", 4, {{VK_PRIOR}}, 1, 1},
        {"a letter selects the next item that starts with it", 0, {{'M'}, {'M'}, {'M'}}, 1, 3},
        {"a letter no item starts with", 2, {{'Z'}}, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        const TestResources resources = FicheResources();
        // The focus starts on the name field, so a Tab comes first to bring the row's keys to the
        // list. The closing Enter ends as OK, and m_day is read after that.
        std::vector<Key> keys{{VK_TAB, kNoKeys}};
        keys.insert(keys.end(), row.keys.begin(), row.keys.end());
        keys.push_back({VK_RETURN});
        Answers answers(Type(desk, keys));
        TestDialog dialog(resources, &desk.form);
        dialog.m_day = row.start;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_day, row.day);
        // Counts only the list's LBN_SELCHANGE. Setting the starting selection from m_day sends
        // none, as the row for Up at the top expects 0.
        EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(), "102 1"), row.changes);
    }
}

TEST(CDialog, ThePointerWorksItsControlsAndItsCloseBox) {
    using Button = InputInjector::Button;
    // The dialog's hands, the frame's, the owner form's.
    struct Hands {
        // One injector for each window, so a point can be given in the coordinates of the window
        // it is meant for. The members are references and hold only during the callback that
        // builds them.
        InputInjector& dialog;
        InputInjector& frame;
        InputInjector& owner;
        const DialogFrame& frameWindow;
        const DialogDescription& d;

        // Gives the first control with the id, or an empty rectangle when there is none. For an id
        // used twice, such as IDC_STATIC, that is the earlier control.
        CRect Of(int id) const {
            for (const ControlState& c : d.controls)
                if (c.id == id) return c.rect;
            return CRect();
        }
    };
    struct Row {
        const char* note;
        std::function<void(Hands&)> act;
        INT_PTR result;
        int day;
        const char* name;
    };
    const Row rows[] = {
        {"a click on OK", [](Hands& h) { h.dialog.Click(Button::Left, h.Of(IDOK).CenterPoint()); }, IDOK, -1,
         ""},
        {"a press on OK released beside it clicks nothing",
         [](Hands& h) {
             // The press lands on OK but the release is 20 pixels to its left, so there is no
             // click. With no input left the dialog ends as cancelled.
             const CRect ok = h.Of(IDOK);
             h.dialog.Press(Button::Left, ok.CenterPoint());
             h.dialog.Move(CPoint(ok.left - 20, ok.top));
             h.dialog.Release(Button::Left, CPoint(ok.left - 20, ok.top));
         },
         IDCANCEL, -1, ""},
        {"a click on an item selects it; OK",
         [](Hands& h) {
             const CRect list = h.Of(kDays);
             // Past the 2 pixel border and one row of 14, then 7 more to the middle of the second
             // row, which is index 1.
             h.dialog.Click(Button::Left, CPoint(list.left + 20, list.top + 2 + 14 + 7));
             h.dialog.Wait(1000);
             h.dialog.Click(Button::Left, h.Of(IDOK).CenterPoint());
         },
         IDOK, 1, ""},
        {"a click on the close box",
         [](Hands& h) { h.frame.Click(Button::Left, h.frameWindow.CloseBoxRect().CenterPoint()); }, IDCANCEL,
         -1, ""},
        {"a click in the title bar does nothing",
         [](Hands& h) { h.frame.Click(Button::Left, h.frameWindow.CaptionRect().TopLeft()); }, IDCANCEL, -1,
         ""},
        {"a click in the field puts the caret where it is",
         [](Hands& h) {
             // The click near the left edge puts the caret before "xy" and drops the selection
             // made on opening, so "a" is inserted and replaces nothing.
             h.dialog.Click(Button::Left, CPoint(h.Of(kName).left + 3, h.Of(kName).top + 8));
             h.dialog.KeyPress('A');
             h.dialog.KeyPress(VK_RETURN);
         },
         IDOK, -1, "axy"},
        {"clicks beside the dialog are lost; the owner's keys come to the dialog",
         [](Hands& h) {
             // The owner's point is outside the dialog and the click has no effect. The keys sent
             // to the owner reach the dialog's focused field, where "z" replaces the selected "xy"
             // and Enter presses OK.
             h.owner.Click(Button::Left, CPoint(600, 400));
             h.owner.KeyPress('Z');
             h.owner.KeyPress(VK_RETURN);
         },
         IDOK, -1, "z"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        const TestResources resources = FicheResources();
        // The answerer records the description before it calls this, so seen.back() is the dialog
        // now showing.
        Answers answers([&](CDialog& dialog) {
            InputInjector onDialog(desk.display, dialog);
            InputInjector onFrame(desk.display, *dialog.GetFrame());
            InputInjector onOwner(desk.display, desk.form);
            Hands hands{onDialog, onFrame, onOwner, dynamic_cast<const DialogFrame&>(*dialog.GetFrame()),
                        answers.seen.back()};
            row.act(hands);
        });
        TestDialog dialog(resources, &desk.form);
        dialog.m_name = "xy";
        EXPECT_EQ(dialog.DoModal(), row.result);
        // Day and name are compared only after OK, which is when the dialog hands its data back.
        if (row.result == IDOK) {
            EXPECT_EQ(dialog.m_day, row.day);
            // An empty name in the row stands for the starting "xy" left unchanged.
            EXPECT_EQ(dialog.m_name, *row.name ? row.name : "xy");
        }
    }
}

TEST(CDialog, ClosingItsWindowIsItsCloseBox) {
    Desk desk;
    const TestResources resources = FicheResources();
    // The close goes to the frame, not to the dialog inside it. It must arrive as the Cancel
    // command, so a dialog's own OnCancel has its say.
    Answers answers([&](CDialog& dialog) { InputInjector(desk.display, *dialog.GetFrame()).CloseForm(); });
    TestDialog dialog(resources, &desk.form);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.commands, std::vector<std::string>{"2 0"}) << "the command IDCANCEL, the frame kept";
}

TEST(CDialog, TheOwnerTakesNoWheelAndNoCloseWhileItRuns) {
    Desk desk;
    std::vector<std::string> log;
    duvo::window::test::HandProbe chart("chart", log);
    // The child covers the whole form, so the wheel at (600, 400) would reach it if the owner
    // still took input.
    ASSERT_TRUE(chart.CreateChild(&desk.form, CRect(0, 0, 640, 480)));
    const auto scrolls = [&] {
        return std::count_if(log.begin(), log.end(),
                             [](const std::string& line) { return line.starts_with("chart VScroll"); });
    };
    InputInjector owner(desk.display, desk.form);
    const TestResources resources = FicheResources();
    // Wheel and close are sent to the owner ahead of the dialog's Enter. The result IDOK therefore
    // shows that the loop passed over both and went on.
    Answers answers([&](CDialog& dialog) {
        owner.Wheel(CPoint(600, 400), 1);
        owner.CloseForm();
        // Then Enter: the dialog goes on after them and ends as OK.
        InputInjector(desk.display, dialog).KeyPress(VK_RETURN);
    });
    TestDialog dialog(resources, &desk.form);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NE(desk.form.GetSafeHwnd(), nullptr);
    EXPECT_EQ(scrolls(), 0);

    // The dialog over, the wheel scrolls the owner's window again.
    owner.Wheel(CPoint(600, 400), 1);
    // No modal loop runs any more, so the queued wheel input has to be run here before the log is
    // read. One notch gives three scroll lines.
    desk.system.RunUntilIdle();
    EXPECT_EQ(scrolls(), 3);
}

TEST(CDialog, EndsAsCancelledWhenNoInputCanComeAndGivesTheFocusBack) {
    Desk desk;
    const TestResources resources = FicheResources();
    // Gives the form the focus beforehand, so there is a holder for the dialog to return it to.
    CWnd* focusBefore = desk.form.SetFocus();
    (void)focusBefore;
    TestDialog dialog(resources, &desk.form);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "no answerer, no input";
    EXPECT_EQ(CWnd::GetFocus(), &desk.form);
    EXPECT_TRUE(dialog.commands.empty()) << "no OnCancel: nobody cancelled";
}

// Each case must return -1, which is neither IDOK nor IDCANCEL, so a caller can tell a dialog that
// could not show from one that was cancelled.
TEST(CDialog, DoModalRefusesWhatCannotShow) {
    struct Row {
        const char* note;
        std::function<INT_PTR()> run;
    };
    const Row rows[] = {
        {"a template the resources lack",
         [] {
             Desk desk;
             TestResources none;
             CDialog dialog(kFicheId, none);
             return dialog.DoModal();
         }},
        {"no window system on the thread",
         [] {
             // No desk is made here on purpose: the resources are complete, so the missing window
             // system is the only reason to refuse.
             const TestResources resources = FicheResources();
             CDialog dialog(kFicheId, resources);
             return dialog.DoModal();
         }},
        {"a child template",
         [] {
             Desk desk;
             DialogTemplate child = FicheTemplate();
             child.style = WS_CHILD;
             CDialog dialog;
             dialog.InitModalIndirect(child);
             return dialog.DoModal();
         }},
        {"a dialog already showing",
         [] {
             Desk desk;
             const TestResources resources = FicheResources();
             TestDialog dialog(resources);
             INT_PTR inner = 0;
             // The nested call is made on the dialog already running. It must return -1 and leave
             // the outer run able to end as OK. inner starts at 0, so a callback that never ran
             // would also fail the row.
             Answers answers([&](CDialog&) {
                 inner = dialog.DoModal();
                 dialog.EndDialog(IDOK);
             });
             EXPECT_EQ(dialog.DoModal(), IDOK);
             return inner;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(row.run(), -1);
    }
    // Made after the loop, because one row relies on there being no window system on the thread.
    Desk desk;
    const TestResources resources = FicheResources();
    TestDialog popup(resources, &desk.form);
    EXPECT_FALSE(popup.Create(&desk.form)) << "Create makes child dialogs only";
}

TEST(CDialog, TheAnswererOfTheInnermostScopeAnswers) {
    Desk desk;
    const TestResources resources = FicheResources();
    std::vector<std::string> asked;
    // An Answers object installs itself when it is built, so outer is in force from here on.
    Answers outer([&](CDialog& d) {
        asked.push_back("outer");
        d.EndDialog(IDOK);
    });
    {
        // Takes over from outer until the block closes. Its destruction puts outer back, which is
        // why the second dialog below ends as OK.
        Answers inner([&](CDialog& d) {
            asked.push_back("inner");
            d.EndDialog(IDCANCEL);
        });
        TestDialog dialog(resources, &desk.form);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    TestDialog dialog(resources, &desk.form);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // One entry for each dialog: while inner was installed, outer was not asked as well.
    EXPECT_EQ(asked, (std::vector<std::string>{"inner", "outer"}));
}
