// The chart in a real window on an X server of the test's own (Xvfb), used
// with a real pointer and keyboard (xdotool) and seen as a user sees it (the
// window's pixels, the pointer's shape): what it shows and fires is what the
// same chart shows and fires headless, its twin here, given the same input.
//
// Every test starts its server and the program chart-window, waits for the
// program's ready line and, at its end, stops the program (which must end
// cleanly) and the server. Every wait is for a line of the program, a change
// of the pointer or the end of a program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "model/PlageTracker.h"
#include "platform/gdi/Png.h"
#include "platform/window/CRectTracker.h"
#include "platform/window/CToolTipCtrl.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "resources/Cursors.h"
#include "screen/ScreenSession.h"
#include "sdl/Chart.h"

using namespace duvo::test;
using duvo::gdi::Surface;
using Button = duvo::window::InputEvent::Button;

namespace {

std::string OutputPath(const std::string& name) { return std::string(TEST_OUTPUT) + "/" + name; }

// The chart on a headless form, fed the input the real window gets.
struct HeadlessTwin {
    HeadlessTwin() : form(system, kChartWidth, kChartHeight) {
        PlaceChart(form, ctrl);
        PaintChart(system, ctrl);
    }
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form;
    CDUVOCtrl ctrl;
    Lines events;
    EventLineSink sink{ctrl, [this](const std::string& line) { events.push_back(line); }};
    duvo::window::InputInjector hands{display, form};

    // The tracker rectangle of bar id, as the last paint left it.
    CRect Tracker(LONG id) const { return ctrl.m_tabPlages[BarIndex(ctrl, id)].pTracker->m_rect; }
    // A point of bar id's body, clear of its handles.
    CPoint Body(LONG id) const {
        const CRect t = Tracker(id);
        return CPoint(t.CenterPoint().x - 8, t.top + 5);
    }
};

// Where two rasters differ: empty when they are the same pixel for pixel;
// else the first difference and the count, both rasters written to the test
// output under name.
std::string Difference(const Surface& screen, const Surface& headless, const std::string& name) {
    if (screen.width() != headless.width() || screen.height() != headless.height())
        return "the window is " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
               ", the headless form " + std::to_string(headless.width()) + "x" +
               std::to_string(headless.height());
    std::string first;
    int count = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.row(y)[x] == headless.row(y)[x]) continue;
            if (count++ == 0) first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    if (count == 0) return {};
    if (!duvo::gdi::WritePng(screen, OutputPath(name + "-screen.png")) ||
        !duvo::gdi::WritePng(headless, OutputPath(name + "-headless.png")))
        return std::to_string(count) + " pixels differ, " + first +
               " (and no image of them could be written)";
    return std::to_string(count) + " pixels differ, " + first + "; both written to " +
           OutputPath(name + "-*.png");
}

// Whether image is cursor's, pixel for pixel, with its hot spot.
bool ShowsCursor(const XScreen::PointerImage& image, const duvo::window::Cursor& cursor) {
    using Pixel = duvo::window::Cursor::Pixel;
    const int side = duvo::window::Cursor::kSide;
    if (image.width != side || image.height != side || CPoint(image.xhot, image.yhot) != cursor.HotSpot())
        return false;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::uint32_t argb = image.argb[static_cast<size_t>(y * side + x)];
            const Pixel pixel = cursor.At(x, y);
            const bool same = pixel == Pixel::Black         ? argb == 0xFF000000u
                              : pixel == Pixel::White       ? argb == 0xFFFFFFFFu
                              : pixel == Pixel::Transparent ? (argb >> 24) == 0
                                                            : true;
            if (!same) return false;
        }
    }
    return true;
}

class ChartOnScreen : public ScreenSession {
protected:
    void SetUp() override {
        StartScreen();
        if (IsSkipped() || HasFatalFailure()) return;
        StartProgram("chart-window", {CHART_WINDOW}, {}, {},
                     OutputPath("chart-window-" + std::to_string(::getpid()) + ".err"), "600x400");
    }

    // The lines of events read so far.
    Lines Events() const {
        Lines events;
        for (const std::string& line : m_lines)
            if (line.rfind("scroll", 0) != 0 && line.rfind("size", 0) != 0 && line.rfind("tip", 0) != 0 &&
                line.rfind("ready", 0) != 0)
                events.push_back(line);
        return events;
    }

    HeadlessTwin m_twin;
};

}  // namespace

TEST_F(ChartOnScreen, ShowsThePixelsOfTheHeadlessPaint) {
    const Surface shown = m_screen->Capture(m_window);
    EXPECT_TRUE(duvo::gdi::WritePng(shown, OutputPath("chart-window.png")));
    EXPECT_EQ(Difference(shown, m_twin.form.GetSurface(), "first-paint"), "");
}

TEST_F(ChartOnScreen, ARealDragMovesABarToTheDatesOfTheHeadlessRun) {
    // Select, arm, then press and drag two columns right: each press a few
    // pixels from the last, so that none makes a double click.
    const CPoint a = m_twin.Body(kCommande);
    const int step = m_twin.ctrl.m_nLargeurJour * 2;
    Xdotool(
        {"mousemove", X(a.x), X(a.y),      "click",           "1",    "mousemove", X(a.x + 4), X(a.y),
         "click",     "1",    "mousemove", X(a.x + 8),        X(a.y), "mousedown", "1",        "mousemove",
         X(a.x + 9),  X(a.y), "mousemove", X(a.x + 9 + step), X(a.y), "mouseup",   "1"});
    m_twin.hands.Click(Button::Left, a);
    m_twin.hands.Click(Button::Left, {a.x + 4, a.y});
    m_twin.hands.Press(Button::Left, {a.x + 8, a.y});
    m_twin.hands.Move({a.x + 9, a.y});
    m_twin.hands.Move({a.x + 9 + step, a.y});
    m_twin.hands.Release(Button::Left, {a.x + 9 + step, a.y});
    m_twin.system.RunUntilIdle();

    const std::string moved = Line("MovePlage");
    ASSERT_EQ(m_twin.events.back().rfind("MovePlage 501 20 ", 0), 0u) << Joined(m_twin.events);
    EXPECT_EQ(moved, m_twin.events.back());
    EXPECT_EQ(Events(), m_twin.events) << "the presses and the move, as headless";
}

TEST_F(ChartOnScreen, ThePointerOverTheSelectedBarsHandleIsCursor202) {
    const CPoint a = m_twin.Body(kCommande);
    m_twin.hands.Click(Button::Left, a);
    m_twin.system.RunUntilIdle();
    // The right handle: the first point from the middle rightwards that the
    // selected bar's tracker takes for it.
    const CRectTracker& tracker = *m_twin.ctrl.m_tabPlages[BarIndex(m_twin.ctrl, kCommande)].pTracker;
    CPoint handle(a.x, a.y + 4);
    while (handle.x < kChartWidth && tracker.HitTest(handle) != CRectTracker::hitRight) ++handle.x;
    ASSERT_LT(handle.x, kChartWidth) << "no right handle on the selected bar";
    m_twin.hands.Move(handle);
    m_twin.system.RunUntilIdle();
    HCURSOR cursor202 = duvo::resources::LoadCursor(IDC_ETIREMENT);
    ASSERT_EQ(GetCursor(), cursor202) << "headless, the shape over the handle";

    m_screen->WatchPointer();
    Xdotool({"mousemove", X(a.x), X(a.y), "click", "1"});
    Line("MouseDown");
    Xdotool({"mousemove", X(handle.x), X(handle.y)});
    const auto shown = m_screen->WaitForPointer(
        [&](const XScreen::PointerImage& image) { return ShowsCursor(image, *cursor202); }, Deadline());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ShowsCursor(*shown, *cursor202))
        << "the screen shows a " << shown->width << "x" << shown->height << " pointer with its hot spot at "
        << shown->xhot << ", " << shown->yhot;
}

TEST_F(ChartOnScreen, ADoubleClickIsTwoPressesWithinTheDoubleClickTime) {
    // Half the double-click time between the presses: one double click; twice
    // it: two single presses.
    const CPoint a = m_twin.Body(kCommande);
    Xdotool({"mousemove", X(a.x), X(a.y), "click", "--repeat", "2", "--delay",
             X(duvo::window::kDoubleClickTime / 2), "1"});
    EXPECT_EQ(Line("PlageSelec"), "PlageSelec 501");
    EXPECT_EQ(Events(), (Lines{"MouseDown 1 0 " + X(a.x) + " " + X(a.y), "PlageSelec 501"}));

    m_lines.clear();
    const CPoint b = m_twin.Body(kLivraison);
    Xdotool({"mousemove", X(b.x), X(b.y), "click", "--repeat", "2", "--delay",
             X(duvo::window::kDoubleClickTime * 2), "1"});
    Line("MouseDown");
    Line("MouseDown");
    const std::string press = "MouseDown 1 0 " + X(b.x) + " " + X(b.y);
    EXPECT_EQ(Events(), (Lines{press, press})) << "no double click";
}

TEST_F(ChartOnScreen, ANotchOfTheWheelScrollsThreeRows) {
    const CPoint over(450, 330);
    Xdotool({"mousemove", X(over.x), X(over.y), "click", "5"});
    EXPECT_EQ(Line("scroll"), "scroll 3");
    m_twin.hands.Move(over);
    m_twin.hands.Wheel(over, -1);
    m_twin.system.RunUntilIdle();
    ASSERT_EQ(m_twin.ctrl.m_scrollBar.GetScrollPos(), 3);
    EXPECT_EQ(Difference(m_screen->Capture(m_window), m_twin.form.GetSurface(), "wheel"), "");

    Xdotool({"click", "4"});
    EXPECT_EQ(Line("scroll"), "scroll 0") << "a notch away from the user scrolls back up";
}

TEST_F(ChartOnScreen, AResizedWindowLaysTheChartOutAgain) {
    Xdotool({"windowsize", std::to_string(m_window), "700", "450"});
    EXPECT_EQ(Line("size"), "size 700x450");
    m_twin.hands.ResizeForm(CSize(700, 450));
    m_twin.system.RunUntilIdle();
    EXPECT_EQ(Difference(m_screen->Capture(m_window), m_twin.form.GetSurface(), "resized"), "");
}

TEST_F(ChartOnScreen, ABarsTooltipShowsOnceThePointerRests) {
    const CPoint a = m_twin.Body(kCommande);
    Xdotool({"mousemove", X(a.x), X(a.y)});
    EXPECT_EQ(Line("tip"), std::string("tip ") + kCommandeTip);
    m_twin.hands.Move(a);
    m_twin.hands.Wait(CToolTipCtrl::kInitialDelay + 100);
    m_twin.system.RunUntilIdle();
    ASSERT_TRUE(CToolTipCtrl::ShownOn(&m_twin.form));
    EXPECT_EQ(Difference(m_screen->Capture(m_window), m_twin.form.GetSurface(), "tooltip"), "");
}

TEST_F(ChartOnScreen, TheDeleteKeyAsksToDeleteTheSelectedBar) {
    const CPoint a = m_twin.Body(kCommande);
    Xdotool({"mousemove", X(a.x), X(a.y), "click", "1", "key", "Delete"});
    EXPECT_EQ(Line("DeletePlage"), "DeletePlage 501");
}

TEST_F(ChartOnScreen, ClosingTheWindowEndsTheProgram) {
    m_screen->AskToClose(m_window);
    EXPECT_EQ(m_app->Wait(Deadline()), 0) << m_app->Errors();
    m_app.reset();
}

TEST(ChartWithoutScreen, SaysSoInOneLine) {
    Process::Options options;
    options.env = Environment({"SDL_VIDEODRIVER=x11"}, {"DISPLAY", "WAYLAND_DISPLAY"});
    options.errPath = OutputPath("chart-window-without-" + std::to_string(::getpid()) + ".err");
    std::string error;
    std::unique_ptr<Process> app = Process::Start({CHART_WINDOW}, options, &error);
    ASSERT_TRUE(app) << error;
    EXPECT_EQ(app->ReadLine(Deadline()), std::nullopt) << "nothing on its standard output";
    EXPECT_EQ(app->Wait(Deadline()), 1);
    const std::string errors = app->Errors();
    EXPECT_EQ(errors.rfind("chart-window: no screen to show a window on: ", 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}
