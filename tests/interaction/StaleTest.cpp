// Indices held outside the bar collection (the drawn-bar list, the active
// bar) that no longer designate a bar are skipped by every handler: no
// event names such a bar, nothing is drawn or changed for it, nothing fails.
#include <gtest/gtest.h>

#include "model/ModuleValues.h"
#include "platform/window/VirtualKeys.h"
#include "support/Planning.h"

using namespace duvo::test;

namespace {

// Every gesture of the handlers, on a bar that was at 22 to 24 February on
// row 2.
void ToutesLesGestes(Planning& p) {
    const CPoint dans = DansBarre(2, 4, 2);
    p.Glisse(dans, CSize(50, 0));
    p.mains.Move(dans);
    p.mains.DoubleClick(dans);
    p.Pause();
    p.mains.KeyPress(VK_DELETE);
    p.mains.Click(Button::Right, dans);
    p.Joue();
}

}  // namespace

TEST(CDUVOCtrlStale, IndicesThatDesignateNoBarAreSkipped) {
    struct Row {
        const char* note;
        void (*gate)(CDUVOCtrl&);
    };
    const Row rows[] = {
        {"bars emptied after a press armed one",
         [](CDUVOCtrl& c) {
             c.m_tabPlages.ElementAt(0).Selectionnee = true;
             c.m_nPlageActive = 0;
             c.m_bPlageActive = true;
             c.VidePlage();
         }},
        {"the drawn-bar list and the active bar beyond the bars",
         [](CDUVOCtrl& c) {
             c.VidePlage();
             c.m_tabPlagesTracees.Add(0);
             c.m_tabPlagesTracees.Add(-1);
             c.m_tabPlagesTracees.Add(7);
             c.m_nPlageActive = 7;
             c.m_bPlageActive = true;
         }},
        {"an active index below -1",
         [](CDUVOCtrl& c) {
             c.VidePlage();
             c.m_nPlageActive = -5;
             c.m_bPlageActive = true;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.AjoutePlage(501, 20, "20050222", "20050224");
        p.Peint();
        row.gate(p.ctrl);
        ToutesLesGestes(p);
        EXPECT_TRUE(p.Evenements(kEventMovePlage).empty());
        EXPECT_TRUE(p.Evenements(kEventPlageSelec).empty());
        EXPECT_TRUE(p.Evenements(kEventDeletePlage).empty());
        EXPECT_FALSE(p.Evenements(DISPID_MOUSEDOWN).empty());
        EXPECT_EQ(::GetCursor()->Id(), kIdcArrow);
    }
}

// A stale entry beside a live one: the live bar is hit, the stale entry is
// passed over.
TEST(CDUVOCtrlStale, LiveEntriesBesideStaleOnesStillWork) {
    Planning p;
    p.AjoutePlage(501, 20, "20050222", "20050224");
    p.Peint();
    p.ctrl.m_tabPlagesTracees.RemoveAll();
    for (const int entree : {5, 0, -2}) p.ctrl.m_tabPlagesTracees.Add(entree);
    const CPoint dans = DansBarre(2, 4, 2);
    p.Clique(dans);
    p.mains.DoubleClick(dans);
    p.Joue();
    EXPECT_TRUE(p.Plage(0).Selectionnee);
    ASSERT_EQ(p.Evenements(kEventPlageSelec).size(), 1u);
    EXPECT_EQ(p.Evenements(kEventPlageSelec)[0].Long(0), 501);
}

// The host deletes the bar creation mode has just placed: the next move
// ends the mode instead of leaving it waiting for a bar that is gone.
TEST(CDUVOCtrlStale, CreatedBarDeletedByTheHost) {
    Planning p;
    p.ctrl.CreatePlage(900, "", "", 0, 0, 10);
    p.Clique(CPoint(180, 78));
    p.Joue();
    ASSERT_TRUE(p.ctrl.m_bCreationEnCours);
    p.ctrl.DeletePlage(900);
    EXPECT_EQ(p.ctrl.m_tabPlages.GetSize(), 0);
    p.mains.Move(CPoint(181, 78));
    p.Joue();
    EXPECT_FALSE(p.ctrl.m_bCreationPlage);
    EXPECT_FALSE(p.ctrl.m_bCreationEnCours);
    EXPECT_FALSE(g_bCreation);
}
