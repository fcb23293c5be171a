// Dragging an armed bar: the tracker's modal drag from the first move with
// the left button alone, snapped to day columns and (when allowed) rows, the
// stretch by either handle within its limits, Escape, and what follows the
// release: the new dates and row, MovePlage and the repaint.
#include <gtest/gtest.h>

#include "model/PlageTracker.h"
#include "platform/window/VirtualKeys.h"
#include "support/Planning.h"

using namespace duvo::test;
using duvo::window::Keys;

namespace {

// A bar 501 on item 20 (row 2) from 22 to 24 February (day indexes 2 to 4),
// selected by a first press.
struct Glissement : Planning {
    Glissement() {
        AjoutePlage(501, 20, "20050222", "20050224");
        Peint();
        Clique(DansBarre(2, 4, 2));
        Joue();
    }

    // The one MovePlage fired, as (IdPlage, IdItem, DateDebut, DateFin).
    void AttendMovePlage(LONG idItem, const char* debut, const char* fin) const {
        const std::vector<RecordedEvent> moves = Evenements(kEventMovePlage);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Long(0), 501);
        EXPECT_EQ(moves[0].Long(1), idItem);
        EXPECT_EQ(moves[0].Text(2), CString(debut));
        EXPECT_EQ(moves[0].Text(3), CString(fin));
    }
};

}  // namespace

// The bar's left edge, 2 pixels right of its first day line, follows the
// pointer and snaps to the nearer day line; the width is kept.
TEST(CDUVOCtrlDrag, MoveSnapsToTheNearerDayLine) {
    struct Row {
        const char* note;
        int dx;
        const char* debut;
        const char* fin;
    };
    const Row rows[] = {
        {"released where it began: the same days in fourteen characters", 0, "20050222000000",
         "20050224000000"},
        {"9 pixels: still nearer the same line", 9, "20050222000000", "20050224000000"},
        {"10 pixels: half a column from the next line", 10, "20050223000000", "20050225000000"},
        {"two columns", 50, "20050224000000", "20050226000000"},
        {"37 pixels: nearer the third line", 37, "20050224000000", "20050226000000"},
        {"back one column", -25, "20050221000000", "20050223000000"},
        {"before the first displayed day: no limit for a move", -80, "20050219000000", "20050221000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Glissement g;
        g.Glisse(DansBarre(2, 4, 2), CSize(row.dx, 0));
        g.Joue();
        g.AttendMovePlage(20, row.debut, row.fin);
        EXPECT_EQ(g.Plage(0).DateDebut, CString(row.debut));
        EXPECT_TRUE(g.Plage(0).Modifiee);
    }
}

TEST(CDUVOCtrlDrag, MoveChangesRowsOnlyWhenAllowed) {
    struct Row {
        const char* note;
        BOOL deplacementY;
        int dy;
        LONG idItem;
        const char* debut;  // the row of no item leaves the bar as it was
    };
    const Row rows[] = {
        {"not allowed: the row stays", FALSE, 40, 20, "20050222000000"},
        {"one row down", TRUE, 20, 30, "20050222000000"},
        {"8 pixels down: still nearer its own row", TRUE, 8, 20, "20050222000000"},
        {"9 pixels down: half a row from the next", TRUE, 9, 30, "20050222000000"},
        {"one row up", TRUE, -20, 10, "20050222000000"},
        {"onto a row without item: the bar is not changed", TRUE, 60, 20, "20050222"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Glissement g;
        g.ctrl.iniDeplacementY = row.deplacementY;
        g.Peint();
        g.Glisse(DansBarre(2, 4, 2), CSize(0, row.dy));
        g.Joue();
        const std::vector<RecordedEvent> moves = g.Evenements(kEventMovePlage);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Long(1), row.idItem);
        EXPECT_EQ(moves[0].Text(2), CString(row.debut));
        EXPECT_EQ(g.Plage(0).IdItem, row.idItem);
    }
}

// The right handle moves the last day by whole columns, never below one day
// and never past the last displayed day (11 March); the left handle moves the
// first day, never before the first displayed day (20 February) and never
// past the last day.
TEST(CDUVOCtrlDrag, StretchByEitherHandleWithinItsLimits) {
    struct Row {
        const char* note;
        bool droite;  // the right handle, else the left one
        int dx;
        const char* debut;
        const char* fin;
    };
    const Row rows[] = {
        {"right edge one column on", true, 25, "20050222000000", "20050225000000"},
        {"right edge 6 pixels on: back to its line", true, 6, "20050222000000", "20050224000000"},
        {"right edge one column back", true, -25, "20050222000000", "20050223000000"},
        {"right edge before the first day: one day left", true, -106, "20050222000000", "20050222000000"},
        {"right edge left of the grid: one day left", true, -200, "20050222000000", "20050222000000"},
        {"right edge past the last displayed day", true, 500, "20050222000000", "20050311000000"},

        {"left edge one column back", false, -25, "20050221000000", "20050224000000"},
        {"left edge before the first displayed day", false, -100, "20050220000000", "20050224000000"},
        {"left edge one column on", false, 25, "20050223000000", "20050224000000"},
        {"left edge past the last day: one day left", false, 100, "20050224000000", "20050224000000"},
        {"left edge past the displayed days", false, 600, "20050224000000", "20050224000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Glissement g;
        const CPoint poignee = row.droite ? PoigneeDroite(2, 4, 2) : PoigneeGauche(2, 4, 2);
        g.Glisse(poignee, CSize(row.dx, 0));
        g.Joue();
        g.AttendMovePlage(20, row.debut, row.fin);
    }
}

// Only a move with the left button alone drags; the bar stays armed.
TEST(CDUVOCtrlDrag, ShiftOrCtrlHeldStartsNoDrag) {
    const Keys touches[] = {duvo::window::kShift, duvo::window::kControl,
                            duvo::window::kShift | duvo::window::kControl};
    for (const Keys keys : touches) {
        SCOPED_TRACE(static_cast<unsigned>(keys));
        Glissement g;
        g.Glisse(DansBarre(2, 4, 2), CSize(50, 0), keys);
        g.Joue();
        EXPECT_TRUE(g.Evenements(kEventMovePlage).empty());
        EXPECT_TRUE(g.ctrl.m_bPlageActive);
        EXPECT_EQ(g.Plage(0).DateDebut, CString("20050222"));
    }
}

TEST(CDUVOCtrlDrag, RightButtonHeldStartsNoDrag) {
    Glissement g;
    const CPoint dans = DansBarre(2, 4, 2);
    g.Clique(dans);
    g.mains.Press(Button::Right, dans);
    g.mains.Move(CPoint(dans.x + 1, dans.y));
    g.mains.Move(CPoint(dans.x + 51, dans.y));
    g.mains.Release(Button::Right, CPoint(dans.x + 51, dans.y));
    g.Joue();
    EXPECT_TRUE(g.Evenements(kEventMovePlage).empty());
}

// Escape ends the drag with the rectangle it had at the start: MovePlage
// still reports the bar, with its own days rewritten in fourteen characters.
TEST(CDUVOCtrlDrag, EscapeRestoresTheStart) {
    Glissement g;
    const CPoint dans = DansBarre(2, 4, 2);
    g.mains.Press(Button::Left, dans);
    g.mains.Move(CPoint(dans.x + 1, dans.y));
    g.mains.Move(CPoint(dans.x + 76, dans.y));
    g.mains.KeyPress(VK_ESCAPE);
    g.mains.Release(Button::Left, CPoint(dans.x + 76, dans.y));
    g.Joue();
    g.AttendMovePlage(20, "20050222000000", "20050224000000");
    EXPECT_EQ(g.At(dans.x, dans.y), kSelection) << "repainted where the model has it";
}

// A drag whose input runs out before the release ends as if cancelled.
TEST(CDUVOCtrlDrag, DragWithoutReleaseEndsAsCancelled) {
    Glissement g;
    const CPoint dans = DansBarre(2, 4, 2);
    g.mains.Press(Button::Left, dans);
    g.mains.Move(CPoint(dans.x + 1, dans.y));
    g.mains.Move(CPoint(dans.x + 76, dans.y));
    g.Joue();
    g.AttendMovePlage(20, "20050222000000", "20050224000000");
}

// After the release the whole control is repainted from the model.
TEST(CDUVOCtrlDrag, RepaintShowsTheBarAtItsNewPlace) {
    Glissement g;
    g.Glisse(DansBarre(2, 4, 2), CSize(75, 0));
    g.Joue();
    const CPoint ancien = DansBarre(2, 2, 2);
    const CPoint nouveau = DansBarre(7, 7, 2);
    EXPECT_EQ(g.At(ancien.x, ancien.y), kBlanc);
    EXPECT_EQ(g.At(nouveau.x, nouveau.y), kSelection) << "still selected";
    EXPECT_EQ(g.Plage(0).pTracker->m_rect.left, RectBarre(5, 7, 2).left + 2);
}

// The host's MovePlage handler may empty the bars: nothing else is written.
TEST(CDUVOCtrlDrag, HostEmptyingTheBarsInMovePlage) {
    Glissement g;
    g.events.SetAction([](CDUVOCtrl& ctrl, const RecordedEvent& e) {
        if (e.id == kEventMovePlage) ctrl.VidePlage();
    });
    g.Glisse(DansBarre(2, 4, 2), CSize(50, 0));
    g.Joue();
    EXPECT_EQ(g.Evenements(kEventMovePlage).size(), 1u);
    EXPECT_EQ(g.ctrl.m_tabPlages.GetSize(), 0);
    g.Glisse(DansBarre(2, 4, 2), CSize(50, 0));
    g.Joue();
    EXPECT_EQ(g.Evenements(kEventMovePlage).size(), 1u);
}
