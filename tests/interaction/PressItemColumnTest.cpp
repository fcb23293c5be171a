// A press over the bars redraws the item column only when the window does
// not already show it as the item pass would draw it: after each gesture the
// pixels and everything the pass publishes (the rows of the items and the
// groups, the row counters, the working copies of the item and the group)
// are those of the press that redraws the column in full, and the column is
// redrawn whenever the window may show something else there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/PlageTracker.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "support/EtatPublie.h"
#include "support/Planning.h"

using namespace duvo::test;

namespace {

constexpr COLORREF kTemoin = RGB(1, 2, 3);  // no cell, bar or grid pixel has it
const CPoint kDansColonne(3, 80);           // in the second item's cell

// Two groups of six items under group bands (more rows than the window
// shows), four bars on the first
// group's items: two of them overlapping on the first item, one selected.
struct Colonne : Planning {
    Colonne() : Planning(CSize(500, 300)) {
        ctrl.iniAfficheGroupe = TRUE;
        for (int g = 1; g <= 2; ++g) {
            ctrl.AddGroupe(g, "groupe", "", static_cast<LONG>(RGB(200, 220, 255)), 0, 0);
            for (int i = 1; i <= 6; ++i)
                ctrl.AddItem(10 * g + i, "item", "", static_cast<LONG>(RGB(255, 250, 220)), 0, 0, g);
        }
        AjoutePlage(1, 11, "20050221", "20050225", kBleu, "a");
        AjoutePlage(2, 11, "20050223", "20050228", kVert, "b");
        AjoutePlage(3, 12, "20050302", "20050304", kRouge, "c");
        AjoutePlage(4, 13, "20050222", "20050224", kVert, "d");
        ctrl.m_tabPlages.ElementAt(2).Selectionnee = true;
        Peint();
    }
    CPoint Dans(int i) const { return Plage(i).pTracker->m_rect.CenterPoint(); }
    // A pixel of the column drawn on the window by a context of its own,
    // unseen by anything that tracks the window: it stays only where no
    // item pass draws the column again.
    COLORREF Marque() {
        const COLORREF avant = At(kDansColonne.x, kDansColonne.y);
        Pose(kTemoin);
        return avant;
    }
    void Pose(COLORREF c) {
        CDC* dc = ctrl.GetDC();
        dc->SetPixel(kDansColonne.x, kDansColonne.y, c);
        ctrl.ReleaseDC(dc);
    }
    void Presse(CPoint point) {
        ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
};

// Runs avant, marks the column, presses at the point ou gives, expects the
// column drawn again or not, then compares what the press left with the
// item pass run in full after it.
void CompareAvecPasseComplete(Colonne& d, const std::function<void(Colonne&)>& avant,
                              const std::function<CPoint(Colonne&)>& ou, bool retracee) {
    if (avant) avant(d);
    const COLORREF dessous = d.Marque();
    d.Presse(ou(d));
    const bool marquee = d.At(kDansColonne.x, kDansColonne.y) == kTemoin;
    EXPECT_EQ(!marquee, retracee);
    if (marquee) d.Pose(dessous);
    const EtatPublie apres = EtatDe(d);
    d.ctrl.TraceItem();
    const EtatPublie complet = EtatDe(d);
    EXPECT_EQ(apres.pixels, complet.pixels);
    EXPECT_TRUE(apres == complet);
}

CPoint SurAucuneBarre(Colonne&) { return CPoint(450, 250); }

}  // namespace

// Where the window shows the column as it stands, the press leaves it; the
// rows, counters and working copies are still those of the pass.
TEST(PressItemColumn, PressesOnAColumnShownLeaveItAndPublishThePass) {
    struct Row {
        const char* note;
        std::function<void(Colonne&)> avant;
        std::function<CPoint(Colonne&)> ou;
    };
    const Row rows[] = {
        {"on an unselected bar", {}, [](Colonne& d) { return d.Dans(3); }},
        {"on the selected bar", {}, [](Colonne& d) { return d.Dans(2); }},
        {"on the selected bar once more (armed)", [](Colonne& d) { d.Presse(d.Dans(2)); },
         [](Colonne& d) { return d.Dans(2); }},
        {"on no bar", {}, SurAucuneBarre},
        {"on two overlapping bars",
         {},
         [](Colonne& d) {
             const CRect a = d.Plage(0).pTracker->m_rect, b = d.Plage(1).pTracker->m_rect;
             return CPoint((b.left + a.right) / 2, a.CenterPoint().y);
         }},
        {"on the selected bar with bars fixed", [](Colonne& d) { d.ctrl.iniPlageFixe = TRUE; },
         [](Colonne& d) { return d.Dans(2); }},
        {"after a bar added, which leaves the last item in the working copy",
         [](Colonne& d) {
             d.ctrl.m_itemCourant = d.ctrl.m_tabItems[0];
             d.AjoutePlage(9, 22, "20050221", "20050222");
         },
         [](Colonne& d) { return d.Dans(3); }},
        {"after the working copies were written",
         [](Colonne& d) {
             d.ctrl.m_itemCourant.Ligne = 42;
             d.ctrl.m_groupeCourant = CGroupe();
         },
         SurAucuneBarre},
        {"after the items were emptied and added again as they were (rows 0, one row counted each)",
         [](Colonne& d) {
             d.ctrl.VideItem();
             for (int g = 1; g <= 2; ++g)
                 for (int i = 1; i <= 6; ++i)
                     d.ctrl.AddItem(10 * g + i, "item", "", static_cast<LONG>(RGB(255, 250, 220)), 0, 0, g);
         },
         SurAucuneBarre},
        {"after a row down with the scroll bar",
         [](Colonne& d) {
             d.ctrl.SendMessage(WM_VSCROLL, MAKELONG(SB_LINEDOWN, 0),
                                reinterpret_cast<LPARAM>(d.ctrl.m_scrollBar.GetSafeHwnd()));
         },
         [](Colonne& d) { return d.Dans(3); }},
        {"after the header and the grid were drawn again alone",
         [](Colonne& d) {
             d.ctrl.TraceEntete();
             d.ctrl.TracePlage();
         },
         [](Colonne& d) { return d.Dans(3); }},
        {"the column hidden, after a press drew it",
         [](Colonne& d) {
             d.ctrl.iniAfficheItem = FALSE;
             d.Peint();
             d.Presse(SurAucuneBarre(d));
         },
         SurAucuneBarre},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Colonne d;
        CompareAvecPasseComplete(d, row.avant, row.ou, false);
    }
}

// Whatever the column shows may differ from what the pass would draw, the
// press draws it again, as it always did.
TEST(PressItemColumn, ChangesNotShownAndCoveredColumnsRedrawIt) {
    struct Row {
        const char* note;
        std::function<void(Colonne&)> avant;
    };
    const Row rows[] = {
        {"an item's label", [](Colonne& d) { d.ctrl.m_tabItems.ElementAt(1).LibItem = "autre"; }},
        {"an item's colour", [](Colonne& d) { d.ctrl.m_tabItems.ElementAt(1).Couleur = RGB(9, 9, 9); }},
        {"an item's group", [](Colonne& d) { d.ctrl.m_tabItems.ElementAt(1).IdGroupe = 2; }},
        {"an item added", [](Colonne& d) { d.ctrl.AddItem(50, "item", "", 0, 0, 0, 1); }},
        {"a group closed", [](Colonne& d) { d.ctrl.m_tabGroupes.ElementAt(1).Ouvert = false; }},
        {"a scroll position not yet drawn", [](Colonne& d) { d.ctrl.m_scrollBar.SetScrollPos(1); }},
        {"a repaint asked", [](Colonne& d) { d.ctrl.InvalidateControl(); }},
        {"a recorder on the window", [](Colonne& d) { d.Enregistre(); }},
        {"the column hidden, after a paint",
         [](Colonne& d) {
             d.ctrl.iniAfficheItem = FALSE;
             d.Peint();
         }},
        {"a paint with the column hidden, then shown again",
         [](Colonne& d) {
             d.ctrl.iniAfficheItem = FALSE;
             d.Peint();
             d.ctrl.iniAfficheItem = TRUE;
         }},
        {"the grid drawn from a narrower column, the width then given back",
         [](Colonne& d) {
             d.ctrl.iniLargeurMarge = 40;
             d.ctrl.TracePlage();
             d.ctrl.iniLargeurMarge = 100;
         }},
        {"the header drawn taller, the height then given back",
         [](Colonne& d) {
             d.ctrl.iniHauteurEntete = 120;
             d.ctrl.TraceCoin();
             d.ctrl.iniHauteurEntete = 50;
         }},
        {"a paint on another context",
         [](Colonne& d) {
             CDC autre;
             autre.CreateCompatibleDC(nullptr);
             d.ctrl.OnDraw(&autre, CRect(0, 0, 500, 300), CRect(0, 0, 500, 300));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Colonne d;
        CompareAvecPasseComplete(
            d, row.avant, [](Colonne& c) { return c.Dans(3); }, true);
    }
}

// A window over the column holds its own pixels there, and a context open on
// the control's window may still draw over it.
TEST(PressItemColumn, WindowsAboveAndOpenContextsRedrawIt) {
    Colonne d;
    CWnd dessus;
    ASSERT_TRUE(dessus.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(20, 120, 60, 160), &d.ctrl, 0));
    CompareAvecPasseComplete(
        d, [](Colonne& f) { f.Joue(); }, [](Colonne& f) { return f.Dans(3); }, true);

    Colonne e;
    CDC* ouvert = nullptr;
    CompareAvecPasseComplete(
        e, [&](Colonne& f) { ouvert = f.ctrl.GetDC(); }, SurAucuneBarre, true);
    e.ctrl.ReleaseDC(ouvert);
}

// During a paint on another context the bands draw there: so does the
// press's item pass, which leaves the window as it was.
TEST(PressItemColumn, AnOuterContextTakesTheColumn) {
    Colonne d;
    CDC autre;
    ASSERT_TRUE(autre.CreateCompatibleDC(nullptr));
    CBitmap image;
    ASSERT_TRUE(image.CreateBitmap(500, 300, 1, 32, nullptr));
    CBitmap* initiale = autre.SelectObject(&image);
    autre.FillSolidRect(0, 0, 500, 300, kTemoin);
    d.ctrl.m_pDCExterne = &autre;
    d.Presse(d.Dans(3));
    d.ctrl.m_pDCExterne = nullptr;
    EXPECT_NE(autre.GetPixel(kDansColonne.x, kDansColonne.y), kTemoin);
    autre.SelectObject(initiale);
}

// A creation press makes a bar and draws nothing; the press that selects
// the new bar afterwards leaves the column and publishes the pass, whose
// working copy of the item the creation moved to the new bar's row.
TEST(PressItemColumn, ThePressAfterACreationLeavesTheColumn) {
    Colonne d;
    const auto cree = [](Colonne& f) {
        f.ctrl.CreatePlage(77, "neuve", "", static_cast<LONG>(kRouge), 0, 14);
        f.Presse(CPoint(300, 130));
        // A move off the new bar ends creation mode.
        f.ctrl.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(450, 250));
        ASSERT_FALSE(f.ctrl.m_bCreationPlage);
    };
    CompareAvecPasseComplete(
        d, cree, [](Colonne& f) { return f.Dans(f.ctrl.m_tabPlages.GetSize() - 1); }, false);
    EXPECT_TRUE(d.Plage(d.ctrl.m_tabPlages.GetSize() - 1).Selectionnee);
}
