// How each control looks, as pixel tables: a form the size of the control,
// the control on it in the dialog font, one paint.
#include <gtest/gtest.h>

#include <functional>

#include "dialog/DialogDesk.h"
#include "platform/dialog/CButton.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/CListBox.h"
#include "platform/dialog/CStatic.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/dialog/TabStrip.h"
#include "platform/gdi/CDC.h"
#include "platform/window/ClassicLook.h"
#include "support/PixelArt.h"

using duvo::test::Legend;
using duvo::test::Picture;

namespace {

// '.' white, '#' black, 'o' face, '+' shadow, 'n' navy; the focus mark
// inverts: 'x' on the face, 'y' on navy.
const Legend& Look() {
    // The last two are the inverted colours, 255 minus each part: navy (0, 0, 128) becomes (255,
    // 255, 127), and 63 stands for a face of 192.
    static const Legend legend{{duvo::window::kWindow, '.'},    {duvo::window::kWindowText, '#'},
                               {duvo::window::k3dFace, 'o'},    {duvo::window::k3dShadow, '+'},
                               {duvo::window::kSelection, 'n'}, {RGB(63, 63, 63), 'x'},
                               {RGB(255, 255, 127), 'y'}};
    return legend;
}

// A white form of w x h pixels for one control, and the dialog font.
struct Bench {
    // The form is left white, so that a pixel the control didn't paint shows as '.' and can be
    // told from its face.
    Bench(int w, int h) : form(system, w, h) {
        duvo::dialog::CreateTemplateFont(font, duvo::dialog::DialogTemplate{});
    }

    // Paints what waits; the form's rows (and a PNG of it).
    std::vector<std::string> Rows(const std::string& png) {
        // Painting waits in the window system's queue. Without this run the surface would still
        // show the state before the last change.
        system.RunUntilIdle();
        EXPECT_TRUE(form.WritePng(duvo::test::OutputDir() + png));
        return duvo::test::Rows(form.GetSurface(), Look());
    }

    // The order of these members counts: the system is built on the display and the form on the
    // system, and they are destroyed the other way round. Tests declare their control after the
    // Bench, so it goes before its form and font.
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form;
    CFont font;
};

// The columns [first, last) holding ink in the rows [top, bottom) and the
// columns [from, to) of the picture; (-1, -1) for none.
std::pair<int, int> InkColumns(const std::vector<std::string>& rows, CRect area, char ink = '#') {
    int first = -1, last = -1;
    // The area may reach beyond the picture; what lies outside is skipped.
    for (int y = area.top; y < area.bottom && y < static_cast<int>(rows.size()); ++y) {
        for (int x = area.left; x < area.right && x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] != ink) continue;
            if (first < 0 || x < first) first = x;
            // One past the column, so last - first is the width: ink in columns 4 to 9 gives (4,
            // 10).
            last = std::max(last, x + 1);
        }
    }
    return {first, last};
}

int CountOf(const std::vector<std::string>& rows, char c) {
    int n = 0;
    for (const std::string& row : rows) n += static_cast<int>(std::count(row.begin(), row.end(), c));
    return n;
}

}  // namespace

// The captions are empty, so the tables hold nothing but edges and face.
TEST(CButton, APushButtonLooksClassicInEachState) {
    struct Row {
        const char* note;
        DWORD style;
        // Applied once the button exists and before the paint, so the picture shows this state.
        std::function<void(CButton&)> state;
        std::vector<std::string> rows;
    };
    const Row rows[] = {
        {"a push button: the Button edge round the face",
         BS_PUSHBUTTON,
         [](CButton&) {},
         {
             "...........#",  //
             ".ooooooooo+#",  //
             ".ooooooooo+#",  //
             ".ooooooooo+#",  //
             ".ooooooooo+#",  //
             ".ooooooooo+#",  //
             ".ooooooooo+#",  //
             ".++++++++++#",  //
             "############",  //
         }},
        {"the default button: a black ring round it",
         BS_DEFPUSHBUTTON,
         [](CButton&) {},
         {
             "############",  //
             "#.........##",  //
             "#.ooooooo+##",  //
             "#.ooooooo+##",  //
             "#.ooooooo+##",  //
             "#.ooooooo+##",  //
             "#.++++++++##",  //
             "############",  //
             "############",  //
         }},
        {"pushed: the black ring and a ring of shadow",
         BS_PUSHBUTTON,
         [](CButton& b) { b.SetState(TRUE); },
         {
             "############",  //
             "#++++++++++#",  //
             "#+oooooooo+#",  //
             "#+oooooooo+#",  //
             "#+oooooooo+#",  //
             "#+oooooooo+#",  //
             "#+oooooooo+#",  //
             "#++++++++++#",  //
             "############",  //
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A fresh form for each row: nothing of the previous button can remain in the picture.
        Bench bench(12, 9);
        CButton button;
        ASSERT_TRUE(button.Create("", row.style | WS_VISIBLE, CRect(0, 0, 12, 9), &bench.form, 1));
        row.state(button);
        const std::vector<std::string> seen = bench.Rows("button.png");
        EXPECT_EQ(seen, row.rows) << Picture(seen);
    }
}

// The mark is the outline of (4, 4) to (12, 8), the 16 x 12 button less four pixels on each side.
// It inverts the pixels whose x + y is even: 4, 6, 8 and 10 in row 4, then 5, 7, 9 and 11 in row
// 7.
TEST(CButton, TheFocusedButtonCarriesTheFocusMarkFourPixelsInside) {
    Bench bench(16, 12);
    CButton button;
    ASSERT_TRUE(button.Create("", BS_DEFPUSHBUTTON | WS_VISIBLE, CRect(0, 0, 16, 12), &bench.form, 1));
    button.SetFocus();
    const std::vector<std::string> rows = bench.Rows("button-focus.png");
    const std::vector<std::string> expected = {
        "################",  //
        "#.............##",  //
        "#.ooooooooooo+##",  //
        "#.ooooooooooo+##",  //
        "#.ooxoxoxoxoo+##",  //
        "#.oooooooooxo+##",  //
        "#.ooxoooooooo+##",  //
        "#.oooxoxoxoxo+##",  //
        "#.ooooooooooo+##",  //
        "#.++++++++++++##",  //
        "################",  //
        "################",  //
    };
    EXPECT_EQ(rows, expected) << Picture(rows);
    // Equality and not a bit test: the focus must not also make the button count as pushed or
    // checked.
    EXPECT_EQ(button.GetState(), BST_FOCUS);
}

TEST(CButton, TheCaptionIsCentredAndADisabledOneEmbossed) {
    Bench bench(56, 25);
    CButton button;
    ASSERT_TRUE(button.Create("OK", BS_PUSHBUTTON | WS_VISIBLE, CRect(0, 0, 56, 25), &bench.form, 1));
    button.SetFont(&bench.font);
    std::vector<std::string> rows = bench.Rows("button-caption.png");
    // Leaves out the button's edge, whose black, shadow and white would otherwise be counted as
    // letters in the searches below.
    const CRect face(2, 2, 54, 23);
    const auto [left, right] = InkColumns(rows, face);
    // Compares the free space on both sides; right is already one past the ink, so 56 - right is
    // the space there. One pixel of difference is allowed for widths that don't halve evenly.
    EXPECT_LE(std::abs(left - (56 - right)), 1) << "centred across: " << left << " .. " << right << "\n"
                                                << Picture(rows);
    int top = -1, bottom = -1;
    for (int y = 2; y < 22; ++y) {
        // Columns 2 to 53 again, as the black right edge would put ink in each row.
        if (rows[y].substr(2, 52).find('#') == std::string::npos) continue;
        if (top < 0) top = y;
        bottom = y + 1;
    }
    EXPECT_LE(std::abs(top - (25 - bottom)), 3) << "centred down, the cell's descent below the letters";

    button.EnableWindow(FALSE);
    rows = bench.Rows("button-disabled.png");
    EXPECT_EQ(InkColumns(rows, face), std::make_pair(-1, -1)) << "no black letters\n" << Picture(rows);
    // left is still the value from the enabled picture, so this compares the two states of the
    // same caption.
    EXPECT_EQ(InkColumns(rows, face, '+').first, left) << "the letters in shadow where they were";
    EXPECT_EQ(InkColumns(rows, face, '.').first, left + 1) << "and in white one pixel right and down";
}

TEST(CButton, AGroupBoxFramesItsGroupUnderItsCaption) {
    {
        // Without a caption the frame is closed, which shows its place: the font's cell is 14
        // pixels, so the top line lies in row 7. The rows above it are face, painted by the box
        // itself over the white form.
        Bench bench(12, 12);
        CButton box;
        ASSERT_TRUE(box.Create("", BS_GROUPBOX | WS_VISIBLE, CRect(0, 0, 12, 12), &bench.form, 1));
        box.SetFont(&bench.font);
        const std::vector<std::string> rows = bench.Rows("groupbox.png");
        const std::vector<std::string> expected = {
            "oooooooooooo",  //
            "oooooooooooo",  //
            "oooooooooooo",  //
            "oooooooooooo",  //
            "oooooooooooo",  //
            "oooooooooooo",  //
            "oooooooooooo",  //
            "+++++++++++.",  // the top at half the font's cell (14 pixels)
            "+.........+.",  //
            "+.oooooooo+.",  //
            "+++++++++++.",  //
            "............",  //
        };
        EXPECT_EQ(rows, expected) << Picture(rows);
    }
    Bench bench(40, 20);
    CButton box;
    ASSERT_TRUE(box.Create("Ab", BS_GROUPBOX | WS_VISIBLE, CRect(0, 0, 40, 20), &bench.form, 1));
    box.SetFont(&bench.font);
    const std::vector<std::string> rows = bench.Rows("groupbox-caption.png");
    // The frame runs through columns 0 to 7 before it breaks off for the caption.
    EXPECT_EQ(rows[7].substr(0, 8), "++++++++") << Picture(rows);
    // The caption's cell, 14 rows high. The frame's line crosses it in shadow and not in black, so
    // it doesn't count as ink.
    const auto [left, right] = InkColumns(rows, CRect(0, 0, 40, 14));
    EXPECT_GE(left, CButton::kGroupCaptionX);
    EXPECT_EQ(rows[7].substr(8, right - 8).find('+'), std::string::npos)
        << "the frame stops under the caption";
    // After the gap the line goes on from column 23 to 38, and column 39 is the white of the
    // etched edge.
    EXPECT_EQ(rows[7].substr(23), "++++++++++++++++.");
    EXPECT_EQ(box.OnGetDlgCode(), DLGC_STATIC) << "it takes no focus";
}

TEST(CStatic, TextFollowsItsAlignmentAndBreaksAtSpaces) {
    struct Row {
        const char* note;
        DWORD style;
        const char* text;
        int width;
        // Judges the first ink column and the one past the last; both are (-1, -1) if nothing was
        // drawn.
        std::function<bool(std::pair<int, int>)> placed;
    };
    // The letters stand within their side bearings of the edge they align to.
    const Row rows[] = {
        {"left", SS_LEFT, "Ab", 60, [](std::pair<int, int> ink) { return ink.first <= 2; }},
        {"right", SS_RIGHT, "Ab", 60, [](std::pair<int, int> ink) { return ink.second >= 57; }},
        {"centre", SS_CENTER, "Ab", 60,
         [](std::pair<int, int> ink) { return std::abs(ink.first - (60 - ink.second)) <= 2; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Bench bench(row.width, 14);
        CStatic text;
        ASSERT_TRUE(text.Create(row.text, row.style | WS_VISIBLE, CRect(0, 0, row.width, 14), &bench.form));
        text.SetFont(&bench.font);
        const std::vector<std::string> seen = bench.Rows("static.png");
        const auto ink = InkColumns(seen, CRect(0, 0, row.width, 14));
        EXPECT_TRUE(row.placed(ink)) << ink.first << " .. " << ink.second << "\n" << Picture(seen);
        // The form is white, so a single '.' would mean that the control left part of its area
        // unpainted.
        EXPECT_EQ(CountOf(seen, '.'), 0) << "on the face";
    }
    // Room for three lines of 14 pixels, and too narrow for the whole text, so each word has to go
    // on a line of its own.
    Bench bench(40, 42);
    CStatic text;
    ASSERT_TRUE(text.Create("aaa bbb ccc", SS_LEFT | WS_VISIBLE, CRect(0, 0, 40, 42), &bench.form));
    text.SetFont(&bench.font);
    std::vector<std::string> seen = bench.Rows("static-lines.png");
    EXPECT_NE(InkColumns(seen, CRect(0, 14, 40, 28)).first, -1) << "a second line\n" << Picture(seen);
    EXPECT_NE(InkColumns(seen, CRect(0, 28, 40, 42)).first, -1) << "a third line";

    // Embossed text is drawn in shadow and white, so white pixels now come from the letters and no
    // longer mean an unpainted area.
    text.EnableWindow(FALSE);
    seen = bench.Rows("static-disabled.png");
    EXPECT_EQ(CountOf(seen, '#'), 0) << "embossed, not black";
    EXPECT_GT(CountOf(seen, '+'), 0);
    EXPECT_GT(CountOf(seen, '.'), 0);
}

TEST(CStatic, AnIconTakesItsSizeAndShowsItsImageOnTheFace) {
    // 32 x 32, transparent but for a red pixel at (0, 0), a navy row at y 31
    // and a white column at x 16.
    std::vector<std::string> image(32, std::string(32, ' '));
    // The characters are colour digits: '9' is red, '4' navy and 'f' white, as the colours read
    // back below show; a space is transparent.
    image[0][0] = '9';
    image[31] = std::string(32, '4');
    // Runs after the navy row is filled, so the pixel where they cross, (16, 31), is white.
    for (std::string& row : image) row[16] = 'f';
    // The views point into the strings of image, so image has to be finished before this line and
    // outlive the icon.
    std::vector<std::string_view> views(image.begin(), image.end());
    const duvo::dialog::IconImage images[] = {{views}};
    const duvo::dialog::IconResource icon{7, images};

    Bench bench(40, 40);
    CStatic picture;
    // The 10 x 10 asked for is too small on purpose: SetIcon has to bring the control to the
    // icon's 32 x 32.
    ASSERT_TRUE(picture.Create("", SS_ICON | WS_VISIBLE, CRect(4, 4, 10, 10), &bench.form));
    // What comes back is the icon held before, and there was none.
    EXPECT_EQ(picture.SetIcon(&icon), nullptr);
    CRect r;
    picture.GetClientRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 32, 32)) << "the icon's size";
    bench.system.RunUntilIdle();
    const duvo::gdi::Surface& s = bench.form.GetSurface();
    // The control stands at (4, 4), so form and image differ by four: (4, 4) is the red pixel (0,
    // 0), (20, 10) lies in image column 16 and (10, 35) in image row 31.
    EXPECT_EQ(s.GetColor(4, 4), RGB(255, 0, 0));
    EXPECT_EQ(s.GetColor(5, 4), duvo::window::k3dFace) << "transparent: the face";
    EXPECT_EQ(s.GetColor(20, 10), RGB(255, 255, 255));
    EXPECT_EQ(s.GetColor(10, 35), RGB(0, 0, 128));
    // The control now ends at column 35, four plus 32 less one, so column 37 belongs to the form.
    EXPECT_EQ(s.GetColor(37, 20), RGB(255, 255, 255)) << "the form, beside the control";
    EXPECT_EQ(picture.Kind(), duvo::dialog::ControlKind::Icon);
}

TEST(DrawIcon, LeavesTransparentPixelsAloneAndPicksTheSize) {
    using namespace std::string_view_literals;
    constexpr std::array big{"c  c"sv, "    "sv, "    "sv, "c  c"sv};
    constexpr std::array small{"0 "sv, " 0"sv};
    // Two images of one icon, 4 x 4 and 2 x 2; the last argument of DrawIcon chooses between them.
    const duvo::dialog::IconImage images[] = {{big}, {small}};
    const duvo::dialog::IconResource icon{1, images};
    auto surface = std::make_shared<duvo::gdi::Surface>(6, 6, RGB(0, 128, 0));
    auto dc = CDC::FromSurface(surface);
    // Drawn at (1, 1), the four blue corners land in columns 1 and 4 of rows 1 and 4, and the
    // green between them shows that transparent pixels weren't touched.
    EXPECT_TRUE(DrawIcon(*dc, 1, 1, &icon, 4));
    const Legend legend{{RGB(0, 128, 0), 'g'}, {RGB(0, 0, 255), 'b'}, {RGB(0, 0, 0), '#'}};
    EXPECT_EQ(duvo::test::Rows(*surface, legend),
              (std::vector<std::string>{"gggggg", "gbggbg", "gggggg", "gggggg", "gbggbg", "gggggg"}));
    // The small image has its black pixels at (0, 0) and (1, 1), so row 0 turns black in its first
    // column alone.
    EXPECT_TRUE(DrawIcon(*dc, 0, 0, &icon, 2));
    EXPECT_EQ(duvo::test::Rows(*surface, legend)[0], "#ggggg");
    EXPECT_TRUE(DrawIcon(*dc, 0, 0, &icon, 16)) << "a size it does not have: its largest";
    EXPECT_FALSE(DrawIcon(*dc, 0, 0, nullptr));
}

TEST(CEdit, LooksSunkenAndShowsCaretAndSelectionOnlyWithTheFocus) {
    struct Row {
        const char* note;
        std::function<void(CEdit&)> state;
        // "ab" is 14 pixels wide and starts at x 3, so the caret after it stands at 3 + 14 = 17.
        int caretX;  // -1: no caret column
        bool band;   // the text white on navy
    };
    const Row rows[] = {
        {"without the focus: no caret, no selection", [](CEdit& e) { e.SetSel(0, -1); }, -1, false},
        {"the caret after the text",
         [](CEdit& e) {
             e.SetFocus();
             e.SetSel(-1, -1);
         },
         17, false},
        {"the caret at the start",
         [](CEdit& e) {
             e.SetFocus();
             e.SetSel(0, 0);
         },
         3, false},
        {"all selected",
         [](CEdit& e) {
             e.SetFocus();
             e.SetSel(0, -1);
         },
         -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Bench bench(30, 22);
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_BORDER | WS_VISIBLE, CRect(0, 0, 30, 22), &bench.form, 1));
        edit.SetFont(&bench.font);
        edit.SetWindowText("ab");
        // Comes after the text is set, since the selection is given in positions within that text.
        row.state(edit);
        const std::vector<std::string> seen = bench.Rows("edit.png");
        // The sunken edge from outside in: shadow then black on the left and top, white then face
        // on the right and bottom.
        EXPECT_EQ(seen[0], "+++++++++++++++++++++++++++++.") << Picture(seen);
        EXPECT_EQ(seen[1], "+###########################o.");
        EXPECT_EQ(seen[2], "+#..........................o.");
        EXPECT_EQ(seen[20], "+oooooooooooooooooooooooooooo.");
        EXPECT_EQ(seen[21], "..............................");
        // The text's cell: rows 4 to 17, from x 3, 14 pixels wide.
        bool caret = true;
        // The caret has to fill all 14 rows of the cell. The test for caretX >= 0 stands before
        // the lookup, as -1 would index outside the row.
        for (int y = 4; y < 18; ++y) caret = caret && row.caretX >= 0 && seen[y][row.caretX] == '#';
        EXPECT_EQ(caret, row.caretX >= 0);
        // Row 4 is the cell's top row, where these letters have no ink, so a selection shows there
        // as 14 unbroken navy pixels.
        EXPECT_EQ(seen[4].substr(3, 14) == std::string(14, 'n'), row.band);
        // The text starts at x 3; "a" has a pixel of bearing.
        const CRect letters(2, 4, 17, 18);
        if (row.band) {
            EXPECT_EQ(InkColumns(seen, letters, '#').first, -1) << "no black: the letters are white";
            // Starts at column 3, as column 2 is still the white of the field and would be taken
            // for a letter.
            EXPECT_EQ(InkColumns(seen, CRect(3, 4, 17, 18), '.').first, 4);
        } else if (row.caretX != 3) {
            EXPECT_EQ(InkColumns(seen, letters).first, 4);
        }
    }
}

TEST(CEdit, ADisabledFieldIsGreyAndALongTextScrollsToTheCaret) {
    Bench bench(30, 22);
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_BORDER | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 30, 22), &bench.form, 1));
    edit.SetFont(&bench.font);
    edit.SetWindowText("abcdefgh");
    edit.SetFocus();
    edit.SetSel(-1, -1);
    std::vector<std::string> seen = bench.Rows("edit-scrolled.png");
    // Only the top row of the cell is searched. The caret stands after the text, so the last ink
    // there is the caret, and one less than the column past it is its place.
    const int caret = InkColumns(seen, CRect(2, 4, 28, 5)).second - 1;
    EXPECT_GE(caret, 3) << Picture(seen);
    // Column 27 is the last one inside the edge. The text is wider than the field, so without
    // scrolling the caret would lie beyond it.
    EXPECT_LE(caret, 27) << "in the field";
    EXPECT_EQ(seen[4][caret], '#');

    edit.EnableWindow(FALSE);
    seen = bench.Rows("edit-disabled.png");
    EXPECT_EQ(seen[2], "+#ooooooooooooooooooooooooooo.") << Picture(seen);
    // The area leaves out the black line of the edge, which stays when the field is disabled.
    EXPECT_EQ(InkColumns(seen, CRect(2, 2, 28, 20)), std::make_pair(-1, -1)) << "grey text, no caret";
    EXPECT_NE(InkColumns(seen, CRect(2, 2, 28, 20), '+').first, -1);
}

TEST(CListBox, ShowsItsRowsTheSelectionAndTheFocusMark) {
    Bench bench(40, 50);
    CListBox list;
    ASSERT_TRUE(list.Create(WS_BORDER | WS_VISIBLE, CRect(0, 0, 40, 50), &bench.form, 1));
    list.SetFont(&bench.font);
    for (const char* item : {"a", "b", "c"}) list.AddString(item);
    EXPECT_EQ(list.SetCurSel(1), 1);
    CRect client;
    list.GetClientRect(&client);
    // The client area still includes the two-pixel edge: 4 + 42 = 46, so the list gives up four of
    // the 50 pixels rather than show part of a row.
    EXPECT_EQ(client.Height(), 2 * 2 + 3 * 14) << "three whole rows of 14 pixels in the 50 given";
    std::vector<std::string> seen = bench.Rows("listbox.png");
    EXPECT_EQ(seen[1], "+#####################################o.") << Picture(seen);
    EXPECT_EQ(seen[2], "+#....................................o.");
    EXPECT_EQ(InkColumns(seen, CRect(2, 2, 38, 16)).first, 4)
        << "the first item one pixel into its row (and \"a\" one into its cell)";
    // Item n starts at row 2 + 14 * n, so the selected item 1 takes rows 16 to 29, and the lower
    // edge begins at 2 + 3 * 14 = 44.
    EXPECT_EQ(seen[16], "+#nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnno.") << "the selected row";
    EXPECT_EQ(seen[29], "+#nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnno.");
    EXPECT_EQ(seen[44], "+oooooooooooooooooooooooooooooooooooooo.");

    list.SetFocus();
    seen = bench.Rows("listbox-focus.png");
    // Inverted where x + y is even: yellow on the navy row.
    EXPECT_EQ(seen[16], "+#ynynynynynynynynynynynynynynynynynyno.") << "the caret row's focus mark\n"
                                                                    << Picture(seen);
    // Between the mark's top and bottom lines only its sides are inverted: at column 37, 17 + 37
    // is even, while at column 2, 17 + 2 is odd and stays navy.
    EXPECT_EQ(seen[17], "+#nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnyo.");
    EXPECT_EQ(seen[29], "+#nynynynynynynynynynynynynynynynynynyo.");
}

TEST(CListBox, AScrollBarShowsWhileThereAreMoreItemsThanRows) {
    // 46 pixels hold exactly three rows, so the fourth item is the first that doesn't fit.
    Bench bench(60, 46);
    CListBox list;
    ASSERT_TRUE(list.Create(WS_BORDER | WS_VSCROLL | WS_VISIBLE, CRect(0, 0, 60, 46), &bench.form, 1));
    list.SetFont(&bench.font);
    for (const char* item : {"a", "b", "c"}) list.AddString(item);
    std::vector<std::string> seen = bench.Rows("listbox-fits.png");
    // WS_VSCROLL alone brings no bar: the columns where it would stand are still the white of the
    // list.
    EXPECT_EQ(seen[10].substr(40, 18), std::string(18, '.')) << "three fit: no bar\n" << Picture(seen);
    list.AddString("d");
    seen = bench.Rows("listbox-bar.png");
    EXPECT_EQ(seen[2].substr(40, 20), ".oooooooooooooooo#o.") << "the bar inside the edge\n" << Picture(seen);
    // With four items and three rows, 1 is the highest index that still fills the list.
    list.SetTopIndex(1);
    EXPECT_EQ(list.GetTopIndex(), 1);
    // There is no item 7: the call has to report an error.
    EXPECT_EQ(list.SetTopIndex(7), LB_ERR);
}

TEST(TabStrip, TheSelectedTabStandsInFrontAndOpensOntoTheBody) {
    Bench bench(80, 40);
    duvo::dialog::TabStrip tabs;
    ASSERT_TRUE(tabs.Create(WS_VISIBLE, CRect(0, 0, 80, 40), &bench.form, 1));
    tabs.SetFont(&bench.font);
    // No call selects a tab, so the pictures below also show that the first one added is the
    // selected one.
    tabs.AddTab("a");
    tabs.AddTab("b");
    const std::vector<std::string> seen = bench.Rows("tabs.png");
    // The selected tab from x 0 to 23, up to row 0; the other from 21, up to
    // row 2, its left under the selected one; the body from row 20.
    EXPECT_EQ(seen[0].substr(0, 24), "oo...................ooo") << Picture(seen);
    EXPECT_EQ(seen[2].substr(20, 20), "o+#...............oo");
    EXPECT_EQ(seen[4].substr(36, 5), "oo+#o");
    EXPECT_EQ(seen[20].substr(0, 26), ".oooooooooooooooooooo+#...") << "the body's top gives way under it";
    EXPECT_EQ(seen[39], std::string(80, '#'));
    // Four pixels inside the body on each side: the body starts at row 20, so the page goes from
    // 20 + 4 = 24 down to 40 - 4 = 36.
    EXPECT_EQ(tabs.PageArea(), CRect(4, 24, 76, 36));
}

TEST(DrawFocusRect, InvertsEveryOtherPixelOfTheOutlineAndTwiceTakesItAway) {
    auto surface = std::make_shared<duvo::gdi::Surface>(6, 5, RGB(255, 255, 255));
    auto dc = CDC::FromSurface(surface);
    // Inverted where x + y is even, on the outline only: row 1 has its one mark at x 5, as 5 + 1
    // is even, and row 2 at x 0.
    duvo::window::DrawFocusRect(*dc, CRect(0, 0, 6, 5));
    EXPECT_EQ(duvo::test::Rows(*surface),
              (std::vector<std::string>{"#.#.#.", ".....#", "#.....", ".....#", "#.#.#."}));
    // Inverting the same pixels again restores them, so all 6 * 5 = 30 are white. That holds only
    // if the second call gets the same rectangle.
    duvo::window::DrawFocusRect(*dc, CRect(0, 0, 6, 5));
    EXPECT_EQ(duvo::test::Count(*surface, RGB(255, 255, 255)), 30);
}
