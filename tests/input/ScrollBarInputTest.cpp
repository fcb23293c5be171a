// The scroll bar's input: presses on its arrows, on its track before and
// after the thumb, and drags of the thumb, as scroll codes to its parent.
#include <gtest/gtest.h>

#include <functional>

#include "input/HandProbe.h"
#include "platform/window/CScrollBar.h"

using duvo::window::InputInjector;
using duvo::window::test::Desk;
using duvo::window::test::HandProbe;
using duvo::window::test::WithoutCursorRequests;
using Lines = std::vector<std::string>;
using Button = InputInjector::Button;

namespace {

// A vertical bar 17 x 117 at the parent's origin: arrows 0-16 and 100-116,
// the track 17-99 with a 17-pixel thumb and 66 pixels free, so that with the
// range 0 .. 66 each position is one pixel: the thumb of position p covers
// 17 + p .. 33 + p.
struct ScrollDesk {
    // Range and position are set before the window exists, hence without a redraw. The log is
    // cleared after the first run, so that it starts with the test's own input.
    explicit ScrollDesk(int pos = 0, int maxPos = 66, DWORD style = SBS_VERT,
                        CRect rect = CRect(0, 0, 17, 117)) {
        EXPECT_TRUE(parent.CreateChild(&desk.form, CRect(0, 0, 150, 150)));
        bar.SetScrollRange(0, maxPos, FALSE);
        bar.SetScrollPos(pos, FALSE);
        EXPECT_TRUE(bar.Create(style | WS_VISIBLE, rect, &parent, 100));
        desk.system.RunUntilIdle();
        log.clear();
    }
    // Keeps the scroll lines and cuts off the window's name: "p VScroll 0 0" becomes "VScroll 0
    // 0". A scroll that came without the bar's pointer would keep its longer ending and fail the
    // comparison, so the expected lines also show that the bar was passed.
    Lines Scrolls() const {
        Lines out;
        for (const std::string& line : log)
            if (line.find("Scroll") != std::string::npos) out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }
    Desk desk{150, 150};
    // Declared before the parent, which holds a reference to it.
    Lines log;
    HandProbe parent{"p", log};
    CScrollBar bar;
    InputInjector hands{desk.display, bar};
};

}  // namespace

// The codes are 0 and 1 for a line, 2 and 3 for a page, 5 while the thumb is dragged, 4 where it
// is dropped and 8 for the end of the scroll. The second number is the position, which is 0 except
// with codes 4 and 5.
TEST(ScrollBarInput, EachPartOfTheBarSendsItsScrollCode) {
    struct Row {
        const char* note;
        int pos;
        std::function<void(InputInjector&)> act;
        Lines expected;
    };
    const Row rows[] = {
        {"the up arrow",
         30,
         [](InputInjector& h) {
             h.Click(Button::Left, {8, 5});
         },
         {"VScroll 0 0", "VScroll 8 0"}},
        {"the down arrow",
         30,
         [](InputInjector& h) {
             h.Click(Button::Left, {8, 110});
         },
         {"VScroll 1 0", "VScroll 8 0"}},
        {"the track above the thumb",
         40,
         [](InputInjector& h) {
             // At position 40 the thumb covers 57 to 73, so 56 is the last pixel of the track
             // above it.
             h.Click(Button::Left, {8, 56});
         },
         {"VScroll 2 0", "VScroll 8 0"}},
        {"the track below the thumb",
         40,
         [](InputInjector& h) {
             // The first pixel below the thumb.
             h.Click(Button::Left, {8, 74});
         },
         {"VScroll 3 0", "VScroll 8 0"}},
        {"the arrow's last pixel",
         0,
         [](InputInjector& h) {
             h.Click(Button::Left, {16, 16});
         },
         {"VScroll 0 0", "VScroll 8 0"}},
        {"the thumb pressed and released",
         40,
         [](InputInjector& h) {
             // A press without a move sends no drag code, but the release still reports the
             // unchanged position.
             h.Click(Button::Left, {8, 60});
         },
         {"VScroll 4 40", "VScroll 8 0"}},
        {"the thumb dragged down and back up",
         0,
         [](InputInjector& h) {
             // The grip stays 3 pixels into the thumb, so a pointer at y gives position y - 3 -
             // 17: 30 gives 10, 45 gives 25 and 40 gives 20.
             h.Press(Button::Left, {8, 20});  // 3 pixels into the thumb
             h.Move({8, 30});
             h.Move({60, 45});  // off the bar sideways: still the drag's
             h.Move({8, 40});
             h.Release(Button::Left, {8, 40});
         },
         {"VScroll 5 10", "VScroll 5 25", "VScroll 5 20", "VScroll 4 20", "VScroll 8 0"}},
        {"the thumb dragged past both ends",
         30,
         [](InputInjector& h) {
             h.Press(Button::Left, {8, 50});
             // Positions are held within the range: far below the bar gives 66, far above it 0.
             h.Move({8, 500});
             h.Move({8, -40});
             h.Release(Button::Left, {8, -40});
         },
         {"VScroll 5 66", "VScroll 5 0", "VScroll 4 0", "VScroll 8 0"}},
        {"a double click on an arrow: two presses",
         30,
         [](InputInjector& h) {
             // The second press counts in full, unlike a double click on a control, so fast
             // clicking on an arrow loses no steps.
             h.DoubleClick({8, 110});
         },
         {"VScroll 1 0", "VScroll 8 0", "VScroll 1 0", "VScroll 8 0"}},
        {"moves without a press",
         30,
         [](InputInjector& h) {
             h.Move({8, 5});
             h.Move({8, 60});
         },
         {}},
        {"the right button",
         30,
         [](InputInjector& h) {
             h.Click(Button::Right, {8, 5});
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        ScrollDesk d(row.pos);
        row.act(d.hands);
        d.desk.system.RunUntilIdle();
        EXPECT_EQ(d.Scrolls(), row.expected);
        EXPECT_EQ(d.bar.GetScrollPos(), row.pos) << "the bar leaves its position to its parent";
        // The press has let go of the mouse by the time the input is through, also when the
        // release came outside the bar.
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

// The press itself scrolls once. Repeats follow after a delay and then at an interval, and stop
// while the pointer is off the pressed part.
TEST(ScrollBarInput, AHeldPressRepeatsWhileThePointerStaysOnItsPart) {
    struct Row {
        const char* note;
        CPoint press;
        std::function<void(InputInjector&)> hold;
        Lines expected;
    };
    // Waiting for the delay, two intervals and a little more gives three repeats, at the delay,
    // one interval later and two intervals later. With the press itself that makes four lines.
    const Row rows[] = {
        {"after the delay, every interval",
         {8, 110},
         [](InputInjector& h) { h.Wait(CScrollBar::kRepeatDelay + 2 * CScrollBar::kRepeatInterval + 50); },
         {"VScroll 1 0", "VScroll 1 0", "VScroll 1 0", "VScroll 1 0", "VScroll 8 0"}},
        {"released just before the delay",
         {8, 5},
         [](InputInjector& h) { h.Wait(CScrollBar::kRepeatDelay - 1); },
         {"VScroll 0 0", "VScroll 8 0"}},
        {"the pointer left the arrow",
         {8, 110},
         [](InputInjector& h) {
             // Leaves the arrow before the delay is over; the button is still held, but the long
             // wait brings no further line.
             h.Move({8, 60});
             h.Wait(1000);
         },
         {"VScroll 1 0", "VScroll 8 0"}},
        {"pages until the thumb comes under the pointer",
         {8, 60},
         [](InputInjector& h) { h.Wait(2000); },
         {"VScroll 3 0", "VScroll 3 0", "VScroll 3 0", "VScroll 3 0", "VScroll 8 0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        ScrollDesk d(0);
        // The parent moves the bar as a control does: a page is 7 positions.
        d.parent.onScroll = [&](UINT code, UINT, CScrollBar* bar) {
            // The bar does not move itself, so without this the thumb would never come nearer. Its
            // pages start from 17 to 33 and shift it by 7 each time; after the fourth, at position
            // 28, it covers 45 to 61 and with it the pointer at 60, and the repeating ends.
            if (code == SB_PAGEDOWN) bar->SetScrollPos(bar->GetScrollPos() + 7);
        };
        d.hands.Press(Button::Left, row.press);
        row.hold(d.hands);
        d.hands.Release(Button::Left, row.press);
        d.desk.system.RunUntilIdle();
        EXPECT_EQ(d.Scrolls(), row.expected);
    }
}

TEST(ScrollBarInput, AHorizontalBarSendsHScrollAndAnEmptyRangeNoTrackCodes) {
    // The same measurements turned on their side, so the thumb again starts at 17: a press at 20
    // dragged to 30 gives position 10.
    ScrollDesk horizontal(0, 66, SBS_HORZ, CRect(0, 0, 117, 17));
    horizontal.hands.Click(Button::Left, {110, 8});
    horizontal.hands.Press(Button::Left, {20, 8});
    horizontal.hands.Move({30, 8});
    horizontal.hands.Release(Button::Left, {30, 8});
    horizontal.desk.system.RunUntilIdle();
    EXPECT_EQ(horizontal.Scrolls(),
              (Lines{"HScroll 1 0", "HScroll 8 0", "HScroll 5 10", "HScroll 4 10", "HScroll 8 0"}));

    // A range of 0 to 0 leaves no thumb, and a press on the track has nothing to page towards. The
    // arrows go on sending their code.
    ScrollDesk empty(0, 0);
    ASSERT_TRUE(empty.bar.ThumbRect().IsRectEmpty());
    empty.hands.Click(Button::Left, {8, 60});
    empty.hands.Click(Button::Left, {8, 5});
    empty.desk.system.RunUntilIdle();
    EXPECT_EQ(empty.Scrolls(), (Lines{"VScroll 0 0", "VScroll 8 0"}));
}

TEST(ScrollBarInput, ManyPositionsPerPixelRoundToTheNearest) {
    // 66 free pixels for 0 .. 660: ten positions a pixel.
    ScrollDesk d(0, 660);
    // The press is on the first pixel of the thumb. One pixel further is position 10, and 66
    // pixels further is 660, exactly the end of the range.
    d.hands.Press(Button::Left, {8, 17});
    d.hands.Move({8, 18});
    d.hands.Move({8, 83});
    d.hands.Release(Button::Left, {8, 83});
    d.desk.system.RunUntilIdle();
    EXPECT_EQ(d.Scrolls(), (Lines{"VScroll 5 10", "VScroll 5 660", "VScroll 4 660", "VScroll 8 0"}));
}
