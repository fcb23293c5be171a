// The bar tracker dragged through injected input: its snapping and limits
// run at every step of the rectangle tracker's modal drag.
#include <gtest/gtest.h>

#include "input/HandProbe.h"
#include "input/TrackerWindow.h"
#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "platform/window/VirtualKeys.h"

using duvo::window::InputInjector;
using duvo::window::test::Desk;
using duvo::window::test::TrackerWindow;
using Button = InputInjector::Button;

namespace {

// W = 30, X0 = 100, N = 20 (the right limit 701), Y0 = 50, H = 20.
struct Layout {
    // The tracker works from global values, so they are set before it is built. Column lines stand
    // at 100, 130, 160 and so on, rows begin at 50, 70, 90, and the right limit is 100 + 20 * 30 +
    // 1 = 701.
    Layout(bool deplacementY, bool creation, const CRect& start) {
        g_nLargeurJour = 30;
        g_nLargeurMarge = 100;
        g_nNbJoursVisibles = 20;
        g_nHauteurEntete = 50;
        g_nHauteurItem = 20;
        g_bDeplacementY = deplacementY ? TRUE : FALSE;
        g_bCreation = creation;
        g_nXCreation = start.left;
        g_rectPlage = start;
    }
    // Switches the two modes off again for whatever runs next. The measurements stay as they are,
    // and the next Layout sets them anew.
    ~Layout() {
        g_bCreation = false;
        g_bDeplacementY = FALSE;
    }
};

}  // namespace

// The body is dragged by 47, which would put its left edge at 177; 190 is nearer than 160, so it
// lands there. Its top would be at 85, nearer to row 90 than to 70, but changes only where rows
// may change. The right handle dragged by 35 would reach 225 and lands on 220.
TEST(PlageTrackerTrack, SnapsEveryStepToColumnsAndRows) {
    struct Row {
        const char* note;
        bool deplacementY, creation;
        CRect bar;
        CPoint press, to;
        bool escape;
        CRect expected;
    };
    // The bar's outline holds 5-pixel handles on the middle of its left and
    // right edges: for (130, 70, 190, 90), x 129-133 and 186-190, y 77-81.
    const Row rows[] = {
        {"the body keeps its row",
         false,
         false,
         {130, 70, 190, 90},
         {160, 80},
         {207, 95},
         false,
         {190, 70, 250, 90}},
        {"the body changes rows with iniDeplacementY",
         true,
         false,
         {130, 70, 190, 90},
         {160, 80},
         {207, 95},
         false,
         {190, 90, 250, 110}},
        {"the right handle, to the nearer column line",
         false,
         false,
         {130, 70, 190, 90},
         {188, 80},
         {223, 60},
         false,
         {130, 70, 220, 90}},
        {"the right handle, never past the last column",
         false,
         false,
         {130, 70, 190, 90},
         {188, 80},
         {900, 80},
         false,
         {130, 70, 701, 90}},
        {"the left handle, never left of the first day",
         false,
         false,
         {130, 70, 190, 90},
         {131, 80},
         {81, 80},
         false,
         {100, 70, 190, 90}},
        {"creation: a press on the body stretches the right edge",
         false,
         true,
         {130, 70, 160, 90},
         {145, 80},
         {215, 100},
         false,
         {130, 70, 220, 90}},
        {"Escape puts the bar back",
         true,
         false,
         {130, 70, 190, 90},
         {160, 80},
         {207, 95},
         true,
         {130, 70, 190, 90}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Layout layout(row.deplacementY, row.creation, row.bar);
        duvo::window::HeadlessDisplay display;
        duvo::window::WindowSystem system(display);
        // Wider than the right limit, so that there is room beyond 701. The drag to x = 900 even
        // leaves the window and still counts.
        duvo::window::Form form(system, 760, 160);
        std::vector<std::string> log;
        CPlageTracker tracker(&row.bar, 9);
        // The press points at 131 and 188 hit a handle only at this size.
        tracker.m_nHandleSize = 5;
        TrackerWindow window(tracker, log);
        ASSERT_TRUE(window.CreateChild(&form, CRect(0, 0, 760, 160)));
        InputInjector hands(display, window);
        hands.Press(Button::Left, row.press);
        hands.Move(row.press);
        // A step halfway makes the snapping run before the last move as well; the final position
        // must not suffer from it.
        hands.Move(CPoint((row.press.x + row.to.x) / 2, (row.press.y + row.to.y) / 2));
        hands.Move(row.to);
        // Comes before the release, so the drag is already cancelled when the button goes up. The
        // result is then FALSE, and the late release adds no second one.
        if (row.escape) hands.KeyPress(VK_ESCAPE);
        hands.Release(Button::Left, row.to);
        system.RunUntilIdle();
        EXPECT_EQ(window.results, (std::vector<BOOL>{row.escape ? FALSE : TRUE}));
        EXPECT_EQ(tracker.m_rect, row.expected);
    }
}
