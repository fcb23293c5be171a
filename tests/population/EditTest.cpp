// The two population methods that draw: ModifPlage with its keep value and
// its redraw, DeletePlage over the drawn-bar list with the refresh after it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "model/DUVOCtrl.h"
#include "model/PlageTracker.h"
#include "support/EventRecorder.h"

namespace {

// Bars on item 1 within the displayed days of the default layout, after a
// layout as a 600 x 400 paint leaves it.
void Layout(CDUVOCtrl& ctrl) {
    // No paint runs before the calls under test, so the zone, the day width and the item's row are
    // written by hand before a redraw is expected to list a bar.
    ctrl.m_rectZone = CRect(0, 0, 600, 400);
    ctrl.m_nLargeurJour = 25;
    ctrl.AddItem(1, "item", "", 0, 0, 0, 0);
    // AddItem leaves the row at 0, so the item gets row 1 here.
    ctrl.m_tabItems.ElementAt(0).Ligne = 1;
}

void AddBar(CDUVOCtrl& ctrl, LONG id) {
    // The number is the count before the call plus one: bars get 1, 2, 3 and so on. As the count
    // never decreases, a number, and the tooltip tool id taken from it, is not given out twice by
    // this helper.
    ctrl.AddPlage(ctrl.m_nNbPlages + 1, id, "lib", "tip", 0x0000FF, 0x00FF00, 1, "20050221", "20050222");
}

std::vector<LONG> Ids(const CDUVOCtrl& ctrl) {
    std::vector<LONG> ids;
    for (int i = 0; i < ctrl.m_tabPlages.GetSize(); ++i) ids.push_back(ctrl.m_tabPlages[i].IdPlage);
    return ids;
}

// Entries are positions in m_tabPlages, copied as they stand, so -1 or a position past the end
// shows up in the comparison too.
std::vector<int> Drawn(const CDUVOCtrl& ctrl) {
    std::vector<int> list;
    for (int k = 0; k < ctrl.m_tabPlagesTracees.GetSize(); ++k) list.push_back(ctrl.m_tabPlagesTracees[k]);
    return list;
}

// Puts a chosen list where a bar pass would leave its own. DeletePlage searches this list, so the
// tests decide through it which bars can be deleted and in what order they are found.
void SetDrawn(CDUVOCtrl& ctrl, const std::vector<int>& list) {
    ctrl.m_tabPlagesTracees.RemoveAll();
    for (int entry : list) ctrl.m_tabPlagesTracees.Add(entry);
}

}  // namespace

TEST(CDUVOCtrlEdit, ModifPlageKeepsTextsGivenAsMinusOneAndReplacesTheRest) {
    struct Row {
        const char* note;
        CString lib, tip, debut, fin;
        LONG fond, bordure;
        CString libAfter, tipAfter, debutAfter, finAfter;
    };
    // The length is given because the text holds a NUL: a constructor reading up to the NUL would
    // yield plain "-1", which is the keep value, and the row would test nothing new.
    const CString minusOneNul("-1\0", 3);
    // A text is kept when it is exactly "-1"; anything else replaces it, the empty text included,
    // so the fourth row ends with an empty DateFin. Colours have no keep value: -1 is stored as a
    // colour like the others.
    const Row rows[] = {
        {"every text kept, colours replaced", "-1", "-1", "-1", "-1", 0x123456, 0x654321, "lib", "tip",
         "20050221", "20050222"},
        {"a colour of -1 is a colour", "-1", "-1", "-1", "-1", -1, -1, "lib", "tip", "20050221", "20050222"},
        {"new texts", "Pose", "Pose du carrelage", "20050301", "20050305", 0, 0, "Pose", "Pose du carrelage",
         "20050301", "20050305"},
        {"a blank before -1 is a text", " -1", "-1 ", "-1", "", 0, 0, " -1", "-1 ", "20050221", ""},
        {"-1 followed by a NUL byte is a text", minusOneNul, "-1", "1", "--1", 0, 0, minusOneNul, "tip", "1",
         "--1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDUVOCtrl ctrl;
        Layout(ctrl);
        AddBar(ctrl, 4);
        // The second bar has the same id, so a change that went past the first match would show in
        // it.
        AddBar(ctrl, 4);

        ctrl.ModifPlage(4, row.lib, row.tip, row.fond, row.bordure, row.debut, row.fin);

        const CPlage& b = ctrl.m_tabPlages[0];
        EXPECT_EQ(b.LibPlage, row.libAfter);
        EXPECT_EQ(b.LibInfoBulle, row.tipAfter);
        EXPECT_EQ(b.DateDebut, row.debutAfter);
        EXPECT_EQ(b.DateFin, row.finAfter);
        // The colour goes in signed and is held unsigned, so -1 is expected back as 0xFFFFFFFF.
        EXPECT_EQ(b.CouleurFond, static_cast<COLORREF>(row.fond));
        EXPECT_EQ(b.CouleurBordure, static_cast<COLORREF>(row.bordure));
        // The mark stands for a change by the user; a change the host makes through ModifPlage
        // must not set it, or Save would report the host's own change back to it.
        EXPECT_FALSE(b.Modifiee);

        const CPlage& second = ctrl.m_tabPlages[1];
        EXPECT_EQ(second.LibPlage, "lib") << "only the first bar with the id changes";
        EXPECT_EQ(second.CouleurFond, 0x0000FFu);
        // The tool received its text when AddPlage registered it. In the "new texts" row the bar
        // then holds "Pose du carrelage" while its tool still says "tip".
        EXPECT_EQ(ctrl.m_infoBulle.GetTools()[0].text, "tip") << "the tooltip keeps its first text";
    }
}

TEST(CDUVOCtrlEdit, ModifPlageRedrawsTheBarsAtOnce) {
    CDUVOCtrl ctrl;
    Layout(ctrl);
    AddBar(ctrl, 4);
    // One bar exists, so no pass could produce three entries of 7. If the list still reads 7, 7,
    // 7, no pass ran; any rebuilt list differs from it.
    SetDrawn(ctrl, {7, 7, 7});

    ctrl.ModifPlage(9, "x", "x", 0, 0, "x", "x");
    EXPECT_EQ(Drawn(ctrl), (std::vector<int>{7, 7, 7})) << "an unknown id neither changes nor draws";
    EXPECT_EQ(ctrl.m_tabPlages[0].LibPlage, "lib");

    // Keeping the four texts does not skip the redraw. The single bar sits at position 0 and falls
    // in the displayed days, so the pass lists just 0.
    ctrl.ModifPlage(4, "-1", "-1", 0, 0, "-1", "-1");
    EXPECT_EQ(Drawn(ctrl), (std::vector<int>{0})) << "the bar pass rebuilt the drawn-bar list";
}

TEST(CDUVOCtrlEdit, ModifPlageLeavesTheChangedMarkAlone) {
    CDUVOCtrl ctrl;
    Layout(ctrl);
    AddBar(ctrl, 4);
    AddBar(ctrl, 5);
    // Bar 5 alone is marked, yet both bars are modified below. Save must pick by the mark and
    // still send the values ModifPlage wrote.
    ctrl.m_tabPlages.ElementAt(1).Modifiee = true;
    EventRecorder host(ctrl);

    ctrl.ModifPlage(4, "A", "-1", 1, 2, "-1", "-1");
    // The last argument keeps the end date, so the event must carry 20050222 from AddBar next to
    // the new start 20050301.
    ctrl.ModifPlage(5, "B", "tip B", 3, -1, "20050301", "-1");
    ctrl.Save();

    ASSERT_EQ(host.events.size(), 1u) << "only the bar the user changed";
    const RecordedEvent& e = host.events[0];
    EXPECT_EQ(e.Long(0), 5);
    EXPECT_EQ(e.Text(2), "B");
    EXPECT_EQ(e.Text(3), "tip B");
    EXPECT_EQ(e.Text(4), "20050301");
    EXPECT_EQ(e.Text(5), "20050222");
    EXPECT_EQ(e.Long(6), 3);
    // Stored as 0xFFFFFFFF, the border colour reaches the host as the signed -1 it passed in.
    EXPECT_EQ(e.Long(7), -1);
}

TEST(CDUVOCtrlEdit, DeletePlageRemovesTheFirstListedMatchOnly) {
    struct Row {
        const char* note;
        std::vector<LONG> ids;
        std::vector<int> drawn;
        LONG id;
        std::vector<LONG> idsAfter;
        std::vector<int> drawnAfter;  // still naming the bars that were drawn
    };
    // In the first row entry 1 is the first to name a 7: bar 1 goes, its entry goes, and entries 2
    // and 3 become 1 and 2. In the second, entry 3 comes before entry 0, so the bar at 3 goes
    // although the one at 0 has the id too. In the fourth, -1 and 4 name none of the two bars;
    // entry 1 is the match, 4 drops to 3 because it lies above the removed position, and -1 stays.
    const Row rows[] = {
        {"two bars with the id: the first goes, later bars move down",
         {5, 7, 7, 9},
         {0, 1, 2, 3},
         7,
         {5, 7, 9},
         {0, 1, 2}},
        {"the first in list order, not in array order", {7, 5, 9, 7}, {3, 0}, 7, {7, 5, 9}, {0}},
        {"a bar the last pass did not list stays", {5, 7}, {0}, 7, {5, 7}, {0}},
        {"entries that designate no bar are skipped", {5, 7}, {-1, 4, 1}, 7, {5}, {-1, 3}},
        {"no bar with the id", {5, 7}, {0, 1}, 8, {5, 7}, {0, 1}},
        {"before the first paint", {5}, {}, 5, {5}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDUVOCtrl ctrl;
        for (LONG id : row.ids) AddBar(ctrl, id);
        SetDrawn(ctrl, row.drawn);
        // A valid position, so a reset to -1 can be told from a value left alone. The reset is
        // expected whichever bar is deleted, since positions may have moved.
        ctrl.m_nPlageActive = 1;

        ctrl.DeletePlage(row.id);

        EXPECT_EQ(Ids(ctrl), row.idsAfter);
        EXPECT_EQ(Drawn(ctrl), row.drawnAfter);
        const bool deleted = row.idsAfter.size() < row.ids.size();
        EXPECT_EQ(ctrl.m_nPlageActive, deleted ? -1 : 1);
        EXPECT_EQ(ctrl.m_infoBulle.GetToolCount(), static_cast<int>(row.idsAfter.size()));
        EXPECT_EQ(ctrl.IsModified(), deleted);
        const auto& pending = ctrl.GetPendingInvalidation();
        // Once this holds, a deleted bar implies a pending invalidation, so the dereferences below
        // cannot hit an empty optional.
        ASSERT_EQ(pending.has_value(), deleted);
        if (deleted) {
            // Unlike ModifPlage, which runs the bar pass at once, DeletePlage leaves the drawing
            // to a later paint of the whole control.
            EXPECT_TRUE(pending->wholeControl);
            EXPECT_TRUE(pending->erase);
        }
    }
}

TEST(CDUVOCtrlEdit, DeletePlageTwiceWithoutARepaint) {
    CDUVOCtrl ctrl;
    for (LONG id : {7, 7, 8, 9}) AddBar(ctrl, id);
    SetDrawn(ctrl, {0, 1, 2, 3});

    // The list becomes 0, 1, 2 and names 7, 8, 9, so the next call finds the second 7 at position
    // 0. Had the entries stayed 1, 2, 3, they would name 8, 9 and nothing, and that 7 would be
    // missed.
    ctrl.DeletePlage(7);
    ctrl.DeletePlage(7);
    EXPECT_EQ(Ids(ctrl), (std::vector<LONG>{8, 9}));
    EXPECT_EQ(Drawn(ctrl), (std::vector<int>{0, 1}));

    ctrl.DeletePlage(9);
    EXPECT_EQ(Ids(ctrl), (std::vector<LONG>{8}));
    EXPECT_EQ(Drawn(ctrl), (std::vector<int>{0}));
    ASSERT_EQ(ctrl.m_infoBulle.GetToolCount(), 1);
    EXPECT_EQ(ctrl.m_infoBulle.GetTools()[0].id, 3u) << "the tool of the bar numbered 3 remains";

    // VidePlage empties the drawn list as well, so the bar added next is in the collection but in
    // no list entry.
    ctrl.VidePlage();
    AddBar(ctrl, 8);
    ctrl.DeletePlage(8);
    EXPECT_EQ(Ids(ctrl), (std::vector<LONG>{8})) << "a bar no pass has drawn cannot be deleted";
}

TEST(CDUVOCtrlEdit, DeletePlageReleasesTheBarItsDaysAndItsTool) {
    CDUVOCtrl ctrl;
    AddBar(ctrl, 5);
    AddBar(ctrl, 6);
    ctrl.AddJour(6, "20050221", "08:00", "09:00");
    ctrl.AddJour(6, "20050222", "", "");
    // Weak, so that the test itself does not keep the tracker alive; the day list is held by a
    // shared pointer instead, to see that it is emptied and not merely let go.
    const std::weak_ptr<CPlageTracker> tracker = ctrl.m_tabPlages[1].pTracker;
    const std::shared_ptr<CArray<CJour>> days = ctrl.m_tabPlages[1].pJours;
    SetDrawn(ctrl, {0, 1});

    ctrl.DeletePlage(6);

    EXPECT_TRUE(tracker.expired());
    EXPECT_EQ(days.use_count(), 1) << "only this test still holds the day list";
    EXPECT_EQ(days->GetSize(), 0) << "the day list was emptied";
    // The working copy shares the bar's pointers. Unless it drops them too, the tracker would
    // outlive the bar; its plain values, such as the id, remain.
    EXPECT_FALSE(ctrl.m_plageCourante.pTracker);
    EXPECT_FALSE(ctrl.m_plageCourante.pJours);
    EXPECT_EQ(ctrl.m_plageCourante.IdPlage, 6);
    EXPECT_EQ(ctrl.m_nIndexPlage, 1);
    ASSERT_EQ(ctrl.m_infoBulle.GetToolCount(), 1);
    EXPECT_EQ(ctrl.m_infoBulle.GetTools()[0].id, 1u);
    // Were the count to go down, deleting bar 5 instead would make the next number 2, which bar 6
    // still uses.
    EXPECT_EQ(ctrl.m_nNbPlages, 2) << "the bar count never decreases";
}

TEST(CDUVOCtrlEdit, SaveHandlerDeletingBarsWithDeletePlage) {
    struct Row {
        const char* note;
        LONG trigger;
        LONG deleted;
        std::vector<LONG> reported;
        std::vector<LONG> idsAfter;
    };
    // Bars 1, 2 and 4 are marked. In the second row the event of bar 2 removes bar 1, so bar 4
    // moves from position 3 to 2 and must still be reported. In the third, bar 4 is gone before
    // its turn and gets no event.
    const Row rows[] = {
        {"the reported bar", 1, 1, {1, 2, 4}, {2, 3, 4}},
        {"an earlier bar", 2, 1, {1, 2, 4}, {2, 3, 4}},
        {"a later changed bar", 1, 4, {1, 2}, {1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDUVOCtrl ctrl;
        for (LONG id : {1, 2, 3, 4}) AddBar(ctrl, id);
        SetDrawn(ctrl, {0, 1, 2, 3});
        for (int i : {0, 1, 3}) ctrl.m_tabPlages.ElementAt(i).Modifiee = true;
        EventRecorder host(ctrl);
        // The row is captured by reference; it belongs to the table, which outlives the control
        // and its handler.
        host.SetAction([&row](CDUVOCtrl& c, const RecordedEvent& e) {
            if (e.Long(0) == row.trigger) c.DeletePlage(row.deleted);
        });

        EXPECT_TRUE(ctrl.Save());

        EXPECT_EQ(host.FirstArgs(), row.reported);
        EXPECT_EQ(Ids(ctrl), row.idsAfter);
        for (int i = 0; i < ctrl.m_tabPlages.GetSize(); ++i) EXPECT_FALSE(ctrl.m_tabPlages[i].Modifiee) << i;
        // Each row removes one bar of four, so the list closes up to 0, 1, 2 whichever it was.
        EXPECT_EQ(Drawn(ctrl), (std::vector<int>{0, 1, 2}));
    }
}
