// duvo-view on an X server of the test's own (Xvfb), used with a real
// pointer and keyboard (xdotool) and seen as a user sees it (the window's
// pixels): the chart a script sets up shows what duvo-run paints of the same
// script, and the gestures fire what the same gestures scripted in duvo-run
// fire. Dialogs show as windows of their own and are answered there.
//
// Every test starts its server and duvo-view and waits for the ready line
// (screen/ScreenSession.h); every wait is for a line of a program, the end of
// a program, or the window showing a picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/gdi/Png.h"
#include "screen/ScreenSession.h"

using namespace duvo::test;
using duvo::gdi::Surface;

namespace {

std::string OutputPath(const std::string& name) {
    return std::string(TEST_OUTPUT) + "/view-" + std::to_string(::getpid()) + "-" + name;
}

// The planning's places (scripts/planning.lua: the margin 150 pixels, the
// header 40, a row 20, a day 21 on a form of 600 x 400). Rows count from the
// first group's band (row 0); the items of the first group follow it.
constexpr int kDay = 21;
int DayX(int day) { return 150 + day * kDay; }
int RowY(int row) { return 40 + row * 20 + 10; }
// A point of the body of the bar 501 "Escalier" (item 20, 27 to 30 April),
// clear of its handles; of the bar 502 "Livraison" (item 50, 3 and 4 May).
constexpr int kEscalierX = 225, kEscalierY = 90;
constexpr int kLivraisonX = 335, kLivraisonY = 150;

// Whether the line is one of the control's events (not one of the lines
// duvo-view tells of its windows).
bool IsEvent(const std::string& line) {
    for (const char* told : {"ready ", "dialog ", "closed ", "printed", "not printed"})
        if (line.rfind(told, 0) == 0) return false;
    return true;
}

// What a headless run of the planning followed by gestures (Lua lines on
// `form`) gives: its event lines and its last paint.
struct Headless {
    Lines events;
    Surface picture;
};

Headless RunHeadless(const std::string& name, const std::string& gestures,
                     const std::string& size = "600x400") {
    const std::string script = OutputPath(name + ".lua");
    // Painted first, as duvo-view shows the chart before its user's input.
    std::ofstream(script) << "dofile(\"" << PLANNING << "\")\nform:paint()\n"
                          << gestures << "\nform:wait(600)\nform:run()\n";
    const std::string png = OutputPath(name + "-headless.png");
    Process::Options options;
    options.env = Environment({"DUVO_RUN_QUIET=1"});
    options.errPath = OutputPath(name + "-headless.err");
    std::string error;
    std::unique_ptr<Process> run =
        Process::Start({DUVO_RUN, "--events", "--size", size, "--png", png, script}, options, &error);
    Headless result;
    if (!run) {
        ADD_FAILURE() << error;
        return result;
    }
    while (std::optional<std::string> line = run->ReadLine(Deadline())) result.events.push_back(*line);
    EXPECT_EQ(run->Wait(Deadline()), 0) << run->Errors();
    std::string reason;
    std::optional<Surface> picture = duvo::gdi::ReadPng(png, &reason);
    if (!picture) ADD_FAILURE() << "no headless picture: " << reason;
    if (picture) result.picture = std::move(*picture);
    return result;
}

// Where two rasters differ: empty when they are the same pixel for pixel.
std::string Difference(const Surface& screen, const Surface& headless) {
    if (screen.width() != headless.width() || screen.height() != headless.height())
        return "the window is " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
               ", the headless form " + std::to_string(headless.width()) + "x" +
               std::to_string(headless.height());
    int count = 0;
    std::string first;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.row(y)[x] != headless.row(y)[x] && count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

class ViewOnScreen : public ScreenSession {
protected:
    void SetUp() override { Start({}); }

    // duvo-view on the planning with these arguments of the script.
    void Start(const std::vector<std::string>& scriptArgs) {
        StartScreen();
        if (IsSkipped() || HasFatalFailure()) return;
        std::vector<std::string> argv{DUVO_VIEW, "--events", "--size", "600x400", PLANNING};
        argv.insert(argv.end(), scriptArgs.begin(), scriptArgs.end());
        // No print queue: the print dialog offers the PDF file alone.
        StartProgram("duvo-view", argv, {"DUVO_RUN_QUIET=1", "CUPS_SERVER=" + OutputPath("no-cups")}, {},
                     OutputPath("view.err"), "600x400");
    }

    // The event lines read so far.
    Lines Events() const {
        Lines events;
        for (const std::string& line : m_lines)
            if (IsEvent(line)) events.push_back(line);
        return events;
    }

    // Waits until the window shows picture (it is presented after the
    // events that changed it); the difference left at the deadline.
    std::string WaitForPicture(const Surface& picture) {
        const Clock::time_point deadline = Deadline();
        std::string difference = Difference(m_screen->Capture(m_window), picture);
        while (!difference.empty() && Clock::now() < deadline)
            difference = Difference(m_screen->Capture(m_window), picture);
        return difference;
    }

    // The window id told by a "dialog" line.
    static std::uint64_t DialogWindow(const std::string& line) {
        return line.size() > 7 ? std::stoull(line.substr(7)) : 0;
    }
};

}  // namespace

TEST_F(ViewOnScreen, ShowsWhatDuvoRunPaintsOfTheSameScript) {
    const Headless twin = RunHeadless("first", "");
    const Surface shown = m_screen->Capture(m_window);
    EXPECT_TRUE(duvo::gdi::WritePng(shown, std::string(TEST_OUTPUT) + "/duvo-view.png"));
    EXPECT_EQ(Difference(shown, twin.picture), "");
}

TEST_F(ViewOnScreen, APressSelectsABarAndARealDragMovesItAsHeadless) {
    // Select, arm, then press and drag two days right: each press a few
    // pixels from the last, so that none makes a double click.
    const int a = kEscalierX, y = kEscalierY;
    Xdotool({"mousemove", X(a),      X(y), "click",     "1",
             "mousemove", X(a + 4),  X(y), "click",     "1",
             "mousemove", X(a + 8),  X(y), "mousedown", "1",
             "mousemove", X(a + 9),  X(y), "mousemove", X(a + 9 + 2 * kDay),
             X(y),        "mouseup", "1"});
    const Headless twin =
        RunHeadless("drag", "form:click(" + X(a) + ", " + X(y) + ") form:click(" + X(a + 4) + ", " + X(y) +
                                ") form:press(" + X(a + 8) + ", " + X(y) + ") form:move(" + X(a + 9) + ", " +
                                X(y) + ") form:move(" + X(a + 9 + 2 * kDay) + ", " + X(y) +
                                ") form:release(" + X(a + 9 + 2 * kDay) + ", " + X(y) + ")");
    ASSERT_FALSE(twin.events.empty());
    ASSERT_EQ(twin.events.back(), "MovePlage(501, 20, \"20050429000000\", \"20050502000000\")")
        << Joined(twin.events);
    EXPECT_EQ(Line("MovePlage"), twin.events.back());
    EXPECT_EQ(Events(), twin.events) << "the presses, the selection and the move, as headless";
    EXPECT_EQ(WaitForPicture(twin.picture), "");
}

TEST_F(ViewOnScreen, ARealDragOfTheRightHandleStretchesABar) {
    // Selected, then its right edge (30 April ends at x 276) dragged a day on.
    const int edge = DayX(6) - 2, y = kEscalierY;
    Xdotool({"mousemove", X(kEscalierX), X(y), "click", "1", "mousemove", X(edge), X(y), "mousedown", "1",
             "mousemove", X(edge + 1), X(y), "mousemove", X(edge + 1 + kDay), X(y), "mouseup", "1"});
    const Headless twin = RunHeadless(
        "stretch", "form:click(" + X(kEscalierX) + ", " + X(y) + ") form:press(" + X(edge) + ", " + X(y) +
                       ") form:move(" + X(edge + 1) + ", " + X(y) + ") form:move(" + X(edge + 1 + kDay) +
                       ", " + X(y) + ") form:release(" + X(edge + 1 + kDay) + ", " + X(y) + ")");
    ASSERT_FALSE(twin.events.empty());
    ASSERT_EQ(twin.events.back(), "MovePlage(501, 20, \"20050427000000\", \"20050501000000\")")
        << Joined(twin.events);
    EXPECT_EQ(Line("MovePlage"), twin.events.back());
    EXPECT_EQ(Events(), twin.events);
}

// duvo-view on the planning with the creation of bar 900 armed by its host.
class ViewCreating : public ViewOnScreen {
protected:
    void SetUp() override { Start({"create"}); }
};

TEST_F(ViewCreating, ARealPressAndDragOnAnEmptyCellMakesTheArmedBarAsHeadless) {
    // 3 May of item 20 pressed, the same gesture stretched to 5 May, then a
    // move away that ends the mode.
    const int from = DayX(8) + 5, to = DayX(10) + 5, y = RowY(2);
    Xdotool({"mousemove", X(from), X(y), "mousedown", "1", "mousemove", X(from + 1), X(y), "mousemove", X(to),
             X(y), "mouseup", "1", "mousemove", X(DayX(12)), X(RowY(7))});
    const Headless twin = RunHeadless(
        "create", "ctl:CreatePlage(900, \"Nouvelle\", \"\", rgb(150, 60, 150), 0, 20) form:press(" + X(from) +
                      ", " + X(y) + ") form:move(" + X(from + 1) + ", " + X(y) + ") form:move(" + X(to) +
                      ", " + X(y) + ") form:release(" + X(to) + ", " + X(y) + ") form:move(" + X(DayX(12)) +
                      ", " + X(RowY(7)) + ")");
    ASSERT_FALSE(twin.events.empty());
    EXPECT_EQ(Line(twin.events.back().substr(0, twin.events.back().find('('))), twin.events.back());
    EXPECT_EQ(Events(), twin.events) << "what the creation fired, as headless";
    EXPECT_EQ(WaitForPicture(twin.picture), "") << "the new bar shows from 3 to 5 May, as headless";
}

TEST_F(ViewOnScreen, TheDeleteKeyAsksToDeleteTheSelectedBar) {
    Xdotool({"mousemove", X(kLivraisonX), X(kLivraisonY), "click", "1", "key", "Delete"});
    EXPECT_EQ(Line("DeletePlage"), "DeletePlage(502)");
}

TEST_F(ViewOnScreen, ADoubleClickOnAGroupsBandClosesIt) {
    Xdotool({"mousemove", "50", X(RowY(0)), "click", "--repeat", "2", "--delay", "100", "1"});
    const Headless twin = RunHeadless("group", "form:dblclick(50, " + X(RowY(0)) + ")");
    Line("MouseDown");
    EXPECT_EQ(WaitForPicture(twin.picture), "") << "the group closed, as headless";
}

TEST_F(ViewOnScreen, APressOnTheScrollBarsTroughScrollsAPage) {
    Xdotool({"mousemove", "592", "300", "click", "1"});
    const Headless twin = RunHeadless("page", "form:click(592, 300)");
    EXPECT_EQ(WaitForPicture(twin.picture), "");
}

TEST_F(ViewOnScreen, ANotchOfTheWheelScrollsThreeRows) {
    // Three rows, as three presses of the scroll bar's down arrow.
    Xdotool({"mousemove", "450", "330", "click", "5"});
    const Headless twin =
        RunHeadless("wheel", "for _ = 1, 3 do form:click(592, 392) form:wait(600) end form:move(450, 330)");
    EXPECT_EQ(WaitForPicture(twin.picture), "");
}

TEST_F(ViewOnScreen, AResizedWindowLaysTheChartOutAgain) {
    Xdotool({"windowsize", std::to_string(m_window), "700", "450"});
    const Headless twin = RunHeadless("resized", "form:resize(700, 450)");
    EXPECT_EQ(WaitForPicture(twin.picture), "");
}

TEST_F(ViewOnScreen, TheAboutBoxOpensWithF1AndClosesWithEnter) {
    // A press on an empty cell first: the chart's window has the pointer
    // and the keyboard once its MouseDown comes.
    Xdotool({"mousemove", "500", "380", "click", "1"});
    Line("MouseDown");
    Xdotool({"key", "F1"});
    const std::string dialog = Line("dialog ");
    EXPECT_EQ(dialog.substr(dialog.find(' ', 7) + 1), "About DUVO Control");
    const std::uint64_t box = DialogWindow(dialog);
    EXPECT_FALSE(m_screen->Capture(box).empty()) << "the About box has a window of its own";
    Xdotool({"key", "Return"});
    EXPECT_EQ(Line("closed "), "closed " + std::to_string(box));
}

TEST_F(ViewOnScreen, ThePropertyFrameOpensWithAltEnterAndClosesWithEscape) {
    Xdotool({"mousemove", "300", "300", "key", "alt+Return"});
    const std::uint64_t frame = DialogWindow(Line("dialog "));
    Xdotool({"key", "Escape"});
    EXPECT_EQ(Line("closed "), "closed " + std::to_string(frame));
}

TEST_F(ViewOnScreen, CtrlPPrintsToAPdfFileNamedInThePrintDialogsWindow) {
    const std::string pdf = OutputPath("printed.pdf");
    std::remove(pdf.c_str());
    Xdotool({"mousemove", "300", "300", "key", "ctrl+p"});
    const std::string dialog = Line("dialog ");
    EXPECT_EQ(dialog.substr(dialog.find(' ', 7) + 1), "Print");
    // The list has the focus: its last line is the PDF file; Tab goes on to
    // the file's name.
    Xdotool({"key", "End", "Tab", "type", pdf});
    Xdotool({"key", "Return"});
    EXPECT_EQ(Line("closed "), "closed " + std::to_string(DialogWindow(dialog)));
    EXPECT_EQ(Line("printed"), "printed");
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-") << pdf;
}

TEST(ViewWithoutScreen, SaysSoInOneLine) {
    Process::Options options;
    options.env = Environment({"SDL_VIDEODRIVER=x11"}, {"DISPLAY", "WAYLAND_DISPLAY"});
    options.errPath = OutputPath("without.err");
    std::string error;
    std::unique_ptr<Process> app = Process::Start({DUVO_VIEW, PLANNING}, options, &error);
    ASSERT_TRUE(app) << error;
    EXPECT_EQ(app->ReadLine(Deadline()), std::nullopt) << "nothing on its standard output";
    EXPECT_EQ(app->Wait(Deadline()), 1);
    const std::string errors = app->Errors();
    EXPECT_EQ(errors.rfind("duvo-view: no screen to show a window on: ", 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

// The command line is read before the screen is looked for: the hint on a
// script argument spelled like an option comes first, and none after "--".
TEST(ViewWithoutScreen, HintsAtScriptArgumentsSpelledLikeItsOptionsFirst) {
    struct Row {
        std::vector<std::string> scriptArgs;
        int lines;
    };
    const Row rows[] = {{{"--size", "300x200"}, 2}, {{"--", "--size", "300x200"}, 1}};
    for (const Row& row : rows) {
        Process::Options options;
        options.env = Environment({"SDL_VIDEODRIVER=x11"}, {"DISPLAY", "WAYLAND_DISPLAY"});
        options.errPath = OutputPath("hint.err");
        std::vector<std::string> argv{DUVO_VIEW, PLANNING};
        argv.insert(argv.end(), row.scriptArgs.begin(), row.scriptArgs.end());
        std::string error;
        std::unique_ptr<Process> app = Process::Start(argv, options, &error);
        ASSERT_TRUE(app) << error;
        EXPECT_EQ(app->Wait(Deadline()), 1);
        const std::string errors = app->Errors();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), row.lines) << errors;
        const std::string hint =
            "duvo-view: \"--size\" comes after the script, so the script gets it; put --size";
        EXPECT_EQ(errors.rfind(row.lines == 2 ? hint : "duvo-view: no screen to show a window on: ", 0), 0u)
            << errors;
    }
}
