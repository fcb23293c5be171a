// The item column through the control: TraceItem gathers the layout of the
// last paint, draws the column on the window (or straight onto a printing
// surface) and numbers the rows even where nothing can be drawn.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "model/DUVOCtrl.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/Surface.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"
#include "support/PixelArt.h"

using duvo::test::Legend;
using duvo::test::Picture;
using duvo::test::Rows;

namespace {

constexpr COLORREF kForme = RGB(0x11, 0x22, 0x33);
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kGroupe = RGB(0xC0, 0xD8, 0xF0);
constexpr COLORREF kItem = RGB(0xF4, 0xF4, 0xF4);
// One step of blue away from white, so a light frame edge can be told from a white background in
// an exact comparison.
constexpr COLORREF kClair = RGB(0xFF, 0xFF, 0xFE);
constexpr COLORREF kSombre = RGB(0x80, 0x80, 0x80);

// A control on a 600 x 400 form with the layout of a paint of that size and
// the default properties (margin 100, header 50, rows of 20): group A,
// expanded, with a1 and a2, and group B, collapsed, with b1.
struct Controle {
    // Passing false leaves the control without a window but with the same groups and items, for
    // the numbering test that has nothing to draw on.
    explicit Controle(bool fenetre = true) {
        if (fenetre) ctrl.CreateControlWindow(&form, CRect(0, 0, 600, 400));
        ctrl.m_rectZone = CRect(0, 0, 600, 400);
        ctrl.iniAfficheGroupe = TRUE;
        ctrl.AddGroupe(1, "A", "", kGroupe, kClair, kSombre);
        ctrl.AddGroupe(2, "B", "", kGroupe, kClair, kSombre);
        // The index is the position in the array, so 1 is group B, whose id is 2.
        ctrl.m_tabGroupes.ElementAt(1).Ouvert = false;
        // The items are added as a1, b1, a2, so that storage order differs from the order of the
        // rows, where a2 follows a1.
        ctrl.AddItem(10, "a1", "", kItem, kClair, kSombre, 1);
        ctrl.AddItem(20, "b1", "", kItem, kClair, kSombre, 2);
        ctrl.AddItem(11, "a2", "", kItem, kClair, kSombre, 1);
    }

    COLORREF At(int x, int y) const { return form.GetSurface().GetColor(x, y); }
    // Lists groups first, then items, each in storage order: A, B, a1, b1, a2. The rows run A 1,
    // a1 2, a2 3, B 4, and b1 gets 0 because its group is collapsed, which gives {1, 4, 2, 0, 3}.
    std::vector<int> Lignes() const {
        std::vector<int> l;
        for (int i = 0; i < ctrl.m_tabGroupes.GetSize(); ++i) l.push_back(ctrl.m_tabGroupes[i].Ligne);
        for (int i = 0; i < ctrl.m_tabItems.GetSize(); ++i) l.push_back(ctrl.m_tabItems[i].Ligne);
        return l;
    }

    // The order of these members matters: the system is built on the display and the form on the
    // system. Destruction runs in reverse, so the control goes before the form that holds its
    // window.
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form{system, 600, 400, kForme};
    CDUVOCtrl ctrl;
};

const Legend kBoite{{kNoir, '#'}, {kBlanc, '.'}};
const std::vector<std::string> kMoins = {"##########", "#........#", "#........#", "#........#",
                                         "#.######.#", "#.######.#", "#........#", "#........#",
                                         "#........#", "##########"};
const std::vector<std::string> kPlus = {"##########", "#........#", "#...##...#", "#...##...#", "#.######.#",
                                        "#.######.#", "#...##...#", "#...##...#", "#........#", "##########"};

}  // namespace

TEST(CDUVOCtrlTraceItem, DrawsTheColumnOnTheWindowAndNumbersTheRows) {
    // Called directly, TraceItem draws whatever iniAfficheItem holds.
    for (const BOOL afficheItem : {TRUE, FALSE}) {
        SCOPED_TRACE(afficheItem);
        Controle c;
        c.ctrl.iniAfficheItem = afficheItem;
        c.ctrl.iniCouleurFond = static_cast<LONG>(RGB(0xFA, 0xF0, 0xE6));
        // Taken before the draw, as the reference for the pixels that have to stay untouched.
        const duvo::gdi::Surface avant = c.form.GetSurface();
        c.ctrl.TraceItem();

        EXPECT_EQ(c.Lignes(), (std::vector<int>{1, 4, 2, 0, 3}));
        EXPECT_EQ(c.ctrl.m_nNbLignesGroupes, 2);
        // Counts a1 and a2; the hidden b1 has no row and is left out.
        EXPECT_EQ(c.ctrl.m_nNbLignesItems, 2);
        // The current group and item end on the last group and its item, although b1 is hidden and
        // a2 was added after it.
        EXPECT_EQ(c.ctrl.m_groupeCourant.LibGroupe, "B");
        EXPECT_EQ(c.ctrl.m_itemCourant.LibItem, "b1");

        // Row n starts at y = 50 + (n - 1) * 20, and a box of 10 is centred in the 20 with 5 above
        // it. Group A in row 1 has its box at 55; group B in row 4 starts at 110 and has its box
        // at 115.
        const auto moins = Rows(c.form.GetSurface(), CRect(4, 55, 14, 65), kBoite);
        const auto plus = Rows(c.form.GetSurface(), CRect(4, 115, 14, 125), kBoite);
        EXPECT_EQ(moins, kMoins) << Picture(moins);
        EXPECT_EQ(plus, kPlus) << Picture(plus);
        EXPECT_EQ(c.At(50, 60), kGroupe);
        EXPECT_EQ(c.At(50, 80), kItem) << "a1 under A";
        EXPECT_EQ(c.At(0, 80), kClair);
        EXPECT_EQ(c.At(99, 80), kSombre);
        // Four rows of 20 under the header end at y = 130, so 200 and 399 lie in the empty part of
        // the column.
        EXPECT_EQ(c.At(50, 200), RGB(0xFA, 0xF0, 0xE6)) << "the column's background below the rows";
        EXPECT_EQ(c.At(50, 399), RGB(0xFA, 0xF0, 0xE6));
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(c.At(x, 50), avant.GetColor(x, 50)) << "y = E lies above the band, x " << x;
        }
        for (int y = 0; y < 400; ++y) {
            ASSERT_EQ(c.At(100, y), avant.GetColor(100, y)) << "nothing right of the column, y " << y;
        }
    }
}

TEST(CDUVOCtrlTraceItem, ReachesTheWindowInOneCopy) {
    Controle c;
    auto recorder = std::make_shared<duvo::gdi::Recorder>();
    // Attached before the draw, so the first recorded line is the first call TraceItem makes.
    c.form.RecordEveryWindow(recorder);
    c.ctrl.TraceItem();
    const auto& lines = recorder->lines();
    ASSERT_GE(lines.size(), 3u);
    // the image records in its own pixels: the band (0, 51, 100, 400) is
    // (0, 0, 100, 349) there
    EXPECT_EQ(lines[0], "FillSolidRect 0,0,100,349 color=#FFFFFF") << "the band protocol's fill";
    EXPECT_EQ(lines[1], "FillSolidRect 0,0,100,349 color=#FFFFFF") << "the column's background";
    // Row 1 spans y 50 to 70 on the window. Less the band's start of 51 that is -1 to 19, so the
    // top edge of the frame falls outside the image.
    EXPECT_EQ(lines[2], "Rectangle 0,-1,100,19 pen=solid,1,#000000 brush=#C0D8F0") << "group A at y = E";
    // The copy has to come last: whatever was drawn into the image after it would not reach the
    // window.
    EXPECT_EQ(lines.back(), "BitBlt 0,51,100,400 src=0,0 rop=SRCCOPY");
    int copies = 0;
    // A result of 0 from rfind with start 0 means the line begins with this text, so copies to
    // other positions are not counted.
    for (const std::string& line : lines) copies += line.rfind("BitBlt 0,51,", 0) == 0;
    EXPECT_EQ(copies, 1);
    std::string error;
    EXPECT_TRUE(c.form.WritePng(duvo::test::OutputDir() + "trace_item.png", &error)) << error;
}

TEST(CDUVOCtrlTraceItem, FollowsTheScrollBar) {
    Controle c;
    c.ctrl.m_scrollBar.SetScrollRange(0, 10);
    // One position moves the rows up by one row height of 20: a1 goes from 70 to 50 and the box of
    // B from 115 to 95, while A leaves the band.
    c.ctrl.m_scrollBar.SetScrollPos(1);
    // Read before the draw. y = 50 lies just above the band, so a scrolled row has to leave this
    // pixel as it was.
    const COLORREF dessus = c.At(50, 50);
    c.ctrl.TraceItem();
    EXPECT_EQ(c.Lignes(), (std::vector<int>{1, 4, 2, 0, 3})) << "scrolling does not renumber";
    EXPECT_EQ(c.At(50, 52), kItem) << "a1, row 2, now at the top";
    EXPECT_EQ(c.At(0, 51), kClair) << "the top frame of a1 at y = E is not seen: its left edge is";
    const auto plus = Rows(c.form.GetSurface(), CRect(4, 95, 14, 105), kBoite);
    EXPECT_EQ(plus, kPlus) << Picture(plus);
    EXPECT_EQ(c.At(50, 50), dessus);
}

// During a print the column draws on the page itself, and rows below the
// bounds of the print still land on it.
TEST(CDUVOCtrlTraceItem, DrawsStraightOntoThePrintingSurface) {
    Controle c;
    // The bounds end at y = 100 while B starts at 110, which puts its row wholly below them.
    c.ctrl.m_rectZone = CRect(0, 0, 500, 100);
    auto page = std::make_shared<duvo::gdi::Surface>(700, 500, kBlanc);
    auto imprimante = CDC::ForPrinter(page, 600);
    // The control gets a plain pointer while the local variable keeps ownership. It is cleared
    // after the draw because that variable is destroyed before the control, which would otherwise
    // be left with a dangling pointer.
    c.ctrl.m_pDCExterne = imprimante.get();
    const COLORREF fenetre = c.At(50, 60);
    c.ctrl.TraceItem();
    c.ctrl.m_pDCExterne = nullptr;
    EXPECT_EQ(page->GetColor(50, 60), kGroupe);
    // On the window the band starts at 51 and hides this line; on the page the frame's top edge at
    // y = 50 shows.
    EXPECT_EQ(page->GetColor(50, 50), kClair) << "unclipped: the top frame of row 1";
    EXPECT_EQ(page->GetColor(50, 115), kGroupe) << "B, below the bounds' bottom edge";
    EXPECT_EQ(c.At(50, 60), fenetre) << "the window is not drawn on";
    EXPECT_EQ(c.Lignes(), (std::vector<int>{1, 4, 2, 0, 3}));
}

TEST(CDUVOCtrlTraceItem, WithoutAWindowTheRowsAreStillNumbered) {
    Controle c(false);
    c.ctrl.TraceItem();
    EXPECT_EQ(c.Lignes(), (std::vector<int>{1, 4, 2, 0, 3}));
    EXPECT_EQ(c.ctrl.m_nNbLignesItems, 2);
    EXPECT_EQ(c.ctrl.m_nNbLignesGroupes, 2);
}

TEST(CDUVOCtrlTraceItem, HostileLayoutsNumberTheRowsAndDrawWithinTheColumn) {
    struct Case {
        const char* note;
        LONG marge, entete, hauteur;
        CRect zone;
    };
    // Each case spoils one part of the layout and keeps the others at their usual values. INT_MAX
    // and INT_MIN stand at the limits of int, where adding or subtracting a row offset can
    // overflow.
    const Case cases[] = {
        {"row height 0", 100, 50, 0, CRect(0, 0, 600, 400)},
        {"negative row height", 100, 50, -20, CRect(0, 0, 600, 400)},
        {"header of INT_MAX", 100, INT_MAX, 20, CRect(0, 0, 600, 400)},
        {"header taller than the control", 100, 500, 20, CRect(0, 0, 600, 400)},
        {"negative header", 100, INT_MIN, 20, CRect(0, 0, 600, 400)},
        {"margin wider than the control", INT_MAX, 50, 20, CRect(0, 0, 600, 400)},
        {"window of 0 x 0", 100, 50, 20, CRect()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        // A fresh control per case, so row numbers left by an earlier case cannot satisfy the
        // checks.
        Controle c;
        c.ctrl.iniLargeurMarge = row.marge;
        c.ctrl.iniHauteurEntete = row.entete;
        c.ctrl.iniHauteurItem = row.hauteur;
        c.ctrl.m_rectZone = row.zone;
        c.ctrl.TraceItem();
        // Row numbers follow from the groups, their items and which groups are open, so a layout
        // without usable pixels has to give the same ones.
        EXPECT_EQ(c.Lignes(), (std::vector<int>{1, 4, 2, 0, 3}));
        EXPECT_EQ(c.ctrl.m_nNbLignesItems, 2);
        EXPECT_EQ(c.ctrl.m_nNbLignesGroupes, 2);
    }
}

TEST(CDUVOCtrlTraceMiddle, ChangesNothingAndDrawsNothing) {
    Controle c;
    // The paint and its pending invalidation are dealt with first, so a repaint request found at
    // the end can be put down to TraceMiddle.
    c.form.PaintNow();
    (void)c.ctrl.TakePendingInvalidation();
    c.ctrl.m_tabItems.ElementAt(0).Ligne = 7;  // a state TraceItem would change
    // TraceItem would set this count back to 2 and the row of a1 to 2, so the values 9 and 7
    // surviving shows that no numbering took place.
    c.ctrl.m_nNbLignesItems = 9;
    auto recorder = std::make_shared<duvo::gdi::Recorder>();
    // Attached after the paint above, so the drawing calls of that paint are not in the list.
    c.form.RecordEveryWindow(recorder);
    const duvo::gdi::Surface avant = c.form.GetSurface();
    const std::vector<int> lignes = c.Lignes();

    c.ctrl.TraceMiddle();

    EXPECT_TRUE(recorder->lines().empty()) << recorder->dump();
    EXPECT_EQ(c.Lignes(), lignes);
    EXPECT_EQ(c.ctrl.m_nNbLignesItems, 9);
    EXPECT_EQ(c.ctrl.m_nNbLignesGroupes, 2);
    EXPECT_FALSE(c.ctrl.GetPendingInvalidation().has_value()) << "no repaint asked for";
    // Compares the pixels as well as the recorded calls, over the whole form and not just the
    // column. The assertion stops at the first difference instead of reporting up to 240000 of
    // them.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) ASSERT_EQ(c.At(x, y), avant.GetColor(x, y)) << x << "," << y;
}
