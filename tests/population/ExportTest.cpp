// GetPlage's 16-byte block and the Save events, including a host handler
// that changes the bars while Save is firing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "model/DUVOCtrl.h"
#include "model/DUVOEvents.h"
#include "support/EventRecorder.h"

namespace {

// The text parameter lets a test tell bars added by a handler ("new") from those present before
// Save ("bar").
void AddBar(CDUVOCtrl& ctrl, LONG id, const char* lib = "bar") {
    ctrl.AddPlage(ctrl.m_nNbPlages + 1, id, lib, "tip", 0x0000FF, 0x00FF00, 1, "20050221", "20050222");
}

// What the pointer handlers do to a bar the user moved.
void MarkChanged(CDUVOCtrl& ctrl, int index) { ctrl.m_tabPlages.ElementAt(index).Modifiee = true; }

// What a host's DeletePlage does to the collection: the first bar with the
// id goes, later bars move down.
void RemoveFirstWithId(CDUVOCtrl& ctrl, LONG id) {
    // Works on the array directly because DeletePlage deletes just the bars a pass has listed, and
    // no drawn list is set up here. The tooltip tool is left in place.
    for (int i = 0; i < ctrl.m_tabPlages.GetSize(); ++i) {
        if (ctrl.m_tabPlages[i].IdPlage == id) {
            ctrl.m_tabPlages.RemoveAt(i);
            // Stopping here keeps a second bar with the same id, and avoids going on with a
            // position that now names the next bar.
            return;
        }
    }
}

using Block = std::array<BYTE, 20>;

}  // namespace

// The block is four 32-bit values, lowest byte first: bar id, item id, fill colour, border colour.
// For the first bar 0x01020304 gives 04 03 02 01, item 11 gives 0B 00 00 00, 0x112233 gives 33 22
// 11 00 and -1 gives four FF.
TEST(CDUVOCtrlExport, GetPlageWritesTheFirstMatchingBarLittleEndian) {
    struct Row {
        const char* note;
        LONG id;
        size_t blockSize;
        BOOL written;
        std::array<BYTE, 16> bytes;  // expected first 16 bytes when written
    };
    const Row rows[] = {
        {"the first of two bars with one id",
         0x01020304,
         16,
         TRUE,
         {0x04, 0x03, 0x02, 0x01, 0x0B, 0x00, 0x00, 0x00, 0x33, 0x22, 0x11, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"negative ids, a larger block",
         -2,
         20,
         TRUE,
         {0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12}},
        {"an id no bar carries", 99, 16, FALSE, {}},
        {"a block one byte short", 0x01020304, 15, FALSE, {}},
        {"an empty block", 0x01020304, 0, FALSE, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDUVOCtrl ctrl;
        ctrl.AddPlage(1, 0x01020304, "", "", 0x112233, -1, 11, "", "");
        // Extreme signed values: -2 must come out as FE FF FF FF and INT32_MIN as 00 00 00 80.
        ctrl.AddPlage(2, -2, "", "", 0, 0x12345678, INT32_MIN, "", "");
        // Shares the first bar's id but differs in the other three values, so picking the wrong
        // match shows from byte 4 on, where 0C would replace 0B.
        ctrl.AddPlage(3, 0x01020304, "", "", 0x445566, 0, 12, "", "");

        Block block;
        // The fill value occurs in none of the expected bytes, so an untouched byte can be told
        // from a written one.
        block.fill(0xAB);
        // The span may be shorter than the buffer behind it, so a write past the 15 or 0 bytes
        // offered lands in memory the test can inspect.
        EXPECT_EQ(ctrl.GetPlage(row.id, std::span<BYTE>(block.data(), row.blockSize)), row.written);

        for (size_t k = 0; k < block.size(); ++k) {
            // Two rules in one: a refused block stays as it was, with no partial write, and a
            // 20-byte block keeps its last four bytes.
            const BYTE expected = row.written && k < 16 ? row.bytes[k] : BYTE{0xAB};
            EXPECT_EQ(block[k], expected) << "byte " << k;
        }
    }
}

TEST(CDUVOCtrlExport, GetPlageLeavesTheMatchInTheWorkingCopy) {
    CDUVOCtrl ctrl;
    AddBar(ctrl, 5);
    AddBar(ctrl, 6);
    AddBar(ctrl, 7);
    Block block{};
    ctrl.GetPlage(6, block);
    EXPECT_EQ(ctrl.m_plageCourante.IdPlage, 6);
    // No bar has id 1. The copy moves from bar 6 to bar 7, so callers cannot count on it staying
    // where it was after a failed lookup.
    ctrl.GetPlage(1, block);
    EXPECT_EQ(ctrl.m_plageCourante.IdPlage, 7) << "no match: the scan ends on the last bar";
    EXPECT_FALSE(ctrl.IsModified());
    EXPECT_FALSE(ctrl.GetPendingInvalidation());
}

TEST(CDUVOCtrlExport, SaveReportsNothingAfterTheHostFilledTheControl) {
    CDUVOCtrl ctrl;
    AddBar(ctrl, 5);
    AddBar(ctrl, 6);
    EventRecorder host(ctrl);
    // AddPlage leaves the mark unset, so there is nothing to report, and having nothing to report
    // still counts as success. The same goes for a control with no bars below.
    EXPECT_TRUE(ctrl.Save());
    EXPECT_TRUE(host.events.empty());

    CDUVOCtrl empty;
    EventRecorder emptyHost(empty);
    EXPECT_TRUE(empty.Save());
    EXPECT_TRUE(emptyHost.events.empty());
}

TEST(CDUVOCtrlExport, SaveReportsChangedBarsInArrayOrderOnce) {
    CDUVOCtrl ctrl;
    ctrl.AddPlage(1, 10, "Pose", "Pose du carrelage", -1, 0x00FF00, 3, "20050221", "20050222000000");
    AddBar(ctrl, 20);
    ctrl.AddPlage(3, 30, "F\xEAte", "", 0x123456, 0, -4, "", "");
    // Marked in the reverse of array order, so the events below show that Save follows the array
    // and not the order of the changes.
    MarkChanged(ctrl, 2);
    MarkChanged(ctrl, 0);
    EventRecorder host(ctrl);

    EXPECT_TRUE(ctrl.Save());
    ASSERT_EQ(host.events.size(), 2u);
    const RecordedEvent& first = host.events[0];
    EXPECT_EQ(first.id, kEventSave);
    // Argument order: bar id, item id, text, tooltip, start, end, fill, border. The reads below
    // depend on it, so a wrong count ends the test here.
    ASSERT_EQ(first.args.size(), 8u);
    EXPECT_EQ(first.Long(0), 10);
    EXPECT_EQ(first.Long(1), 3);
    EXPECT_EQ(first.Text(2), "Pose");
    EXPECT_EQ(first.Text(3), "Pose du carrelage");
    EXPECT_EQ(first.Text(4), "20050221");
    EXPECT_EQ(first.Text(5), "20050222000000");
    // The colour is held unsigned as 0xFFFFFFFF and has to be handed over as a signed value.
    EXPECT_EQ(first.Long(6), -1);
    EXPECT_EQ(first.Long(7), 0x00FF00);
    const RecordedEvent& second = host.events[1];
    EXPECT_EQ(second.Long(0), 30);
    EXPECT_EQ(second.Long(1), -4);
    EXPECT_EQ(second.Text(2), "F\xEAte");
    EXPECT_EQ(second.Text(4), "");
    EXPECT_EQ(second.Long(6), 0x123456);

    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ctrl.m_tabPlages[i].Modifiee) << i;
    // The copy ends on the last bar with its mark cleared as well; a copy still marked could bring
    // the mark back if it were written to the array again.
    EXPECT_EQ(ctrl.m_plageCourante.IdPlage, 30);
    EXPECT_FALSE(ctrl.m_plageCourante.Modifiee);
    EXPECT_FALSE(ctrl.GetPendingInvalidation()) << "Save does not draw";

    EXPECT_TRUE(ctrl.Save());
    EXPECT_EQ(host.events.size(), 2u) << "the second Save reports nothing";
}

// Bars 1 .. 4, all but 3 changed by the user; the host acts inside its
// handler of the Save event of bar `trigger`.
TEST(CDUVOCtrlExport, SaveStaysSoundWhenTheHandlerChangesTheBars) {
    // What is expected of one bar after Save; the text shows whether it is an old bar, a new one
    // or one the handler altered.
    struct Bar {
        LONG id;
        bool modifiee;
        const char* lib;
    };
    struct Row {
        const char* note;
        LONG trigger;
        std::function<void(CDUVOCtrl&)> action;
        std::vector<LONG> reported;
        std::vector<Bar> after;
    };
    // The handler moves positions while Save walks the bars. When bar 2's event removes bars 1 and
    // 2, bar 4 goes from position 3 to 1 and must still be reported, once. Bars added meanwhile
    // carry no mark and get no event. The nested Save must not report bar 1 again, or its trigger
    // would fire again and recurse.
    const Row rows[] = {
        {"deletes the reported bar",
         1,
         [](CDUVOCtrl& c) { RemoveFirstWithId(c, 1); },
         {1, 2, 4},
         {{2, false, "bar"}, {3, false, "bar"}, {4, false, "bar"}}},
        {"deletes a later changed bar",
         1,
         [](CDUVOCtrl& c) { RemoveFirstWithId(c, 2); },
         {1, 4},
         {{1, false, "bar"}, {3, false, "bar"}, {4, false, "bar"}}},
        {"deletes an earlier bar",
         2,
         [](CDUVOCtrl& c) { RemoveFirstWithId(c, 1); },
         {1, 2, 4},
         {{2, false, "bar"}, {3, false, "bar"}, {4, false, "bar"}}},
        {"deletes the reported bar and the one before it",
         2,
         [](CDUVOCtrl& c) {
             RemoveFirstWithId(c, 1);
             RemoveFirstWithId(c, 2);
         },
         {1, 2, 4},
         {{3, false, "bar"}, {4, false, "bar"}}},
        {"empties the bars", 1, [](CDUVOCtrl& c) { c.VidePlage(); }, {1}, {}},
        {"empties the bars and adds new ones",
         1,
         [](CDUVOCtrl& c) {
             // After this the position Save was at may name a new bar. Bar 7 must neither be
             // reported nor overwritten with the values of the old bar 1.
             c.VidePlage();
             AddBar(c, 7, "new");
             AddBar(c, 8, "new");
         },
         {1},
         {{7, false, "new"}, {8, false, "new"}}},
        {"adds a bar",
         1,
         [](CDUVOCtrl& c) { AddBar(c, 9, "new"); },
         {1, 2, 4},
         {{1, false, "bar"}, {2, false, "bar"}, {3, false, "bar"}, {4, false, "bar"}, {9, false, "new"}}},
        {"deletes the reported bar and adds one",
         2,
         [](CDUVOCtrl& c) {
             RemoveFirstWithId(c, 2);
             AddBar(c, 9, "new");
         },
         {1, 2, 4},
         {{1, false, "bar"}, {3, false, "bar"}, {4, false, "bar"}, {9, false, "new"}}},
        {"calls Save again",
         1,
         [](CDUVOCtrl& c) { EXPECT_TRUE(c.Save()); },
         {1, 2, 4},
         {{1, false, "bar"}, {2, false, "bar"}, {3, false, "bar"}, {4, false, "bar"}}},
        {"changes the reported bar",
         2,
         [](CDUVOCtrl& c) { c.m_tabPlages.ElementAt(1).LibPlage = "changed"; },
         {1, 2, 4},
         {{1, false, "bar"}, {2, false, "changed"}, {3, false, "bar"}, {4, false, "bar"}}},
        {"reads another bar through the working copy",
         1,
         [](CDUVOCtrl& c) {
             // GetPlage leaves bar 3 in the working copy that Save also uses, so Save cannot rely
             // on that copy being unchanged once an event returns.
             std::array<BYTE, 16> block{};
             c.GetPlage(3, block);
         },
         {1, 2, 4},
         {{1, false, "bar"}, {2, false, "bar"}, {3, false, "bar"}, {4, false, "bar"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDUVOCtrl ctrl;
        for (LONG id : {1, 2, 3, 4}) AddBar(ctrl, id);
        // Positions 0, 1 and 3 are bars 1, 2 and 4. Bar 3 stays unmarked between them, so a step
        // that skips or repeats a position shows in the reported ids.
        MarkChanged(ctrl, 0);
        MarkChanged(ctrl, 1);
        MarkChanged(ctrl, 3);
        EventRecorder host(ctrl);
        host.SetAction([&row](CDUVOCtrl& c, const RecordedEvent& e) {
            if (e.Long(0) == row.trigger) row.action(c);
        });

        EXPECT_TRUE(ctrl.Save());

        EXPECT_EQ(host.FirstArgs(), row.reported);
        // The loop indexes row.after by position, so the sizes must agree before it starts.
        ASSERT_EQ(ctrl.m_tabPlages.GetSize(), static_cast<int>(row.after.size()));
        for (int i = 0; i < ctrl.m_tabPlages.GetSize(); ++i) {
            SCOPED_TRACE(i);
            const Bar& expected = row.after[static_cast<size_t>(i)];
            EXPECT_EQ(ctrl.m_tabPlages[i].IdPlage, expected.id);
            EXPECT_EQ(ctrl.m_tabPlages[i].Modifiee, expected.modifiee);
            EXPECT_EQ(ctrl.m_tabPlages[i].LibPlage, expected.lib);
        }
        // With bars left, the copy ends on the last one of the final array, even one added during
        // Save such as bar 9. When the handler empties the bars there is no last one to compare.
        if (!row.after.empty()) {
            EXPECT_EQ(ctrl.m_plageCourante.IdPlage, row.after.back().id);
        }
    }
}
