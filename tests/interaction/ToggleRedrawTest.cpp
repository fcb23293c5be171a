// The paint after a double click opened or closed a group keeps what the
// window shows above the group, moves what lies below and draws only the
// rows that change, where the window shows the full redraw of the control as
// it stood: after each toggle, the pixels and everything the passes publish
// (bar rectangles, rows, drawn-bar list, tooltip rectangles, row counters,
// working copies, scroll range) are those of a full repaint.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/PlageTracker.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "platform/window/CPaintDC.h"
#include "support/EtatPublie.h"
#include "support/Planning.h"

using namespace duvo::test;

namespace {

// Five groups of 6, 12, no, 8 and 12 items (bands on the rows 1, 8, 21, 22
// and 31), bars on most item rows, each group's last row among them
// (labels, one selected, a selected day bar with hours), the days from
// 25 April 2005: the names of 1, 5 and 8 May stand on the grid's bottom
// edge. In a 700 x 400 window 18 of the 43 rows show: the scroll bar shows,
// up to position 26.
struct Groupes : Planning {
    explicit Groupes(CSize fenetre = CSize(700, 400), LONG hauteurItem = 20) : Planning(fenetre) {
        ctrl.iniAfficheGroupe = TRUE;
        ctrl.iniHauteurItem = hauteurItem;
        ctrl.iniPremierJour = "20050425";
        ctrl.iniNbJours = 20;
        const int tailles[] = {6, 12, 0, 8, 12};
        int n = 0;
        for (int g = 1; g <= 5; ++g) {
            ctrl.AddGroupe(g, "groupe", "", static_cast<LONG>(RGB(200, 220, 255)), 0, 0);
            ctrl.m_tabGroupes.ElementAt(g - 1).Ouvert = true;
            for (int i = 1; i <= tailles[g - 1]; ++i) {
                ctrl.AddItem(100 * g + i, "item", "", static_cast<LONG>(RGB(255, 250, 220)), 0, 0, g);
                if (i % 3 == 1) continue;
                const char* debut = i % 2 ? "20050426" : "20050503";
                const char* fin = i % 2 ? "20050429" : "20050510";
                AjoutePlage(++n, 100 * g + i, debut, fin, i % 2 ? kBleu : kVert, "libelle");
            }
        }
        ctrl.m_tabPlages.ElementAt(3).Selectionnee = true;
        const int jours = AjoutePlage(++n, 205, "", "", kRouge);
        ctrl.AddJour(n, "20050502", "", "");
        ctrl.AddJour(n, "20050504", "0800", "1200");
        ctrl.m_tabPlages.ElementAt(jours).Selectionnee = true;
        Peint();
    }

    // Scrolls to position and repaints in full.
    void Defile(int position) {
        ctrl.m_scrollBar.SetScrollPos(position);
        Peint();
    }

    // The double click on group g's band, as the window delivers it.
    void DoubleCliqueGroupe(int g) {
        const CDUVOCtrl& c = ctrl;
        const int rang = c.m_tabGroupes[g].Ligne - 1 - c.m_scrollBar.GetScrollPos();
        const int y = c.iniHauteurEntete + rang * c.iniHauteurItem + c.iniHauteurItem / 2;
        ctrl.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, y));
    }

    // The window's paint as the window system runs it (COleControl::
    // OnPaint), then the paints it leaves waiting (the scroll bar's):
    // whether the item column and the grid drew only strips.
    bool PeintFenetre() {
        int parties = 0;
        {
            CPaintDC dc(&ctrl);
            CRect client;
            ctrl.GetClientRect(&client);
            parties = ctrl.PeintBandes(client, false);
        }
        Joue();
        return parties != 0;
    }
};

// The paint waiting, which draws only strips or not as expected, and when
// it does, against a full repaint of the same state. (A full paint is the
// paint as it always was, and may clamp the scroll position after drawing:
// the repaint then differs.)
void CompareAvecPeintureComplete(Groupes& d, bool strips, const char* geste) {
    SCOPED_TRACE(geste);
    const bool a = d.PeintFenetre();
    EXPECT_EQ(a, strips);
    const EtatPublie apres = EtatDe(d);
    d.ctrl.InvalidateControl();
    d.Joue();
    if (!a) return;
    const EtatPublie complet = EtatDe(d);
    EXPECT_EQ(apres.pixels, complet.pixels);
    EXPECT_TRUE(apres == complet);
}

// Closes group g, paints, opens it again, paints: each paint draws only
// strips or not as expected, and gives what a full repaint gives.
void FermeEtOuvre(Groupes& d, int g, bool fermeture, bool ouverture) {
    d.DoubleCliqueGroupe(g);
    ASSERT_FALSE(d.ctrl.m_tabGroupes[g].Ouvert);
    CompareAvecPeintureComplete(d, fermeture, "closed");
    d.DoubleCliqueGroupe(g);
    ASSERT_TRUE(d.ctrl.m_tabGroupes[g].Ouvert);
    CompareAvecPeintureComplete(d, ouverture, "opened");
}

}  // namespace

TEST(ToggleRedraw, GesturesGiveTheFullRepaint) {
    struct Row {
        const char* note;
        int groupe, position;
        bool fermeture, ouverture;  // only strips drawn
        CSize fenetre = CSize(700, 400);
        LONG hauteurItem = 20;
        std::function<void(Groupes&)> avant = {};
    };
    const Row rows[] = {
        {"the first group", 0, 0, true, true},
        {"a group whose items run past the bottom", 1, 0, true, true},
        {"the last group, its items past the bottom", 4, 14, true, true},
        {"the window scrolled", 1, 3, true, true},
        {"the band on the first row shown, the rows above scrolled away", 1, 7, true, true},
        {"a group without items", 2, 5, true, true},
        {"closing the last group at the end clamps", 4, 26, false, true},
        {"closing hides the scroll bar, opening shows it", 4, 0, false, false, CSize(700, 700)},
        {"a narrow window", 1, 0, true, true, CSize(160, 300)},
        {"every row fits: no scroll bar", 1, 0, true, true, CSize(700, 1000)},
        {"a short window: the rows are as many as the grid shows", 0, 0, false, false, CSize(700, 150)},
        {"tall rows", 0, 0, true, true, CSize(700, 400), 36},
        {"an odd row height", 0, 0, false, false, CSize(700, 400), 21},
        {"rows lower than the expand box", 0, 0, false, false, CSize(700, 400), 8},
        {"holiday names out of view", 0, 0, true, true, CSize(700, 400), 20,
         [](Groupes& d) { d.ctrl.iniPremierJour = "20050601"; }},
        {"the item column hidden", 0, 0, false, false, CSize(700, 400), 20,
         [](Groupes& d) { d.ctrl.iniAfficheItem = FALSE; }},
        // The items of an id shared by two groups show under both, their
        // bars on the rows of the last.
        {"the first of two groups sharing an id", 1, 0, true, true, CSize(700, 400), 20,
         [](Groupes& d) { d.ctrl.m_tabGroupes.ElementAt(2).IdGroupe = 2; }},
        {"the last of two groups sharing an id", 2, 6, true, true, CSize(700, 400), 20,
         [](Groupes& d) { d.ctrl.m_tabGroupes.ElementAt(2).IdGroupe = 2; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Groupes d(row.fenetre, row.hauteurItem);
        if (row.avant) row.avant(d);
        d.Defile(row.position);
        FermeEtOuvre(d, row.groupe, row.fermeture, row.ouverture);
    }
}

// Without group bands a double click on the column may still toggle a
// group by the row it was given when bands showed; the paint is full.
TEST(ToggleRedraw, WithoutGroupBandsThePaintIsFull) {
    Groupes d;
    d.DoubleCliqueGroupe(1);
    d.ctrl.iniAfficheGroupe = FALSE;
    CompareAvecPeintureComplete(d, false, "bands hidden after the toggle");
}

// Whatever changed between the double click and the paint (a host's
// handler of the events that follow it), or covers the window, the paint is
// full, or gives the same pixels.
TEST(ToggleRedraw, ChangesNotYetShownGiveAFullPaint) {
    struct Row {
        const char* note;
        std::function<void(Groupes&)> change;
        bool strips = false;
        bool avantDoubleClic = false;
    };
    const Row rows[] = {
        {"a bar added", [](Groupes& d) { d.AjoutePlage(99, 103, "20050427", "20050428", kRouge, "neuf"); }},
        {"a day added to the drawn day bar",
         [](Groupes& d) { d.ctrl.AddJour(d.ctrl.m_tabPlages.GetSize(), "20050506", "", ""); }},
        {"a bar deselected", [](Groupes& d) { d.ctrl.m_tabPlages.ElementAt(3).Selectionnee = false; }},
        {"an item's label", [](Groupes& d) { d.ctrl.m_tabItems.ElementAt(2).LibItem = "autre"; }},
        {"an item added", [](Groupes& d) { d.ctrl.AddItem(150, "item", "", 0, 0, 0, 1); }},
        {"another group toggled by the host",
         [](Groupes& d) { d.ctrl.m_tabGroupes.ElementAt(0).Ouvert = false; }},
        {"the group toggled back by the host",
         [](Groupes& d) { d.ctrl.m_tabGroupes.ElementAt(1).Ouvert = true; }},
        {"a group's label", [](Groupes& d) { d.ctrl.m_tabGroupes.ElementAt(3).LibGroupe = "autre"; }},
        {"the background colour",
         [](Groupes& d) { d.ctrl.iniCouleurFond = static_cast<LONG>(RGB(1, 2, 3)); }},
        {"the first day", [](Groupes& d) { d.ctrl.iniPremierJour = "20050426"; }},
        {"the week labels, which only the header shows", [](Groupes& d) { d.ctrl.iniAffichageSemaine = 2; },
         true},
        {"a repaint asked", [](Groupes& d) { d.ctrl.InvalidateControl(); }},
        {"a repaint of a part asked",
         [](Groupes& d) {
             const CRect coin(0, 0, 10, 10);
             d.ctrl.InvalidateControl(&coin);
         }},
        {"a repaint waiting before the double click", [](Groupes& d) { d.ctrl.InvalidateControl(); }, false,
         true},
        {"a recorder on the window", [](Groupes& d) { d.Enregistre(); }},
        {"a paint on another context",
         [](Groupes& d) {
             CDC autre;
             autre.CreateCompatibleDC(nullptr);
             d.ctrl.OnDraw(&autre, CRect(0, 0, 700, 400), CRect(0, 0, 700, 400));
         }},
        {"the item column drawn on the window", [](Groupes& d) { d.ctrl.TraceItem(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Groupes d;
        if (row.avantDoubleClic) row.change(d);
        d.DoubleCliqueGroupe(1);
        if (!row.avantDoubleClic) row.change(d);
        CompareAvecPeintureComplete(d, row.strips, "after the change");
    }
}

// A window over the grid holds its own pixels there, and a context open on
// the control's window may still draw: the paint is full, and the window
// above is drawn again over it.
TEST(ToggleRedraw, WindowsAboveAndOpenContextsGiveAFullPaint) {
    Groupes d;
    CWnd dessus;
    ASSERT_TRUE(dessus.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(300, 200, 340, 240), &d.ctrl, 0));
    d.Joue();
    d.DoubleCliqueGroupe(1);
    CompareAvecPeintureComplete(d, false, "a window above the grid");

    Groupes e;
    e.DoubleCliqueGroupe(1);
    CDC* ouvert = e.ctrl.GetDC();
    EXPECT_FALSE(e.PeintFenetre());
    e.ctrl.ReleaseDC(ouvert);
}

// A window over the grid closed between the double click and the paint
// takes its pixels with it: the window must be drawn there again.
TEST(ToggleRedraw, AWindowClosedOverTheGridGivesAFullPaint) {
    Groupes d;
    auto dessus = std::make_unique<CWnd>();
    ASSERT_TRUE(dessus->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(300, 300, 340, 340), &d.ctrl, 0));
    d.Joue();
    d.DoubleCliqueGroupe(0);
    dessus.reset();
    CompareAvecPeintureComplete(d, false, "the window above closed");
}

// Through the user's hands and the window system's own paints: each double
// click leaves what a full repaint gives.
TEST(ToggleRedraw, DoubleClicksOfTheUserGiveTheFullRepaint) {
    Groupes d;
    for (const int g : {1, 0, 0, 1}) {
        const CDUVOCtrl& c = d.ctrl;
        const int rang = c.m_tabGroupes[g].Ligne - 1;
        d.mains.DoubleClick(CPoint(5, c.iniHauteurEntete + rang * c.iniHauteurItem + c.iniHauteurItem / 2));
        d.Joue();
        d.Pause();
        const EtatPublie apres = EtatDe(d);
        d.ctrl.InvalidateControl();
        d.Joue();
        EXPECT_TRUE(apres == EtatDe(d)) << g;
    }
}
