// Creating a bar with the pointer: CreatePlage arms the mode, a press in the
// grid makes a one-day bar in the cell under it, the same gesture stretches
// it to the right, Save reports it; the right button and every other move
// end the mode.
#include <gtest/gtest.h>

#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "support/Planning.h"

using namespace duvo::test;

namespace {

// The mode armed for a bar 900 of item 10, named "Nouvelle".
void Arme(Planning& p) { p.ctrl.CreatePlage(900, "Nouvelle", "Astuce", static_cast<LONG>(kRouge), 7, 10); }

// The fourth day column (23 February) of the second row.
const CPoint kCellule(100 + 3 * 25 + 5, 50 + 20 + 8);

}  // namespace

TEST(CDUVOCtrlCreation, FromCreatePlageToTheSaveThatReportsTheBar) {
    Planning p;
    p.AjoutePlage(501, 30, "20050301", "20050302");
    p.Peint();
    Arme(p);

    p.mains.Press(Button::Left, kCellule);
    p.Joue();
    ASSERT_EQ(p.ctrl.m_tabPlages.GetSize(), 2);
    const CPlage& nouvelle = p.Plage(1);
    EXPECT_EQ(nouvelle.IdPlage, 900);
    EXPECT_EQ(nouvelle.NumPlage, 2);
    EXPECT_EQ(nouvelle.IdItem, 20) << "the item of the pressed row";
    EXPECT_EQ(nouvelle.DateDebut, CString("20050223000000"));
    EXPECT_EQ(nouvelle.DateFin, CString("20050223000000"));
    EXPECT_TRUE(nouvelle.Modifiee);
    EXPECT_EQ(nouvelle.pTracker->m_rect, CRect(175, 70, 200, 90)) << "the cell";
    EXPECT_EQ(p.ctrl.m_nPlageActive, 1);
    EXPECT_TRUE(p.ctrl.m_bCreationEnCours);
    EXPECT_TRUE(g_bCreation);
    EXPECT_EQ(g_nXCreation, 175);
    ASSERT_EQ(p.ctrl.m_tabPlagesTracees.GetSize(), 2);
    EXPECT_EQ(p.ctrl.m_tabPlagesTracees[1], 1) << "hit-tested before the next bar pass";
    EXPECT_TRUE(p.Evenements(kEventMovePlage).empty()) << "the press fires no MovePlage";
    EXPECT_EQ(p.Evenements(DISPID_MOUSEDOWN).size(), 1u);

    // Stretched by two columns in the same gesture; the row and the first
    // day stay, even though the pointer wanders down.
    p.mains.Move(CPoint(kCellule.x + 1, kCellule.y));
    p.mains.Move(CPoint(kCellule.x + 51, kCellule.y + 30));
    p.mains.Release(Button::Left, CPoint(kCellule.x + 51, kCellule.y + 30));
    p.Joue();
    const std::vector<RecordedEvent> moves = p.Evenements(kEventMovePlage);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Long(0), 900);
    EXPECT_EQ(moves[0].Long(1), 20);
    EXPECT_EQ(moves[0].Text(2), CString("20050223000000"));
    EXPECT_EQ(moves[0].Text(3), CString("20050225000000"));
    const CPoint dans = DansBarre(3, 5, 2);
    EXPECT_EQ(p.At(dans.x, dans.y), kRouge) << "the repaint shows it";

    // The next move without the button ends the mode.
    p.mains.Move(CPoint(300, 300));
    p.Joue();
    EXPECT_FALSE(p.ctrl.m_bCreationPlage);
    EXPECT_FALSE(p.ctrl.m_bCreationEnCours);
    EXPECT_FALSE(g_bCreation);
    EXPECT_EQ(p.ctrl.m_nPlageActive, 1);

    p.ctrl.Save();
    const std::vector<RecordedEvent> saves = p.Evenements(kEventSave);
    ASSERT_EQ(saves.size(), 1u) << "only the new bar was changed";
    EXPECT_EQ(saves[0].Long(0), 900);
    EXPECT_EQ(saves[0].Long(1), 20);
    EXPECT_EQ(saves[0].Text(2), CString("Nouvelle"));
    EXPECT_EQ(saves[0].Text(3), CString("Astuce"));
    EXPECT_EQ(saves[0].Text(4), CString("20050223000000"));
    EXPECT_EQ(saves[0].Text(5), CString("20050225000000"));
    EXPECT_EQ(saves[0].Long(6), static_cast<LONG>(kRouge));
    EXPECT_EQ(saves[0].Long(7), 7);
}

// Whatever part of the new bar the stretch starts on, only its right edge
// follows the pointer, by whole columns, at least one column from its start
// and never past the last displayed day.
TEST(CDUVOCtrlCreation, StretchMovesTheRightEdgeOnly) {
    struct Row {
        const char* note;
        int dx;
        const char* fin;
    };
    const Row rows[] = {
        {"released where it began", 0, "20050223000000"},
        {"half a column on", 13, "20050224000000"},
        {"back to the left", -60, "20050223000000"},
        {"past the last displayed day", 800, "20050311000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        Arme(p);
        p.mains.Press(Button::Left, kCellule);
        p.mains.Move(CPoint(kCellule.x + 1, kCellule.y));
        p.mains.Move(CPoint(kCellule.x + 1 + row.dx, kCellule.y - 25));
        p.mains.Release(Button::Left, CPoint(kCellule.x + 1 + row.dx, kCellule.y - 25));
        p.Joue();
        const std::vector<RecordedEvent> moves = p.Evenements(kEventMovePlage);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Long(1), 20);
        EXPECT_EQ(moves[0].Text(2), CString("20050223000000"));
        EXPECT_EQ(moves[0].Text(3), CString(row.fin));
    }
}

TEST(CDUVOCtrlCreation, PressesThatCannotCreateEndTheMode) {
    struct Row {
        const char* note;
        int nbItems;
        LONG hauteurItem;
        int largeurJour;  // the column width the press finds, else that of the paint (-1)
        CPoint point;
    };
    const Row rows[] = {
        {"no items", 0, 20, -1, kCellule},
        {"in the header", 3, 20, -1, CPoint(kCellule.x, 49)},
        {"in the item column", 3, 20, -1, CPoint(99, kCellule.y)},
        {"no row height", 3, 0, -1, kCellule},
        {"no column width", 3, 20, 0, kCellule},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p(row.nbItems);
        p.ctrl.iniHauteurItem = row.hauteurItem;
        p.Peint();
        if (row.largeurJour >= 0) p.ctrl.m_nLargeurJour = row.largeurJour;
        Arme(p);
        p.Clique(row.point);
        p.Joue();
        EXPECT_EQ(p.ctrl.m_tabPlages.GetSize(), 0);
        EXPECT_FALSE(p.ctrl.m_bCreationPlage);
        EXPECT_FALSE(p.ctrl.m_bCreationEnCours);
        EXPECT_TRUE(p.Evenements(kEventMovePlage).empty());
        EXPECT_EQ(p.Evenements(DISPID_MOUSEDOWN).size(), 1u);
    }
}

// On a row without item the bar is made with empty dates and cannot be
// placed; the next move ends the mode, and the bar stays undrawn.
TEST(CDUVOCtrlCreation, PressOnARowWithoutItem) {
    Planning p;
    Arme(p);
    p.Clique(CPoint(kCellule.x, 50 + 5 * 20 + 8));
    p.Joue();
    ASSERT_EQ(p.ctrl.m_tabPlages.GetSize(), 1);
    EXPECT_TRUE(p.Plage(0).DateDebut.IsEmpty());
    EXPECT_EQ(p.Plage(0).IdItem, 10) << "the item CreatePlage gave";
    p.mains.Move(CPoint(300, 300));
    p.Joue();
    EXPECT_FALSE(p.ctrl.m_bCreationPlage);
    p.Peint();
    EXPECT_EQ(p.ctrl.m_tabPlagesTracees.GetSize(), 0);
}

// Creation mode makes at most one bar per CreatePlage: while its bar is
// placed, presses change nothing.
TEST(CDUVOCtrlCreation, APressWhileTheBarIsPlacedDoesNothing) {
    Planning p;
    Arme(p);
    p.Clique(kCellule);
    p.Clique(kCellule);
    p.Joue();
    EXPECT_EQ(p.ctrl.m_tabPlages.GetSize(), 1);
    EXPECT_EQ(p.Plage(0).DateDebut, CString("20050223000000"));
    EXPECT_EQ(p.Evenements(DISPID_MOUSEDOWN).size(), 2u);
}

TEST(CDUVOCtrlCreation, AnyOtherMoveEndsTheMode) {
    struct Row {
        const char* note;
        bool gauche;  // the left button held
        duvo::window::Keys keys;
        CPoint point;
    };
    const Row rows[] = {
        {"no button", false, duvo::window::kNoKeys, kCellule},
        {"Shift held", true, duvo::window::kShift, kCellule},
        {"Ctrl held", true, duvo::window::kControl, kCellule},
        {"off the new bar", true, duvo::window::kNoKeys, CPoint(kCellule.x + 100, kCellule.y)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        Arme(p);
        p.mains.Press(Button::Left, kCellule);
        if (!row.gauche) p.mains.Release(Button::Left, kCellule);
        p.mains.Move(CPoint(row.point.x + 1, row.point.y), row.keys);
        p.mains.Release(Button::Left, row.point);
        p.Joue();
        EXPECT_FALSE(p.ctrl.m_bCreationPlage);
        EXPECT_FALSE(p.ctrl.m_bCreationEnCours);
        EXPECT_FALSE(g_bCreation);
        EXPECT_TRUE(p.Evenements(kEventMovePlage).empty());
        EXPECT_EQ(p.ctrl.m_tabPlages.GetSize(), 1) << "the bar stays";
    }
}

// The right button ends the mode before or after its press; the next left
// press selects as usual.
TEST(CDUVOCtrlCreation, RightButtonCancels) {
    for (const bool apresLaPresse : {false, true}) {
        SCOPED_TRACE(apresLaPresse);
        Planning p;
        p.AjoutePlage(501, 30, "20050301", "20050302");
        p.Peint();
        Arme(p);
        if (apresLaPresse) p.Clique(kCellule);
        p.mains.Click(Button::Right, CPoint(300, 200));
        p.Pause();
        p.Joue();
        EXPECT_FALSE(p.ctrl.m_bCreationPlage);
        EXPECT_FALSE(p.ctrl.m_bCreationEnCours);
        EXPECT_FALSE(g_bCreation);
        const std::vector<RecordedEvent> md = p.Evenements(DISPID_MOUSEDOWN);
        ASSERT_FALSE(md.empty());
        EXPECT_EQ(std::get<SHORT>(md.back().args.at(0)), 2) << "the right button";

        p.Clique(DansBarre(9, 10, 3));
        p.Joue();
        EXPECT_TRUE(p.Plage(0).Selectionnee);
        EXPECT_EQ(p.ctrl.m_tabPlages.GetSize(), apresLaPresse ? 2 : 1);
    }
}

// The new bar is the one the press appended, whatever number the host gave
// its own bars.
TEST(CDUVOCtrlCreation, AHostBarWithTheSameNumberIsNotTaken) {
    Planning p;
    p.ctrl.AddPlage(2, 501, "", "", static_cast<LONG>(kVert), 0, 30, "20050301", "20050302");
    p.Peint();
    ASSERT_EQ(p.ctrl.m_nNbPlages, 1);
    Arme(p);
    p.Clique(kCellule);
    p.Joue();
    ASSERT_EQ(p.ctrl.m_tabPlages.GetSize(), 2);
    EXPECT_EQ(p.Plage(0).DateDebut, CString("20050301"));
    EXPECT_FALSE(p.Plage(0).Modifiee);
    EXPECT_EQ(p.Plage(1).NumPlage, 2);
    EXPECT_EQ(p.Plage(1).DateDebut, CString("20050223000000"));
    EXPECT_EQ(p.ctrl.m_nPlageActive, 1);
}

// A drag armed before creation mode still runs while the mode waits for its
// press; the creation press ends it.
TEST(CDUVOCtrlCreation, ArmedDragBeforeAndAfterThePress) {
    Planning p;
    p.AjoutePlage(501, 30, "20050301", "20050302");
    p.Peint();
    const CPoint dans = DansBarre(9, 10, 3);
    p.Clique(dans);
    p.mains.Press(Button::Left, dans);
    p.Joue();
    Arme(p);
    p.mains.Move(CPoint(dans.x + 1, dans.y));
    p.mains.Move(CPoint(dans.x + 26, dans.y));
    p.mains.Release(Button::Left, CPoint(dans.x + 26, dans.y));
    p.Pause();
    p.Joue();
    const std::vector<RecordedEvent> moves = p.Evenements(kEventMovePlage);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Text(2), CString("20050302000000"));
    EXPECT_TRUE(p.ctrl.m_bCreationPlage) << "still waiting for its press";

    p.Clique(kCellule);
    p.Joue();
    EXPECT_FALSE(p.ctrl.m_bPlageActive);
    EXPECT_EQ(p.ctrl.m_nPlageActive, 1);
}
