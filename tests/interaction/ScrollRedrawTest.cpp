// A scroll redraws the grid and the item column by moving what the window
// shows and drawing only the rows uncovered, where the window shows the full
// redraw of the control as it stands: after each gesture, the pixels and
// everything the passes publish (bar rectangles, rows, drawn-bar list,
// tooltip rectangles, working copies) are those of a full redraw.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/PlageTracker.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "support/EtatPublie.h"
#include "support/Planning.h"

using namespace duvo::test;

namespace {

// Three groups of twelve items, bars on most rows (labels, one selected, one
// selected day bar), the days from 25 April 2005: the names of 1, 5 and 8
// May stand on the grid's bottom edge.
struct Defile : Planning {
    explicit Defile(CSize fenetre = CSize(700, 400), LONG hauteurItem = 20) : Planning(fenetre) {
        ctrl.iniAfficheGroupe = TRUE;
        ctrl.iniHauteurItem = hauteurItem;
        ctrl.iniPremierJour = "20050425";
        ctrl.iniNbJours = 20;
        for (int g = 1; g <= 3; ++g) {
            ctrl.AddGroupe(g, "groupe", "", static_cast<LONG>(RGB(200, 220, 255)), 0, 0);
            ctrl.m_tabGroupes.ElementAt(g - 1).Ouvert = true;
            for (int i = 1; i <= 12; ++i)
                ctrl.AddItem(100 * g + i, "item", "", static_cast<LONG>(RGB(255, 250, 220)), 0, 0, g);
        }
        int n = 0;
        for (int g = 1; g <= 3; ++g) {
            for (int i = 1; i <= 12; i += 1 + (i % 3)) {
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
};

// Scrolls from position depart to arrivee as the scroll handler does,
// expects the moving redraw to run or not, and when it ran compares what it
// left with a full redraw.
void CompareAvecRedessinComplet(Defile& d, int depart, int arrivee, bool deplace,
                                const std::function<void(Defile&)>& avant = {}) {
    d.ctrl.m_scrollBar.SetScrollPos(depart);
    d.ctrl.TracePlage();
    d.ctrl.TraceItem();
    if (avant) avant(d);
    d.ctrl.m_scrollBar.SetScrollPos(arrivee);
    const bool a = d.ctrl.RetraceDefilement(depart);
    EXPECT_EQ(a, deplace);
    // Otherwise the handler runs the two passes whole, as it always did.
    if (!a) return;
    const EtatPublie apres = EtatDe(d);
    d.ctrl.TracePlage();
    d.ctrl.TraceItem();
    const EtatPublie complet = EtatDe(d);
    EXPECT_EQ(apres.pixels, complet.pixels);
    EXPECT_TRUE(apres == complet);
}

}  // namespace

TEST(ScrollRedraw, GesturesGiveTheFullRedraw) {
    struct Row {
        const char* note;
        int depart, arrivee;
        bool deplace;
        CSize fenetre = CSize(700, 400);
        LONG hauteurItem = 20;
    };
    const Row rows[] = {
        {"a row down", 0, 1, true},
        {"a row up", 5, 4, true},
        {"a page down", 0, 7, true},
        {"a page up", 12, 5, true},
        {"to the end", 10, 21, true},
        {"to the top from the end", 21, 0, false},  // more rows than the grid shows
        {"a row down at the end", 21, 21, false},
        {"a row down, narrow window", 2, 3, true, CSize(160, 300)},
        {"a row up, narrow window", 3, 2, true, CSize(160, 300)},
        {"a row down, short window", 0, 1, true, CSize(700, 90)},
        {"tall rows", 1, 2, true, CSize(700, 400), 36},
        {"odd row height", 1, 2, false, CSize(700, 400), 21},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Defile d(row.fenetre, row.hauteurItem);
        CompareAvecRedessinComplet(d, row.depart, row.arrivee, row.deplace);
    }
}

TEST(ScrollRedraw, WithoutHolidayNamesTheSameHolds) {
    for (const auto& [depart, arrivee] : {std::pair{0, 1}, std::pair{4, 3}}) {
        Defile d;
        d.ctrl.iniPremierJour = "20050601";
        d.Peint();
        CompareAvecRedessinComplet(d, depart, arrivee, true);
    }
}

// Whatever changed since the window was drawn, or covers it, the redraw is
// full.
TEST(ScrollRedraw, ChangesNotYetShownGiveAFullRedraw) {
    struct Row {
        const char* note;
        std::function<void(Defile&)> change;
    };
    const Row rows[] = {
        {"a bar added", [](Defile& d) { d.AjoutePlage(99, 103, "20050427", "20050428", kRouge, "neuf"); }},
        {"a day added to the drawn day bar",
         [](Defile& d) { d.ctrl.AddJour(d.ctrl.m_tabPlages.GetSize(), "20050506", "", ""); }},
        {"a bar deselected", [](Defile& d) { d.ctrl.m_tabPlages.ElementAt(3).Selectionnee = false; }},
        {"an item added", [](Defile& d) { d.ctrl.AddItem(150, "item", "", 0, 0, 0, 1); }},
        {"an item's label", [](Defile& d) { d.ctrl.m_tabItems.ElementAt(2).LibItem = "autre"; }},
        {"a group closed", [](Defile& d) { d.ctrl.m_tabGroupes.ElementAt(0).Ouvert = false; }},
        {"the background colour", [](Defile& d) { d.ctrl.iniCouleurFond = static_cast<LONG>(RGB(1, 2, 3)); }},
        {"the first day", [](Defile& d) { d.ctrl.iniPremierJour = "20050426"; }},
        {"the bar font",
         [](Defile& d) {
             d.ctrl.m_fontPlage.DeleteObject();
             d.ctrl.m_fontPlage.CreatePointFont(120, "Arial");
         }},
        {"a repaint asked", [](Defile& d) { d.ctrl.InvalidateControl(); }},
        {"a recorder on the window", [](Defile& d) { d.Enregistre(); }},
        {"a paint on another context",
         [](Defile& d) {
             CDC autre;
             autre.CreateCompatibleDC(nullptr);
             d.ctrl.OnDraw(&autre, CRect(0, 0, 700, 400), CRect(0, 0, 700, 400));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Defile d;
        CompareAvecRedessinComplet(d, 2, 3, false, row.change);
    }
}

// A window over the grid holds its own pixels there, and a context open on
// the control's window may still draw: the redraw is full, and the window
// above is drawn again over it.
TEST(ScrollRedraw, WindowsAboveAndOpenContextsGiveAFullRedraw) {
    Defile d;
    CWnd dessus;
    ASSERT_TRUE(dessus.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(300, 200, 340, 240), &d.ctrl, 0));
    // The passes' redraw puts it back on top at once.
    CompareAvecRedessinComplet(d, 2, 3, false, [](Defile& f) { f.Joue(); });

    Defile e;
    CDC* ouvert = nullptr;
    CompareAvecRedessinComplet(e, 2, 3, false, [&](Defile& f) { ouvert = f.ctrl.GetDC(); });
    e.ctrl.ReleaseDC(ouvert);
}

// Through the scroll bar: a line down and a line up, each the full redraw.
TEST(ScrollRedraw, TheScrollBarsArrowsGiveTheFullRedraw) {
    Defile d;
    for (const UINT code : {UINT{SB_LINEDOWN}, UINT{SB_LINEDOWN}, UINT{SB_LINEUP}, UINT{SB_PAGEDOWN}}) {
        d.ctrl.SendMessage(WM_VSCROLL, MAKELONG(static_cast<WORD>(code), 0),
                           reinterpret_cast<LPARAM>(d.ctrl.m_scrollBar.GetSafeHwnd()));
        const EtatPublie apres = EtatDe(d);
        d.ctrl.TracePlage();
        d.ctrl.TraceItem();
        EXPECT_TRUE(apres == EtatDe(d)) << code;
    }
}
