// Message boxes: the button sets, what each button returns, Escape, the
// keys, the default button and the layout.
#include <gtest/gtest.h>

#include "dialog/DialogDesk.h"
#include "platform/dialog/DialogFrame.h"
#include "platform/dialog/MessageBox.h"
#include "platform/gdi/CDC.h"
#include "platform/window/VirtualKeys.h"

using namespace duvo::dialog;
using namespace duvo::dialog::test;
using Button = duvo::window::InputInjector::Button;

namespace {

// Opens message boxes through AfxMessageBox and answers them from inside, by injected clicks and
// keys or by EndDialog. The call returns only once the box is closed, so a test first makes a
// Desk, then an Answers whose callback acts on the open dialog. The dialog's description is
// already in answers.seen when the callback runs, and it outlasts the box, so it can be checked on
// either side of the call. The table of button sets drives the tests on clicking, Escape and
// closing.
struct Set {
    const char* name;
    UINT type;
    std::vector<std::pair<int, const char*>> buttons;  // id and caption, in order
    int escape;                                        // what Escape gives; 0: nothing
};

// The order of the buttons counts: tests compare them by position and click the last one as a
// fallback. The two sets with neither a Cancel nor a lone OK have 0 for Escape.
const Set kSets[] = {
    {"MB_OK", MB_OK, {{IDOK, "OK"}}, IDOK},
    {"MB_OKCANCEL", MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, IDCANCEL},
    {"MB_ABORTRETRYIGNORE",
     MB_ABORTRETRYIGNORE,
     {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}},
     0},
    {"MB_YESNOCANCEL", MB_YESNOCANCEL, {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}, IDCANCEL},
    {"MB_YESNO", MB_YESNO, {{IDYES, "&Yes"}, {IDNO, "&No"}}, 0},
    {"MB_RETRYCANCEL", MB_RETRYCANCEL, {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}, IDCANCEL},
};

// The pointers lead into d.controls, so d has to outlive them unchanged. They keep the order of
// d.controls, which the layout test takes as left to right.
std::vector<const ControlState*> ButtonsOf(const DialogDescription& d) {
    std::vector<const ControlState*> buttons;
    for (const ControlState& c : d.controls)
        if (c.kind == ControlKind::Button) buttons.push_back(&c);
    return buttons;
}

}  // namespace

TEST(AfxMessageBox, EachButtonReturnsItsIdWhenClicked) {
    for (const Set& set : kSets) {
        for (std::size_t k = 0; k < set.buttons.size(); ++k) {
            SCOPED_TRACE(std::string(set.name) + " " + set.buttons[k].second);
            // A click ends the box, so each button gets a desk and a box of its own.
            Desk desk;
            // The callback refers to answers inside its own initialiser. That works because it
            // runs only when a box shows, after answers is built.
            Answers answers([&](CDialog& dialog) {
                const std::vector<const ControlState*> buttons = ButtonsOf(answers.seen.back());
                // A failed ASSERT leaves the callback alone, not the test; it keeps the lines
                // below from indexing past the buttons found.
                ASSERT_EQ(buttons.size(), set.buttons.size());
                for (std::size_t b = 0; b < buttons.size(); ++b) {
                    EXPECT_EQ(buttons[b]->id, set.buttons[b].first);
                    EXPECT_EQ(buttons[b]->text, set.buttons[b].second);
                }
                duvo::window::InputInjector(desk.display, dialog)
                    .Click(Button::Left, buttons[k]->rect.CenterPoint());
            });
            EXPECT_EQ(AfxMessageBox("Continuer ?", set.type), set.buttons[k].first);
        }
    }
}

TEST(AfxMessageBox, EscapeGivesCancelOrOkAndElseDoesNothing) {
    for (const Set& set : kSets) {
        SCOPED_TRACE(set.name);
        Desk desk;
        Answers answers([&](CDialog& dialog) {
            duvo::window::InputInjector hands(desk.display, dialog);
            hands.KeyPress(VK_ESCAPE);
            // Escape did nothing when the last button is what comes back.
            hands.Click(Button::Left, ButtonsOf(answers.seen.back()).back()->rect.CenterPoint());
        });
        // Where escape is 0 the click on the last button decides: IDIGNORE for
        // MB_ABORTRETRYIGNORE, IDNO for MB_YESNO.
        EXPECT_EQ(AfxMessageBox("Continuer ?", set.type), set.escape ? set.escape : set.buttons.back().first);
    }
}

TEST(AfxMessageBox, ClosingItsWindowIsEscape) {
    for (const Set& set : kSets) {
        SCOPED_TRACE(set.name);
        Desk desk;
        Answers answers([&](CDialog& dialog) {
            // The close goes to the frame, which carries the close box, and the click below to the
            // dialog inside it.
            duvo::window::InputInjector(desk.display, *dialog.GetFrame()).CloseForm();
            // The close did nothing when the last button is what comes back.
            duvo::window::InputInjector(desk.display, dialog)
                .Click(Button::Left, ButtonsOf(answers.seen.back()).back()->rect.CenterPoint());
        });
        EXPECT_EQ(AfxMessageBox("Continuer ?", set.type), set.escape ? set.escape : set.buttons.back().first);
    }
}

TEST(AfxMessageBox, TheLetterACaptionUnderlinesPressesItsButton) {
    struct Row {
        UINT type;
        UINT key;
        int result;
    };
    // OK and Cancel have no underlined letter in kSets, so no row tries them. R stands twice,
    // since two sets have a Retry.
    const Row rows[] = {
        {MB_YESNO, 'Y', IDYES},
        {MB_YESNO, 'N', IDNO},
        {MB_ABORTRETRYIGNORE, 'A', IDABORT},
        {MB_ABORTRETRYIGNORE, 'R', IDRETRY},
        {MB_ABORTRETRYIGNORE, 'I', IDIGNORE},
        {MB_RETRYCANCEL, 'R', IDRETRY},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<char>(row.key));
        Desk desk;
        Answers answers(
            [&](CDialog& dialog) { duvo::window::InputInjector(desk.display, dialog).KeyPress(row.key); });
        EXPECT_EQ(AfxMessageBox("Continuer ?", row.type), row.result);
    }
}

TEST(AfxMessageBox, EnterPressesTheDefaultButtonWhichHasTheFocus) {
    struct Row {
        const char* note;
        UINT type;
        int result;
    };
    // One id serves three checks: the default button, the focus and what Enter returns. The
    // MB_DEFBUTTON flags are combined with the set in the same type value.
    const Row rows[] = {
        {"the first by default", MB_YESNOCANCEL, IDYES},
        {"the second", MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        {"the third", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {"a set without a third keeps the first", MB_YESNO | MB_DEFBUTTON3, IDYES},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        Answers answers([&](CDialog& dialog) {
            // The description was taken before this callback sends its key, so it shows the state
            // the box opened in.
            const DialogDescription& d = answers.seen.back();
            EXPECT_EQ(d.defaultButton, row.result);
            EXPECT_EQ(d.focus, row.result);
            duvo::window::InputInjector(desk.display, dialog).KeyPress(VK_RETURN);
        });
        EXPECT_EQ(AfxMessageBox("Continuer ?", row.type), row.result);
    }
}

TEST(AfxMessageBox, SetsTheTextAboveTheButtonsCentredUnderTheApplicationsName) {
    Desk desk;
    // AfxMessageBox is given no owner; the form gets the focus first, and the last two checks
    // expect the box centred on it.
    desk.form.SetFocus();
    CRect frame;
    Answers answers([&](CDialog& dialog) {
        WritePng(dialog, "messagebox.png");
        // The frame's rectangle is read here because the window is there only while the box is
        // open.
        dialog.GetFrame()->GetWindowRect(&frame);
        dialog.EndDialog(IDOK);
    });
    const char* text =
        "Les barres choisies et celles qui les recouvrent sur la meme ligne vont disparaitre. Voulez-vous "
        "continuer ?";
    AfxMessageBox(text, MB_YESNOCANCEL);
    ASSERT_EQ(answers.seen.size(), 1u);
    const DialogDescription& d = answers.seen[0];
    EXPECT_EQ(d.title, AfxGetAppName());
    EXPECT_EQ(d.title, "dialog_tests") << "the program's name";
    const ControlState& message = d.controls[0];
    EXPECT_EQ(message.kind, ControlKind::Static);
    EXPECT_EQ(message.text, text);
    // The base units are 7 by 14, so 10 units are 17.5 pixels on both axes, rounded to 18.
    EXPECT_EQ(message.rect.TopLeft(), CPoint(18, 18)) << "10 units from the top left";
    // 260 units are 455 pixels; 2 more are allowed for the rounding of the edges.
    EXPECT_LE(message.rect.Width(), d.units.ToPixelsX(260) + 2) << "lines of at most 260 units";
    EXPECT_GE(message.rect.Height(), 2 * 14) << "the text takes two lines";

    const std::vector<const ControlState*> buttons = ButtonsOf(d);
    ASSERT_EQ(buttons.size(), 3u);
    // Each edge is converted on its own: lengths come out a pixel either way.
    const auto near = [](int pixels, double exact) { return std::abs(pixels - exact) <= 1; };
    const int left = buttons.front()->rect.left, right = buttons.back()->rect.right;
    // The left margin is compared with the right one. A horizontal unit is 1.75 pixels, hence the
    // tolerance of 2.
    EXPECT_LE(std::abs(left - (d.size.cx - right)), 2) << "the row centred, to a unit";
    for (const ControlState* b : buttons) {
        // 50 units are 87.5 pixels, so near takes 87 or 88. In the same way 10 units down, 17.5,
        // may be 17 or 18, and 7 units, 12.25, may be 12 or 13.
        EXPECT_TRUE(near(b->rect.Width(), 50 * 7 / 4.0)) << "50 x 14 units";
        EXPECT_EQ(b->rect.Height(), 25);
        EXPECT_TRUE(near(b->rect.top - message.rect.bottom, 10 * 14 / 8.0)) << "10 units below the text";
        EXPECT_TRUE(near(d.size.cy - b->rect.bottom, 7 * 14 / 8.0)) << "7 units above the bottom";
    }
    // 6 units across are 10.5 pixels, so 10 or 11 pass.
    EXPECT_TRUE(near(buttons[1]->rect.left - buttons[0]->rect.right, 6 * 7 / 4.0)) << "6 units apart";
    EXPECT_LE(std::abs(frame.CenterPoint().x - 320), 1) << "centred on the owner's form";
    EXPECT_LE(std::abs(frame.CenterPoint().y - 240), 1);
}

// A text of one line shows whole on one line, whatever pixels its width
// falls on.
TEST(AfxMessageBox, AShortTextStaysWholeOnOneLine) {
    for (const char* text : {"StartDoc failed.", "Continuer ?", "Enter the name of the PDF file."}) {
        SCOPED_TRACE(text);
        Desk desk;
        int width = 0;
        Answers answers([&](CDialog& dialog) {
            // The control is looked up while the box is open, because its own font is needed to
            // measure the text.
            const auto* message = dynamic_cast<DialogControl*>(dialog.GetDlgItem(IDC_STATIC));
            ASSERT_NE(message, nullptr);
            CDC dc;
            // A memory device context is enough here: the text is measured, not drawn.
            dc.CreateCompatibleDC(nullptr);
            dc.SelectObject(message->GetFont());
            width = dc.GetTextExtent(text).cx;
            dialog.EndDialog(IDOK);
        });
        AfxMessageBox(text, MB_OK);
        ASSERT_EQ(answers.seen.size(), 1u);
        const ControlState& message = answers.seen[0].controls[0];
        EXPECT_GE(message.rect.Width(), width);
        EXPECT_GE(message.rect.Height(), 14);
        // A line is 14 pixels high, so a height from 14 to 27 means the text did not wrap.
        EXPECT_LT(message.rect.Height(), 2 * 14) << "one line";
    }
}

TEST(AfxMessageBox, TheCloseBoxIsGreyWhenEscapeDoesNothing) {
    for (const UINT type : {MB_OK, MB_YESNO}) {
        SCOPED_TRACE(type);
        Desk desk;
        std::vector<std::string> rows;
        CRect close;
        Answers answers([&](CDialog& dialog) {
            // The drawing and the close box are both taken from the open box; afterwards one
            // indexes the other, row first and then column.
            rows = Rows(dialog, Classic());
            close = dynamic_cast<const DialogFrame&>(*dialog.GetFrame()).CloseBoxRect();
            dialog.EndDialog(IDOK);
        });
        AfxMessageBox("Continuer ?", type);
        // The cross's top-left pixel, 4 and 3 pixels inside the box.
        EXPECT_EQ(rows[close.top + 3][close.left + 4], type == MB_OK ? '#' : '+');
    }
}

TEST(AfxMessageBox, ReturnsZeroForAnUnknownSetOrWithoutAWindowSystem) {
    // This call has to come before the Desk is made, since the Desk brings the window system.
    EXPECT_EQ(AfxMessageBox("Continuer ?", MB_OK), 0) << "no window system";
    Desk desk;
    Answers answers;
    // 6 is one past MB_RETRYCANCEL, the highest set in kSets, and MB_TYPEMASK has every bit of the
    // set field on. Neither names a set here, so no box opens.
    EXPECT_EQ(AfxMessageBox("Continuer ?", 6), 0);
    EXPECT_EQ(AfxMessageBox("Continuer ?", MB_TYPEMASK), 0);
    EXPECT_TRUE(answers.seen.empty()) << "nothing showed";
    // A null text is not refused like an unknown set: the box opens, and its message control is
    // still there, empty.
    EXPECT_EQ(AfxMessageBox(nullptr, MB_OKCANCEL), IDCANCEL) << "no text, no answer: cancelled";
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].controls[0].text, "");
}
