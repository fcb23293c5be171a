// The double click (a group opened or closed, a bar reported by PlageSelec)
// and the Delete key (DeletePlage for every selected bar, also while the
// host deletes bars from its handler).
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/VirtualKeys.h"
#include "support/Planning.h"

using namespace duvo::test;

namespace {

// Group bands on: group 1 (row 1) with items 10 and 20 (rows 2 and 3),
// group 2 (row 4) with item 30 (row 5).
struct Groupes : Planning {
    Groupes() : Planning(0) {
        ctrl.iniAfficheGroupe = TRUE;
        ctrl.AddGroupe(1, "Un", "", 0, 0, 0);
        ctrl.AddItem(10, "", "", 0, 0, 0, 1);
        ctrl.AddItem(20, "", "", 0, 0, 0, 1);
        ctrl.AddGroupe(2, "Deux", "", 0, 0, 0);
        ctrl.AddItem(30, "", "", 0, 0, 0, 2);
        Peint();
    }
};

// The y of a point inside display row ligne.
int YRangee(int ligne) { return 51 + 20 * (ligne - 1) + 10; }

std::vector<SHORT> Supprimees(const Planning& p) {
    std::vector<SHORT> ids;
    for (const RecordedEvent& e : p.Evenements(kEventDeletePlage))
        ids.push_back(std::get<SHORT>(e.args.at(0)));
    return ids;
}

}  // namespace

TEST(CDUVOCtrlDoubleClick, TogglesTheGroupOnItsRow) {
    struct Row {
        const char* note;
        CPoint point;
        bool ouvert1;
        bool ouvert2;
        int ligneItem30;  // after the repaint
    };
    const Row rows[] = {
        {"on the first group's band: it closes", CPoint(50, YRangee(1)), false, true, 3},
        {"on the second group's band", CPoint(50, YRangee(4)), true, false, 0},
        {"on the band's top line", CPoint(50, 50), false, true, 3},
        {"on an item's row", CPoint(50, YRangee(2)), true, true, 5},
        {"above the first row", CPoint(50, 49), true, true, 5},
        {"below the last row", CPoint(50, YRangee(9)), true, true, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Groupes g;
        g.mains.DoubleClick(row.point);
        g.Joue();
        EXPECT_EQ(g.ctrl.m_tabGroupes[0].Ouvert, row.ouvert1);
        EXPECT_EQ(g.ctrl.m_tabGroupes[1].Ouvert, row.ouvert2);
        EXPECT_EQ(g.ctrl.m_tabItems[2].Ligne, row.ligneItem30);
    }
}

TEST(CDUVOCtrlDoubleClick, TwiceReopensTheGroup) {
    Groupes g;
    g.mains.DoubleClick(CPoint(50, YRangee(1)));
    g.Pause();
    g.mains.DoubleClick(CPoint(50, YRangee(1)));
    g.Joue();
    EXPECT_TRUE(g.ctrl.m_tabGroupes[0].Ouvert);
    EXPECT_EQ(g.ctrl.m_tabItems[0].Ligne, 2);
}

// Rows are counted with the scroll: the band on the first visible row is
// the one scrolled to there.
TEST(CDUVOCtrlDoubleClick, RowsCountTheScroll) {
    Groupes g;
    g.ctrl.m_scrollBar.SetScrollRange(0, 10);
    g.ctrl.m_scrollBar.SetScrollPos(3);
    g.mains.DoubleClick(CPoint(50, YRangee(1)));
    g.Joue();
    EXPECT_TRUE(g.ctrl.m_tabGroupes[0].Ouvert);
    EXPECT_FALSE(g.ctrl.m_tabGroupes[1].Ouvert);
}

TEST(CDUVOCtrlDoubleClick, WithoutRowHeightTogglesNothing) {
    Groupes g;
    g.ctrl.iniHauteurItem = 0;
    g.mains.DoubleClick(CPoint(50, 60));
    g.Joue();
    EXPECT_TRUE(g.ctrl.m_tabGroupes[0].Ouvert);
    EXPECT_TRUE(g.ctrl.m_tabGroupes[1].Ouvert);
}

TEST(CDUVOCtrlDoubleClick, ReportsTheFirstDrawnBarUnderThePoint) {
    struct Row {
        const char* note;
        CPoint point;
        std::vector<LONG> ids;
    };
    const Row rows[] = {
        {"one bar", DansBarre(9, 10, 3), {503}},
        {"two overlapping bars: the first listed", DansBarre(3, 3, 2), {501}},
        {"no bar", CPoint(400, 300), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.AjoutePlage(501, 20, "20050222", "20050224");
        p.AjoutePlage(502, 20, "20050223", "20050225");
        p.AjoutePlage(503, 30, "20050301", "20050302");
        p.Peint();
        p.mains.DoubleClick(row.point);
        p.Joue();
        std::vector<LONG> ids;
        for (const RecordedEvent& e : p.Evenements(kEventPlageSelec)) ids.push_back(e.Long(0));
        EXPECT_EQ(ids, row.ids);
        EXPECT_EQ(p.Evenements(DISPID_MOUSEDOWN).size(), 1u) << "the first press only";
    }
}

// Two overlapping bars selected by one press: one DeletePlage each, in array
// order, with the low 16 bits of the id; the bars stay until the host
// deletes them.
TEST(CDUVOCtrlKeys, DeleteReportsEverySelectedBar) {
    Planning p;
    p.AjoutePlage(70000, 20, "20050222", "20050224");
    p.AjoutePlage(501, 30, "20050301", "20050302");
    p.AjoutePlage(40000, 20, "20050223", "20050225");
    p.Peint();
    p.Clique(DansBarre(3, 3, 2));
    p.mains.KeyPress(VK_DELETE);
    p.Joue();
    EXPECT_EQ(Supprimees(p), (std::vector<SHORT>{4464, -25536}));
    EXPECT_EQ(p.ctrl.m_tabPlages.GetSize(), 3);
}

TEST(CDUVOCtrlKeys, OtherKeysOrNoSelectionFireNothing) {
    Planning p;
    p.AjoutePlage(501, 20, "20050222", "20050224");
    p.Peint();
    p.mains.KeyPress(VK_DELETE);
    p.Clique(DansBarre(2, 4, 2));
    for (const UINT vk : {VK_BACK, VK_ESCAPE, VK_INSERT, UINT{'D'}}) p.mains.KeyPress(vk);
    p.Joue();
    EXPECT_TRUE(p.Evenements(kEventDeletePlage).empty());
}

// The host answers DeletePlage from inside the event; whatever it removes or
// adds meanwhile, every bar selected when the key was pressed and still there
// when its turn comes is reported once, in array order.
TEST(CDUVOCtrlKeys, HostChangingTheBarsDuringTheScan) {
    struct Row {
        const char* note;
        void (*action)(CDUVOCtrl&, SHORT id);
        std::vector<SHORT> ids;
        int restantes;
    };
    const Row rows[] = {
        {"deletes each reported bar", [](CDUVOCtrl& c, SHORT id) { c.DeletePlage(id); }, {1, 2, 3}, 1},
        {"deletes the next selected bar too",
         [](CDUVOCtrl& c, SHORT id) {
             c.DeletePlage(id);
             if (id == 1) c.DeletePlage(2);
         },
         {1, 3},
         1},
        {"deletes a bar before the reported one",
         [](CDUVOCtrl& c, SHORT id) {
             if (id == 2) c.DeletePlage(9);
         },
         {1, 2, 3},
         3},
        {"empties the bars", [](CDUVOCtrl& c, SHORT) { c.VidePlage(); }, {1}, 0},
        {"adds a bar",
         [](CDUVOCtrl& c, SHORT) { c.AddPlage(99, 99, "", "", 0, 0, 20, "20050223", "20050223"); },
         {1, 2, 3},
         7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.AjoutePlage(9, 30, "20050301", "20050302");
        p.AjoutePlage(1, 20, "20050222", "20050224");
        p.AjoutePlage(2, 20, "20050223", "20050225");
        p.AjoutePlage(3, 20, "20050221", "20050223");
        p.Peint();
        p.Clique(DansBarre(3, 3, 2));
        p.Joue();
        const auto action = row.action;
        p.events.SetAction([action](CDUVOCtrl& c, const RecordedEvent& e) {
            if (e.id == kEventDeletePlage) action(c, std::get<SHORT>(e.args.at(0)));
        });
        p.mains.KeyPress(VK_DELETE);
        p.Joue();
        EXPECT_EQ(Supprimees(p), row.ids);
        EXPECT_EQ(p.ctrl.m_tabPlages.GetSize(), row.restantes);
    }
}
