// The press tests a packed copy of the listed bars' tracker rectangles and
// selections, kept from one press to the next: after every change of the
// bars, of the drawn-bar list or of a tracker, the press gives what it gives
// when the copy is made again from the records (the twin below).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "platform/gdi/Surface.h"
#include "support/EtatPublie.h"
#include "support/Planning.h"

using namespace duvo::test;

namespace {

// Three bars on rows 1 to 3 (the second overlapping the first's days one
// row down), the first selected and armed by two presses.
struct Table : Planning {
    Table() {
        ctrl.iniDeplacementY = TRUE;
        AjoutePlage(1, 10, "20050222", "20050224");
        AjoutePlage(2, 20, "20050223", "20050226");
        AjoutePlage(3, 30, "20050301", "20050303");
        Peint();
        Presse(DansBarre(2, 4, 1));
        Presse(DansBarre(2, 4, 1));
    }
    void Presse(CPoint p) {
        ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
};

}  // namespace

TEST(PressTable, APressAfterAChangeGivesWhatTheRecordsGive) {
    struct Row {
        const char* note;
        std::function<void(Table&)> avant;
        CPoint ou;
    };
    // The first bar dragged two rows below the last item: no item there, so
    // its record keeps its dates and row, and its tracker stays where the
    // drag left it until the next paint.
    const auto glisseSousLesItems = [](Table& t) {
        const CPoint depart = DansBarre(2, 4, 1);
        t.mains.Move(CPoint(depart.x + 1, depart.y + 80));
        t.mains.Release(Button::Left, CPoint(depart.x + 1, depart.y + 80));
        t.ctrl.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(depart.x + 1, depart.y));
        EXPECT_GT(t.Plage(0).pTracker->m_rect.top, RectBarre(2, 4, 1).top + 40);
        EXPECT_EQ(t.Plage(0).DateDebut, CString("20050222"));
    };
    const Row rows[] = {
        {"a press on another bar, then on the first", [](Table& t) { t.Presse(DansBarre(5, 6, 2)); },
         DansBarre(2, 4, 1)},
        {"a press on no bar, then on the first", [](Table& t) { t.Presse(CPoint(500, 300)); },
         DansBarre(2, 4, 1)},
        {"a drag that lands on no item, then a press where it left the bar", glisseSousLesItems,
         CPoint(DansBarre(2, 4, 1).x, DansBarre(2, 4, 1).y + 80)},
        {"a drag that lands on no item, then a press where the bar was", glisseSousLesItems,
         DansBarre(2, 4, 1)},
        {"a bar selected through the collection",
         [](Table& t) { t.ctrl.m_tabPlages.ElementAt(2).Selectionnee = true; }, CPoint(500, 300)},
        {"a bar's tracker replaced",
         [](Table& t) {
             const CRect r = RectBarre(9, 10, 3);
             t.ctrl.m_tabPlages.ElementAt(1).pTracker = std::make_shared<CPlageTracker>(&r, 0);
         },
         DansBarre(9, 10, 3)},
        {"a bar changed by ModifPlage",
         [](Table& t) { t.ctrl.ModifPlage(3, "-1", "-1", 0, 0, "20050310", "20050312"); },
         DansBarre(18, 20, 3)},
        {"a bar deleted", [](Table& t) { t.ctrl.DeletePlage(1); }, DansBarre(5, 6, 2)},
        {"a bar added", [](Table& t) { t.AjoutePlage(4, 10, "20050301", "20050302"); }, DansBarre(2, 4, 1)},
        {"the drawn-bar list cut", [](Table& t) { t.ctrl.m_tabPlagesTracees.RemoveAt(0); },
         DansBarre(2, 4, 1)},
        {"a bar listed again", [](Table& t) { t.ctrl.m_tabPlagesTracees.SetAt(2, 0); }, DansBarre(2, 4, 1)},
        {"a bar created with the pointer",
         [](Table& t) {
             t.ctrl.CreatePlage(9, "neuve", "", 0, 0, 30);
             t.Presse(DansBarre(12, 12, 3));
             t.ctrl.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(500, 300));
         },
         DansBarre(12, 12, 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // One after the other: a drag's modal loop takes the input of the
        // last window system made.
        const auto presse = [&](bool refaite) {
            Table t;
            row.avant(t);
            if (refaite) t.ctrl.m_touches.Oublie();
            t.Presse(row.ou);
            return EtatDe(t);
        };
        const EtatPublie apres = presse(false);
        const EtatPublie attendu = presse(true);
        EXPECT_EQ(apres.pixels, attendu.pixels);
        EXPECT_TRUE(apres == attendu);
    }
}
