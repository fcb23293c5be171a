// Invalidation and paint: the update rectangle, WM_ERASEBKGND before
// WM_PAINT, window contexts clipped to what can show and the window each
// belongs to, and the windows above a drawing painted again after it.
#include <gtest/gtest.h>

#include "platform/gdi/Png.h"
#include "platform/gdi/Recorder.h"
#include "platform/window/WindowFromDC.h"
#include "support/PixelArt.h"
#include "window/Probe.h"

using duvo::test::Legend;
using duvo::test::Picture;
using duvo::test::Rows;
using duvo::window::test::Desk;
using duvo::window::test::Logged;
using duvo::window::test::Probe;
using duvo::window::test::Who;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kGrey = RGB(9, 9, 9);

// Turns a raster into rows of text, one character a pixel. Grey is the background Nest gives its
// form, so a blank is a pixel where the form itself shows.
const Legend kLegend{{kWhite, '.'}, {kRed, 'r'}, {kBlue, 'b'}, {kGreen, 'g'}, {kGrey, ' '}};

// A grey 10 x 6 form with a red window over (2, 1, 8, 5) and, in it, a blue
// child over (4, 2, 6, 3) of the form: (2, 1, 4, 2) of the red window.
struct Nest {
    // Order matters here: the probes keep a reference to the log, so it is declared before them,
    // and they are destroyed before the form that holds their windows.
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form{system, 10, 6, kGrey};
    std::vector<Logged> log;
    Probe red{"red", log};
    Probe blue{"blue", log};

    // The loop runs once so that tests start from a painted raster with nothing waiting. Only the
    // shared log is cleared: each probe's painted and paintErase still hold the entry of this
    // first paint, and tests that count paints must include it.
    Nest() {
        red.paint = kRed;
        blue.paint = kBlue;
        red.CreateChild(&form, CRect(2, 1, 8, 5));
        blue.CreateChild(&red, CRect(2, 1, 4, 2));
        system.RunUntilIdle();
        log.clear();
    }
    // Reads the raster as it stands and paints nothing, so a test must run the loop or PaintNow
    // first if it wants waiting paints to show.
    std::vector<std::string> Pixels() const { return Rows(form.GetSurface(), kLegend); }
};

const std::vector<std::string> kNest = {
    "          ",  //
    "  rrrrrr  ",  //
    "  rrbbrr  ",  //
    "  rrrrrr  ",  //
    "  rrrrrr  ",  //
    "          ",  //
};

}  // namespace

TEST(Paint, TheLoopPaintsTheFormThenEachWindowAboveIt) {
    Nest nest;
    EXPECT_EQ(nest.Pixels(), kNest) << Picture(nest.Pixels());
    // The update rectangle is in the window's own client coordinates: the red window over (2, 1,
    // 8, 5) of the form reports (0, 0, 6, 4).
    EXPECT_EQ(nest.red.painted, std::vector<CRect>{CRect(0, 0, 6, 4)});
    EXPECT_EQ(nest.blue.painted, std::vector<CRect>{CRect(0, 0, 2, 1)});
    EXPECT_FALSE(nest.system.PumpOne()) << "nothing waits any more";
}

TEST(Paint, InvalidatedRectanglesAddUpToOneUpdate) {
    Nest nest;
    // The first two join to (0, 0, 5, 3), the smallest rectangle around both, including pixels
    // neither asked for. If the empty one counted, the bottom edge would move from 3 to 4, the
    // window's height.
    const CRect requests[] = {
        CRect(0, 0, 1, 1), CRect(4, 2, 5, 3), CRect(50, 50, 60, 60),  // outside: nothing
        CRect(3, 3, 3, 9),                                            // empty: nothing
    };
    for (const CRect& r : requests) nest.red.InvalidateRect(&r, FALSE);
    CRect update;
    ASSERT_TRUE(nest.red.GetUpdateRect(&update));
    EXPECT_EQ(update, CRect(0, 0, 5, 3));
    EXPECT_FALSE(nest.red.GetUpdateErase());
    // Paints at once, without the loop, and uses up the update, so the next GetUpdateRect finds
    // nothing.
    nest.red.UpdateWindow();
    EXPECT_EQ(nest.red.painted.back(), CRect(0, 0, 5, 3));
    EXPECT_FALSE(nest.red.GetUpdateRect(&update));
    // One paint comes from Nest's constructor and one from this update: (0, 0, 5, 3) of the red
    // window covers the blue child at (2, 1, 4, 2).
    EXPECT_EQ(nest.blue.painted.size(), 2u) << "the child under the update is painted again after it";
    EXPECT_EQ(Who(nest.log, WM_PAINT), (std::vector<std::string>{"red", "blue"}));
}

TEST(Paint, ValidateRectTakesOutOnlyWhatLeavesARectangle) {
    struct Row {
        const char* note;
        CRect validate;
        CRect after;  // empty: nothing waits
    };
    // An update is kept as a single rectangle, so a part can be taken out only if the rest is
    // still one. Validating (-1, 3, 7, 9) spans the full width and cuts row 3 off (0, 0, 6, 4),
    // leaving (0, 0, 6, 3); taking out the inner (2, 1, 3, 2) would leave a ring, so the update
    // stays whole.
    const Row rows[] = {
        {"all of it", CRect(0, 0, 6, 4), CRect()},
        {"more than all of it", CRect(-5, -5, 50, 50), CRect()},
        {"the top rows", CRect(0, 0, 6, 1), CRect(0, 1, 6, 4)},
        {"the bottom rows", CRect(-1, 3, 7, 9), CRect(0, 0, 6, 3)},
        {"the left columns", CRect(0, 0, 2, 4), CRect(2, 0, 6, 4)},
        {"the right columns", CRect(5, 0, 6, 4), CRect(0, 0, 5, 4)},
        {"a hole: nothing taken", CRect(2, 1, 3, 2), CRect(0, 0, 6, 4)},
        {"outside", CRect(10, 10, 20, 20), CRect(0, 0, 6, 4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A new nest for each row, since validating changes the update that the next row would
        // start from.
        Nest nest;
        nest.red.Invalidate();
        nest.red.ValidateRect(&row.validate);
        CRect update;
        EXPECT_EQ(nest.red.GetUpdateRect(&update), !row.after.IsRectEmpty());
        // Where nothing waits, update must also read as the empty rectangle (0, 0, 0, 0), not only
        // the answer be FALSE.
        EXPECT_EQ(update, row.after);
    }
}

TEST(Paint, EraseComesBeforeThePaintAndItsDefaultFillsTheBackground) {
    struct Row {
        const char* note;
        BOOL invalidateErase;
        // A value here is only the probe's answer: with TRUE it claims to have erased but draws
        // nothing. With none, the probe passes the message on to CWnd::OnEraseBkgnd, which really
        // fills.
        std::optional<BOOL> handler;  // none: the default erase
        bool eraseSent;
        BOOL fErase;  // what the paint is told: the background still needs erasing
    };
    const Row rows[] = {
        {"no erase asked", FALSE, std::nullopt, false, FALSE},
        {"the default erases", TRUE, std::nullopt, true, FALSE},
        {"a handler that erased", TRUE, TRUE, true, FALSE},
        {"a handler that erased nothing", TRUE, FALSE, true, TRUE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Nest nest;
        // Without its own fill the red window's paint draws nothing, so the pixel read at the end
        // shows either the erase or the red left from the first paint.
        nest.red.paint.reset();
        nest.red.erase = row.handler;
        nest.red.InvalidateRect(nullptr, row.invalidateErase);
        nest.form.PaintNow();
        std::vector<UINT> order;
        for (const Logged& l : nest.log)
            if (l.window == "red") order.push_back(l.message);
        // The probe logs a message before handling it, and the erase is sent from within the
        // handling of WM_PAINT, so WM_PAINT stands first in the log although the erasing is done
        // before any painting.
        const std::vector<UINT> expected =
            row.eraseSent ? std::vector<UINT>{WM_PAINT, WM_ERASEBKGND} : std::vector<UINT>{WM_PAINT};
        EXPECT_EQ(order, expected) << "WM_ERASEBKGND is sent while the paint begins";
        EXPECT_EQ(nest.red.paintErase.back(), row.fErase);
        // White appears only if an erase was asked for and the default did it. (2, 1) on the form
        // is the red window's top left pixel.
        const bool erasedWhite = !row.handler && row.invalidateErase;
        EXPECT_EQ(nest.form.GetSurface().GetColor(2, 1), erasedWhite ? kWhite : kRed);
    }
}

TEST(Paint, AWindowContextDrawsOnlyWhereTheWindowShows) {
    Nest nest;
    // The blue child reaching out of the red window: its context stops at
    // the red window's edge.
    nest.blue.SetWindowPos(nullptr, 4, 2, 10, 10, SWP_NOZORDER);
    // The blue window now starts at (6, 3) on the form and is 10 x 10, but the red one ends at (8,
    // 5), so only 2 x 2 pixels of it can show.
    nest.system.RunUntilIdle();
    CDC* pDC = nest.blue.GetDC();
    ASSERT_NE(pDC, nullptr);
    // The rectangle reaches past the window on all sides, so the clipping alone decides which
    // pixels turn green.
    pDC->FillSolidRect(CRect(-5, -5, 50, 50), kGreen);
    EXPECT_EQ(nest.blue.ReleaseDC(pDC), 1);
    const std::vector<std::string> expected = {
        "          ",  //
        "  rrrrrr  ",  //
        "  rrrrrr  ",  //
        "  rrrrgg  ",  //
        "  rrrrgg  ",  //
        "          ",  //
    };
    EXPECT_EQ(nest.Pixels(), expected) << Picture(nest.Pixels());
    EXPECT_EQ(nest.blue.ReleaseDC(pDC), 0) << "released already";

    nest.blue.ShowWindow(SW_HIDE);
    // The queue is not run after hiding, so the green pixels are still on the raster, and one
    // white pixel would show that the hidden window's context had drawn.
    pDC = nest.blue.GetDC();
    pDC->FillSolidRect(CRect(-5, -5, 50, 50), kWhite);
    nest.blue.ReleaseDC(pDC);
    EXPECT_EQ(nest.Pixels(), expected) << "a hidden window's context draws nothing";
}

TEST(Paint, WindowFromDCNamesTheWindowOfAContextWhileItIsHandedOut) {
    Nest nest;
    // This context stays out while the red window's paint begins and ends, so the test also shows
    // that two contexts handed out at once each name their own window.
    CDC* pDC = nest.blue.GetDC();
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(WindowFromDC(pDC->GetSafeHdc()), nest.blue.GetSafeHwnd());
    nest.red.InvalidateRect(nullptr);
    PAINTSTRUCT ps;
    CDC* paint = nest.red.BeginPaint(&ps);
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(WindowFromDC(paint->GetSafeHdc()), nest.red.GetSafeHwnd()) << "a paint's context";
    // The handle is taken before EndPaint because the lookup after it needs the old value, and the
    // context should no longer be used by then. The same goes for the released handle below.
    const HDC painted = paint->GetSafeHdc();
    nest.red.EndPaint(&ps);
    EXPECT_EQ(WindowFromDC(painted), nullptr) << "given back";
    const HDC released = pDC->GetSafeHdc();
    nest.blue.ReleaseDC(pDC);
    EXPECT_EQ(WindowFromDC(released), nullptr);

    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    EXPECT_EQ(WindowFromDC(memory.GetSafeHdc()), nullptr) << "a memory context is no window's";
    EXPECT_EQ(WindowFromDC(nullptr), nullptr);
}

TEST(Paint, DrawingOverAChildIsUndoneByPaintingTheChildAgain) {
    Nest nest;
    CDC* pDC = nest.red.GetDC();
    // A window's context is not cut out around its children, so this green covers the blue pixels
    // too and the child has to be painted again.
    pDC->FillSolidRect(CRect(0, 0, 6, 4), kGreen);
    nest.red.ReleaseDC(pDC);
    CRect update;
    ASSERT_TRUE(nest.blue.GetUpdateRect(&update)) << "the child under the drawing waits for a paint";
    EXPECT_EQ(update, CRect(0, 0, 2, 1));
    nest.form.PaintNow();
    // Only the blue child waited for a paint. The red window was not invalidated, so the green
    // drawn over it stays; had it been painted again, the green would be gone.
    const std::vector<std::string> expected = {
        "          ",  //
        "  gggggg  ",  //
        "  ggbbgg  ",  //
        "  gggggg  ",  //
        "  gggggg  ",  //
        "          ",  //
    };
    EXPECT_EQ(nest.Pixels(), expected) << Picture(nest.Pixels());
}

TEST(Paint, MovingOrHidingAWindowRepaintsWhatItUncovers) {
    struct Row {
        const char* note;
        std::function<void(Probe&)> change;
        std::vector<std::string> pixels;
    };
    // Positions are in the red window, whose corner is at (2, 1) on the form: (0, 3) lands at
    // column 2 of row 4. At (5, 3) the two-pixel child starts at column 7 and the red window ends
    // at 8, so a single 'b' shows.
    const Row rows[] = {
        {"moved",
         [](Probe& w) { w.SetWindowPos(nullptr, 0, 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
         {"          ", "  rrrrrr  ", "  rrrrrr  ", "  rrrrrr  ", "  bbrrrr  ", "          "}},
        {"hidden",
         [](Probe& w) { w.ShowWindow(SW_HIDE); },
         {"          ", "  rrrrrr  ", "  rrrrrr  ", "  rrrrrr  ", "  rrrrrr  ", "          "}},
        {"destroyed",
         [](Probe& w) { w.DestroyWindow(); },
         {"          ", "  rrrrrr  ", "  rrrrrr  ", "  rrrrrr  ", "  rrrrrr  ", "          "}},
        {"moved partly out of its parent",
         [](Probe& w) { w.SetWindowPos(nullptr, 5, 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
         {"          ", "  rrrrrr  ", "  rrrrrr  ", "  rrrrrr  ", "  rrrrrb  ", "          "}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Nest nest;
        // The change is made to the blue child alone; the red pixels expected in its old place
        // come from the red window painting what was uncovered.
        row.change(nest.blue);
        nest.system.RunUntilIdle();
        EXPECT_EQ(nest.Pixels(), row.pixels) << Picture(nest.Pixels());
    }
}

TEST(Paint, AHiddenWindowWaitsForNothingAndIsPaintedWholeWhenShown) {
    Nest nest;
    nest.blue.ShowWindow(SW_HIDE);
    nest.system.RunUntilIdle();
    const CRect corner(0, 0, 1, 1);
    // The request is for one pixel of a 2 x 1 window, so the full (0, 0, 2, 1) found after showing
    // cannot be left over from it.
    nest.blue.InvalidateRect(&corner, FALSE);
    CRect update;
    EXPECT_FALSE(nest.blue.GetUpdateRect(&update));
    nest.blue.ShowWindow(SW_SHOW);
    EXPECT_TRUE(nest.blue.GetUpdateRect(&update));
    EXPECT_EQ(update, CRect(0, 0, 2, 1));
}

TEST(Paint, AWindowThatIgnoresThePaintIsNotAskedAgain) {
    class Lazy : public CWnd {
    public:
        int paints = 0;

    protected:
        // Returning without BeginPaint or the default handling leaves the update unvalidated by
        // the window, so it is up to the system to drop it.
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_PAINT) {
                ++paints;
                return 0;  // neither BeginPaint nor the default
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    Desk desk;
    Lazy lazy;
    ASSERT_TRUE(lazy.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &desk.form, 0));
    // If the update kept waiting, WM_PAINT would be sent again and again and this call would not
    // come back.
    desk.system.RunUntilIdle();
    EXPECT_EQ(lazy.paints, 1);
    CRect update;
    EXPECT_FALSE(lazy.GetUpdateRect(&update));
}

TEST(Paint, AHandlerThatDestroysItsWindowEndsThePaintSoundly) {
    Nest nest;
    // The probe calls this before handling the message, so the blue window is destroyed along with
    // its parent in the middle of its own WM_PAINT, and the handling then goes on with the window
    // gone. The probe objects themselves live on in the nest.
    nest.blue.onMessage = [&](UINT message) {
        if (message == WM_PAINT) nest.red.DestroyWindow();
    };
    // Invalidating the red window is enough to set off the handler, as the blue child above it is
    // painted after it.
    nest.red.Invalidate();
    nest.system.RunUntilIdle();
    EXPECT_EQ(nest.blue.GetSafeHwnd(), nullptr);
    EXPECT_EQ(nest.red.GetSafeHwnd(), nullptr);
    EXPECT_EQ(nest.Pixels()[1], "          ") << "the form painted where the windows were";
}

TEST(Paint, RecordersTakeTheDrawingOfOneWindowOrOfTheWholeForm) {
    Nest nest;
    auto one = std::make_shared<duvo::gdi::Recorder>();
    auto all = std::make_shared<duvo::gdi::Recorder>();
    // The blue window has a recorder of its own, which takes precedence over the one for the whole
    // form, so its calls are not written twice.
    nest.blue.SetRecorder(one);
    nest.form.RecordEveryWindow(all);
    // FALSE asks for no erase of the red window, so its record has no FillRect; the blue one,
    // painted again because it lies above, is erased in white first. Both records use client
    // coordinates.
    nest.red.Invalidate(FALSE);
    nest.form.PaintNow();
    EXPECT_EQ(one->dump(), "FillRect 0,0,2,1 brush=#FFFFFF\nFillSolidRect 0,0,2,1 color=#0000FF\n")
        << "the window above the drawing is erased and painted again";
    EXPECT_EQ(all->dump(), "FillSolidRect 0,0,6,4 color=#FF0000\n") << "the blue window records on its own";
}

TEST(Form, WritesItsRasterAsAPngAndKeepsItsPixelsWhenResized) {
    Nest nest;
    const std::string path = duvo::test::OutputDir() + "window-nest.png";
    ASSERT_TRUE(nest.form.WritePng(path));
    std::optional<duvo::gdi::Surface> back = duvo::gdi::ReadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(Rows(*back, kLegend), kNest);

    // Two columns wider and three rows lower, so the resize tests growing and cutting at once; the
    // common part is 10 x 3.
    nest.form.SetWindowPos(nullptr, 0, 0, 12, 3, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(nest.form.GetSurface().width(), 12);
    const std::vector<std::string> kept = {"            ", "  rrrrrr    ", "  rrbbrr    "};
    // Compared before the loop runs, so these are pixels carried over by the resize and not
    // painted again.
    EXPECT_EQ(nest.Pixels(), kept) << "the common part kept, the new part in the background colour";
    EXPECT_TRUE(nest.system.PumpOne()) << "and the form waits for a paint";
}
