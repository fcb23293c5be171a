// The left press: selecting, deselecting and arming bars under the pointer,
// the looks drawn at once on the window, and the MouseDown that follows.
#include <gtest/gtest.h>

#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "support/Planning.h"

using namespace duvo::test;

TEST(CDUVOCtrlPress, FirstPressSelectsSecondArms) {
    Planning p;
    p.AjoutePlage(501, 20, "20050222", "20050224");
    p.Peint();
    const CPoint dans = DansBarre(2, 4, 2);
    const CRect avant = p.Plage(0).pTracker->m_rect;

    // The first press selects; the move with the button held drags nothing.
    p.Glisse(dans, CSize(50, 0));
    p.Joue();
    EXPECT_TRUE(p.Plage(0).Selectionnee);
    EXPECT_EQ(p.ctrl.m_nPlageActive, 0);
    EXPECT_FALSE(p.ctrl.m_bPlageActive);
    EXPECT_TRUE(p.Evenements(kEventMovePlage).empty());
    EXPECT_EQ(p.At(dans.x, dans.y), kSelection) << "the selected look, drawn at once";
    const CPoint gauche = PoigneeGauche(2, 4, 2);
    EXPECT_EQ(p.At(gauche.x, gauche.y), kNoir) << "with its handles";
    EXPECT_EQ(p.Plage(0).pTracker->m_nStyle, UINT{9});
    ASSERT_EQ(p.Evenements(DISPID_MOUSEDOWN).size(), 1u);
    const RecordedEvent md = p.Evenements(DISPID_MOUSEDOWN)[0];
    EXPECT_EQ(std::get<SHORT>(md.args.at(0)), 1) << "the left button";
    EXPECT_EQ(md.Long(2), dans.x);
    EXPECT_EQ(md.Long(3), dans.y);

    // The second press arms: the move drags.
    p.Glisse(dans, CSize(50, 0));
    p.Joue();
    EXPECT_TRUE(p.ctrl.m_bPlageActive);
    EXPECT_EQ(CRect(g_rectPlage), avant);
    EXPECT_EQ(p.Evenements(kEventMovePlage).size(), 1u);
}

TEST(CDUVOCtrlPress, PressOnNoBarDeselectsEverySelectedBar) {
    Planning p;
    p.AjoutePlage(501, 20, "20050222", "20050224", kVert);
    p.AjoutePlage(502, 30, "20050301", "20050303", kBleu);
    p.Peint();
    p.Clique(DansBarre(2, 4, 2));
    p.Joue();
    ASSERT_EQ(p.At(DansBarre(2, 4, 2).x, DansBarre(2, 4, 2).y), kSelection);

    p.Clique(CPoint(400, 300));
    p.Joue();
    EXPECT_FALSE(p.Plage(0).Selectionnee);
    EXPECT_FALSE(p.Plage(1).Selectionnee);
    EXPECT_EQ(p.ctrl.m_nPlageActive, -1);
    EXPECT_FALSE(p.ctrl.m_bPlageActive);
    const CPoint dans = DansBarre(2, 4, 2);
    EXPECT_EQ(p.At(dans.x, dans.y), kVert) << "redrawn in its own colour at once";
    const CPoint gauche = PoigneeGauche(2, 4, 2);
    EXPECT_EQ(p.At(gauche.x, gauche.y), kVert) << "without handles";
    EXPECT_EQ(p.Evenements(DISPID_MOUSEDOWN).size(), 2u) << "a press on nothing still fires MouseDown";
}

TEST(CDUVOCtrlPress, OverlappingBarsAreAllSelectedTheLastBecomesActive) {
    Planning p;
    p.AjoutePlage(501, 20, "20050222", "20050224", kVert);
    p.AjoutePlage(502, 20, "20050223", "20050225", kBleu);
    p.AjoutePlage(503, 20, "20050301", "20050302", kRouge);
    p.Peint();
    p.Clique(CPoint(DansBarre(3, 3, 2)));
    p.Joue();
    EXPECT_TRUE(p.Plage(0).Selectionnee);
    EXPECT_TRUE(p.Plage(1).Selectionnee);
    EXPECT_FALSE(p.Plage(2).Selectionnee);
    EXPECT_EQ(p.ctrl.m_nPlageActive, 1);
}

// Whatever the press hits, it leaves the working copy holding the last
// listed bar as the pass over the list left it, and m_nIndexPlage its index.
// (Sent straight to the window: a hand's press also moves the pointer, and
// the pointer shape then copies the active bar.)
TEST(CDUVOCtrlPress, LeavesTheWorkingCopyAtTheLastListedBar) {
    struct Row {
        const char* note;
        CPoint point;
        bool lastSelected;
    };
    const Row rows[] = {
        {"a bar before the last", DansBarre(2, 4, 2), false},
        {"the last bar", DansBarre(9, 10, 1), true},
        {"no bar", CPoint(400, 300), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.AjoutePlage(501, 20, "20050222", "20050224", kVert);
        p.AjoutePlage(502, 30, "20050301", "20050303", kBleu);
        p.AjoutePlage(503, 10, "20050301", "20050302", kRouge);
        p.Peint();
        p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.point.x, row.point.y));
        EXPECT_EQ(p.ctrl.m_nIndexPlage, 2);
        EXPECT_EQ(p.ctrl.m_plageCourante.IdPlage, 503);
        EXPECT_EQ(p.ctrl.m_plageCourante.pTracker, p.Plage(2).pTracker);
        EXPECT_EQ(p.ctrl.m_plageCourante.Selectionnee, row.lastSelected);
        EXPECT_EQ(p.Plage(2).Selectionnee, row.lastSelected);
    }
}

// A press outside the grid hits a bar like anywhere else: only the trackers'
// rectangles count. Its look is not drawn over the header.
TEST(CDUVOCtrlPress, BarAboveTheGridIsHitInTheHeader) {
    Planning p;
    p.AjoutePlage(501, 10, "20050222", "20050224");
    p.Peint();
    // On row 0 the bar lies just above the grid, in the header band.
    p.ctrl.m_tabItems.ElementAt(0).Ligne = 0;
    p.ctrl.TracePlage();
    const CRect barre = RectBarre(2, 4, 0);
    const COLORREF entete = p.At(barre.left + 20, barre.top + 5);
    p.Clique(CPoint(barre.left + 20, barre.top + 5));
    p.Joue();
    EXPECT_TRUE(p.Plage(0).Selectionnee);
    EXPECT_EQ(p.At(barre.left + 20, barre.top + 5), entete);
}

TEST(CDUVOCtrlPress, PropertiesThatRestrictPresses) {
    struct Row {
        const char* note;
        BOOL plageFixe;
        BOOL selection;
        bool selectionnee;  // after the first press
        COLORREF poignee;   // at the left handle's place after the first press
        bool armee;         // after the second press
    };
    const Row rows[] = {
        {"default: select, then arm", FALSE, TRUE, true, kNoir, true},
        {"fixed bars: selected without handles, never armed", TRUE, TRUE, true, kSelection, false},
        {"no selection: presses select nothing", FALSE, FALSE, false, kVert, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.AjoutePlage(501, 20, "20050222", "20050224", kVert);
        p.ctrl.iniPlageFixe = row.plageFixe;
        p.ctrl.iniSelectionPlage = row.selection;
        p.Peint();
        const CPoint dans = DansBarre(2, 4, 2);
        const CPoint gauche = PoigneeGauche(2, 4, 2);
        p.Clique(dans);
        p.Joue();
        EXPECT_EQ(p.Plage(0).Selectionnee, row.selectionnee);
        EXPECT_EQ(p.At(gauche.x, gauche.y), row.poignee);
        p.Glisse(dans, CSize(50, 0));
        p.Joue();
        EXPECT_EQ(p.ctrl.m_bPlageActive, row.armee);
        EXPECT_EQ(p.Evenements(kEventMovePlage).size(), row.armee ? 1u : 0u);
        EXPECT_EQ(p.Evenements(DISPID_MOUSEDOWN).size(), 2u);
    }
}

// The look covers the bar's whole rectangle with a plain fill and a solid
// outline, also for a bar drawn from its day entries.
TEST(CDUVOCtrlPress, DayBarTakesThePlainLook) {
    Planning p;
    p.AjoutePlage(501, 20, "20050222", "", kBleu);
    p.ctrl.AddJour(501, "20050222", "", "");
    p.ctrl.AddJour(501, "20050224", "", "");
    p.Peint();
    const CRect barre = RectBarre(2, 4, 2);
    const int xTrou = barre.left + 25 + 12;  // 23 February, between the two entries
    ASSERT_NE(p.At(xTrou, barre.top + 5), kBleu);
    p.Clique(CPoint(barre.left + 12, barre.top + 5));
    p.Joue();
    EXPECT_EQ(p.At(xTrou, barre.top + 5), kSelection);
    EXPECT_EQ(p.At(xTrou, barre.top), kNoir) << "a solid top edge";
    EXPECT_EQ(p.At(xTrou + 1, barre.top), kNoir);
}

// The label of a look is drawn white without a background of its own: the
// look's fill shows between the letters.
TEST(CDUVOCtrlPress, LookLabelsAreTransparent) {
    Planning p;
    p.AjoutePlage(501, 20, "20050222", "20050226", kVert, "H H H H H H H H H H H");
    p.Peint();
    p.Clique(DansBarre(2, 6, 2));
    p.Joue();
    const CRect barre = RectBarre(2, 6, 2);
    const int y = barre.top + barre.Height() / 2;
    int blancs = 0;
    int gris = 0;
    int autres = 0;
    // Well inside the label's text.
    for (int x = barre.left + 3; x < barre.left + 80; ++x) {
        const COLORREF c = p.At(x, y);
        if (c == kBlanc) {
            ++blancs;
        } else if (c == kSelection) {
            ++gris;
        } else {
            ++autres;
        }
    }
    EXPECT_GT(blancs, 0) << "the letters";
    EXPECT_GT(gris, 20) << "the fill between them";
    EXPECT_LT(autres, blancs + gris) << "only glyph edges blend";
}
