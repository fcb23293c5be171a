// The rectangle tracker's modal drag through injected input: the handle under
// the press, the travel from the anchor, AdjustRect at every step, the
// inverted outline drawn and erased, the release that ends it, and every way
// it is cancelled; and the tracker's pointer shapes.
#include <gtest/gtest.h>

#include <functional>

#include "input/HandProbe.h"
#include "input/TrackerWindow.h"
#include "platform/gdi/Surface.h"
#include "platform/window/Cursor.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"

using duvo::window::InputInjector;
using duvo::window::test::Desk;
using duvo::window::test::PatternAt;
using duvo::window::test::TrackerWindow;
using Lines = std::vector<std::string>;
using Button = InputInjector::Button;

namespace {

// Records every AdjustRect and outline it is given; snaps AdjustRect's left
// edge down to a multiple of snap when snap is set.
class RecordingTracker : public CRectTracker {
public:
    using CRectTracker::CRectTracker;

    // The rectangle is recorded before snapping, so adjusted holds what the tracker proposed and
    // not what this override made of it.
    void AdjustRect(int handle, RECT* rect) override {
        adjusted.push_back({handle, CRect(*rect)});
        if (snap > 0) {
            const LONG width = rect->right - rect->left;
            // The remainder is taken twice because % keeps the sign of a negative left. With snap
            // 10, left 43 gives 3 and becomes 40; left -7 gives -7, then 3, and becomes -10.
            rect->left -= ((rect->left % snap) + snap) % snap;
            // A moved body keeps its width: 43 to 103 becomes 40 to 100. For a handle the right
            // edge stays put, so snapping changes the width.
            if (handle == hitMiddle) rect->right = rect->left + width;
        }
    }
    // The base draws first, so the count taken afterwards includes this call's inversion: an
    // outline adds to it, and the erasing call brings it back to 0.
    void DrawTrackerRect(const RECT* rect, CDC* pDC) override {
        CRectTracker::DrawTrackerRect(rect, pDC);
        outlines.push_back(CRect(*rect));
        if (surface) changedAfterDraw.push_back(Changed());
    }
    void OnChangedRect(const CRect& old) override { changedFrom.push_back(old); }

    // Pixels of the form that differ from the painted pattern (the window's
    // area starts at origin).
    int Changed() const {
        int n = 0;
        for (int y = 0; y < surface->height(); ++y)
            for (int x = 0; x < surface->width(); ++x)
                n += surface->GetColor(x, y) != PatternAt(x - origin.x, y - origin.y) ? 1 : 0;
        return n;
    }

    struct Adjusted {
        int handle;
        CRect rect;
        // Lets EXPECT_EQ compare whole vectors of steps.
        bool operator==(const Adjusted&) const = default;
    };
    std::vector<Adjusted> adjusted;
    std::vector<CRect> outlines;
    std::vector<CRect> changedFrom;
    std::vector<int> changedAfterDraw;
    int snap = 0;
    // Not owned. While it is null, outlines are recorded but no pixels are counted.
    const duvo::gdi::Surface* surface = nullptr;
    CPoint origin;
};

// The tracker's window fills the form: the window's coordinates are the
// form's.
struct TrackDesk {
    explicit TrackDesk(CRect rect = CRect(40, 30, 100, 70))
        : tracker(&rect, CRectTracker::solidLine | CRectTracker::resizeInside), window(tracker, log) {
        EXPECT_TRUE(window.CreateChild(&desk.form, CRect(0, 0, 100, 80)));
        desk.system.RunUntilIdle();
        // Set only after the window has been created and its messages run, since Changed compares
        // the form with the pattern that painting leaves there.
        tracker.surface = &desk.form.GetSurface();
    }
    // Declaration order is construction order: window keeps references to log and tracker, and
    // hands is built from desk.display and window, so each must come after what it uses.
    Desk desk;
    Lines log;
    RecordingTracker tracker;
    TrackerWindow window;
    InputInjector hands{desk.display, window};
};

}  // namespace

// Each expected rectangle is the start with the travel added to the edges the handle owns.
// Pressing at (98, 50) and going to (110, 70) travels (12, 20); only the right edge takes its
// part, 100 + 12 = 112. Going to (0, 50) travels -98: the edge stops at left, 40, or with
// inversion goes on to 2, and the rectangle stays with right below left.
TEST(RectTrackerTrack, TheHandleUnderThePressOwnsTheEdgesThatFollowThePointer) {
    struct Row {
        const char* note;
        CPoint press, to;
        bool allowInvert;
        CRect expected;
    };
    // The tracker's rectangle is (40, 30, 100, 70); its outline (39, 29, 101,
    // 71) holds 6-pixel handles.
    const Row rows[] = {
        {"the body: moved, size kept", {70, 50}, {90, 60}, false, {60, 40, 120, 80}},
        {"the body, dragged up and left", {70, 50}, {20, 10}, false, {-10, -10, 50, 30}},
        {"the right edge handle: only the right edge", {98, 50}, {110, 70}, false, {40, 30, 112, 70}},
        {"the left edge handle", {42, 50}, {30, 55}, false, {28, 30, 100, 70}},
        {"the top edge handle", {70, 31}, {80, 20}, false, {40, 19, 100, 70}},
        {"the bottom edge handle", {70, 69}, {80, 75}, false, {40, 30, 100, 76}},
        {"the top-left corner", {41, 31}, {46, 38}, false, {45, 37, 100, 70}},
        {"the top-right corner", {98, 31}, {90, 35}, false, {40, 34, 92, 70}},
        {"the bottom-right corner", {98, 68}, {88, 63}, false, {40, 30, 90, 65}},
        {"the bottom-left corner", {41, 68}, {51, 78}, false, {50, 30, 100, 80}},
        {"the outline's own pixel is the body", {39, 40}, {49, 40}, false, {50, 30, 110, 70}},

        {"past the facing edge: stops there", {98, 50}, {0, 50}, false, {40, 30, 40, 70}},
        {"past it with inversion allowed", {98, 50}, {0, 50}, true, {40, 30, 2, 70}},
        {"the left edge past the right", {42, 50}, {120, 50}, false, {100, 30, 100, 70}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        TrackDesk d;
        d.window.allowInvert = row.allowInvert;
        d.hands.Press(Button::Left, row.press);
        // TrackerWindow calls Track from OnMouseMove, not from the press. Moving to the press
        // point itself makes the anchor equal to the press, so the travel is exactly to - press.
        d.hands.Move(row.press);  // the move that starts the drag
        // A step halfway, so that a drag adding each travel to the last result, instead of to the
        // start, would end in the wrong place.
        d.hands.Move(CPoint((row.press.x + row.to.x) / 2, (row.press.y + row.to.y) / 2));
        d.hands.Move(row.to);
        d.hands.Release(Button::Left, row.to);
        d.desk.system.RunUntilIdle();
        // Exactly one entry: Track ran once and reported a change. A move handled by the window
        // after the drag could have started a second one.
        ASSERT_EQ(d.window.results, (std::vector<BOOL>{TRUE}));
        EXPECT_EQ(d.tracker.m_rect, row.expected);
        EXPECT_EQ(d.log, (Lines{"LDown " + std::to_string(row.press.x) + "," + std::to_string(row.press.y)}))
            << "the release ends the drag and never reaches the window";
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

// With snap 10 the first step travels (3, 1): AdjustRect is given left 43 and makes it 40, so the
// tracker holds (40, 31, 100, 71). The next step still starts from 40 + 6 = 46, measured from the
// anchor at (70, 50).
TEST(RectTrackerTrack, EveryStepStartsFromTheAnchorAndCallsAdjustRect) {
    TrackDesk d;
    d.tracker.snap = 10;
    d.hands.Press(Button::Left, {70, 50});
    d.hands.Move({70, 50});
    d.hands.Move({73, 51});
    d.hands.Move({76, 52});
    d.hands.Move({79, 53});
    // The release is at a point no move reached, and it counts as a last step: travel (14, 3)
    // gives the fourth entry, with left 54.
    d.hands.Release(Button::Left, {84, 53});
    d.desk.system.RunUntilIdle();
    using A = RecordingTracker::Adjusted;
    const int body = CRectTracker::hitMiddle;
    // The move that starts the drag is no step. Each rectangle given to
    // AdjustRect is the start moved by the whole travel; the snapped ones
    // before it never add up.
    EXPECT_EQ(d.tracker.adjusted, (std::vector<A>{
                                      {body, {43, 31, 103, 71}},
                                      {body, {46, 32, 106, 72}},
                                      {body, {49, 33, 109, 73}},
                                      {body, {54, 33, 114, 73}},
                                  }));
    // Left 54 snaps down to 50, and the width of 60 is kept, so right is 110.
    EXPECT_EQ(d.tracker.m_rect, CRect(50, 33, 110, 73));
    EXPECT_EQ(
        d.tracker.changedFrom,
        (std::vector<CRect>{{40, 30, 100, 70}, {40, 31, 100, 71}, {40, 32, 100, 72}, {40, 33, 100, 73}}))
        << "OnChangedRect after each change, with the rectangle before it";
}

TEST(RectTrackerTrack, TheOutlineIsInvertedWhileDraggingAndErasedAtTheEnd) {
    TrackDesk d;
    // Small enough for both outlines to stay wholly inside the 100 x 80 window: the second reaches
    // from (49, 39) to (71, 61). A clipped outline would change fewer than 84 pixels.
    d.tracker.m_rect = CRect(20, 20, 40, 40);
    // Held by value, to keep the pixels from before the drag; after, further down, is a reference
    // to the live surface.
    const duvo::gdi::Surface before = d.desk.form.GetSurface();
    d.hands.Press(Button::Left, {30, 30});
    d.hands.Move({30, 30});
    d.hands.Move({35, 33});
    d.hands.Move({35, 33});  // the same place: nothing drawn again
    d.hands.Move({60, 50});
    d.hands.Release(Button::Left, {60, 50});
    d.desk.system.RunUntilIdle();
    // Drawn at the first step, erased and drawn again at each change, erased
    // at the end.
    EXPECT_EQ(d.tracker.outlines,
              (std::vector<CRect>{{25, 23, 45, 43}, {25, 23, 45, 43}, {50, 40, 70, 60}, {50, 40, 70, 60}}));
    // The outline of a 20 x 20 rectangle: the 84 edge pixels of the 22 x 22
    // square around it, inverted once.
    EXPECT_EQ(d.tracker.changedAfterDraw, (std::vector<int>{84, 0, 84, 0}));
    const duvo::gdi::Surface& after = d.desk.form.GetSurface();
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) differing += after.GetColor(x, y) != before.GetColor(x, y);
    EXPECT_EQ(differing, 0) << "the window ends as it started";
}

// Each row ends the same drag in another way. Track must return FALSE, put the start rectangle
// back, erase the outline and let go of the capture; after lists only the input that came once the
// drag was over.
TEST(RectTrackerTrack, EscapeARightPressOrTheEndOfTheInputCancelIt) {
    struct Row {
        const char* note;
        std::function<void(InputInjector&)> end;
        Lines after;  // what reached the window after the drag
    };
    const Row rows[] = {
        {"Escape",
         [](InputInjector& h) {
             h.KeyPress(VK_ESCAPE);
             // The drag is already over, so this release is ordinary input and the window logs it.
             h.Release(Button::Left, {90, 60});
         },
         {"LUp 90,60"}},
        {"a right press",
         [](InputInjector& h) {
             // The right press is used up by the drag: TrackerWindow would log it as "RDown", and
             // the expected lines have none.
             h.Press(Button::Right, {90, 60});
             h.Release(Button::Left, {90, 60});
         },
         {"LUp 90,60"}},
        {"the script ends before the release", [](InputInjector&) {}, {}},
        {"other keys are the drag's, then Escape",
         [](InputInjector& h) {
             // Delete neither ends the drag nor reaches the window, which would log a "KeyDown"
             // line for it.
             h.KeyPress(VK_DELETE);
             h.KeyPress(VK_ESCAPE);
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        TrackDesk d;
        // With the focus on the window, a key that the drag let through would show up in its log.
        d.window.SetFocus();
        d.hands.Press(Button::Left, {70, 50});
        d.hands.Move({70, 50});
        d.hands.Move({90, 60});
        row.end(d.hands);
        d.desk.system.RunUntilIdle();
        EXPECT_EQ(d.window.results, (std::vector<BOOL>{FALSE}));
        EXPECT_EQ(d.tracker.m_rect, CRect(40, 30, 100, 70)) << "the start rectangle";
        // The body was moved by (20, 10), so the rectangle replaced by the restore is (60, 40,
        // 120, 80); a cancel also goes through OnChangedRect.
        EXPECT_EQ(d.tracker.changedFrom.back(), CRect(60, 40, 120, 80)) << "told of the restore";
        Lines expected{"LDown 70,50"};
        expected.insert(expected.end(), row.after.begin(), row.after.end());
        EXPECT_EQ(d.log, expected);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_EQ(d.tracker.changedAfterDraw.back(), 0) << "the outline was erased";
    }
}

// Track is called directly with no input queued, so each call has to return at once. The three
// cases are a CWnd that was never created, a null pointer, and a point outside the tracker's
// rectangle.
TEST(RectTrackerTrack, APressOffTheTrackerOrAWindowlessTrackDoesNothing) {
    TrackDesk d;
    CWnd none;
    EXPECT_FALSE(d.tracker.Track(&none, CPoint(70, 50)));
    EXPECT_FALSE(d.tracker.Track(nullptr, CPoint(70, 50)));
    EXPECT_FALSE(d.tracker.Track(&d.window, CPoint(5, 5)));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(d.tracker.adjusted.empty());
}

TEST(RectTrackerTrack, ACaptureTakenMidDragCancelsIt) {
    TrackDesk d;
    Lines thiefLog;
    duvo::window::test::HandProbe thief("thief", thiefLog);
    // Created without WS_VISIBLE, since it only has to hold the capture. At the form's origin its
    // coordinates equal the tracker window's, so the release reads 90,60 in both.
    ASSERT_TRUE(thief.CreateChild(&d.desk.form, CRect(0, 0, 1, 1), WS_CHILD));
    // The capture is taken from a timer because the test's own code gets no turn during the modal
    // drag; timer messages must therefore still be dispatched inside it.
    d.window.onTimer = [&] { thief.SetCapture(); };
    d.window.SetTimer(1, 10);
    d.hands.Press(Button::Left, {70, 50});
    d.hands.Move({70, 50});
    d.hands.Move({90, 60});
    // Longer than the 10 of the timer, so the timer fires between the last move and the release.
    d.hands.Wait(50);
    d.hands.Release(Button::Left, {90, 60});
    d.desk.system.RunUntilIdle();
    EXPECT_EQ(d.window.results, (std::vector<BOOL>{FALSE}));
    EXPECT_EQ(d.tracker.m_rect, CRect(40, 30, 100, 70));
    EXPECT_EQ(thiefLog, (Lines{"thief LUp 0 90,60"})) << "the release goes to the window holding the capture";
    EXPECT_EQ(CWnd::GetCapture(), &thief);
    // The capture outlives the drag here, so the test gives it up before thief is destroyed and
    // other tests ask GetCapture.
    ReleaseCapture();
}

TEST(RectTrackerTrack, AWindowDestroyedMidDragEndsItSoundly) {
    TrackDesk d;
    // Only the window goes: the C++ object lives on in TrackDesk, so OnMouseMove, still waiting
    // for Track to return, can store the result in it.
    d.window.onTimer = [&] { d.window.DestroyWindow(); };
    d.window.SetTimer(1, 10);
    d.hands.Press(Button::Left, {70, 50});
    d.hands.Move({70, 50});
    d.hands.Move({90, 60});
    d.hands.Wait(50);
    // Input after the destruction must not move the rectangle any more; m_rect is expected back at
    // its start.
    d.hands.Move({95, 60});
    d.hands.Release(Button::Left, {95, 60});
    d.desk.system.RunUntilIdle();
    EXPECT_EQ(d.window.results, (std::vector<BOOL>{FALSE}));
    EXPECT_EQ(d.tracker.m_rect, CRect(40, 30, 100, 70));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST(RectTrackerSetCursor, ShowsTheMoveArrowOverTheBodyAndSizeArrowsOverHandles) {
    struct Row {
        const char* note;
        UINT style;
        CPoint at;
        UINT hitTest;
        LPCTSTR expected;  // null: FALSE and the shape left alone
    };
    const Row rows[] = {
        {"the body", CRectTracker::solidLine, {70, 50}, HTCLIENT, IDC_SIZEALL},
        {"a handle square without handles is body", CRectTracker::solidLine, {98, 50}, HTCLIENT, IDC_SIZEALL},
        {"the right handle",
         CRectTracker::solidLine | CRectTracker::resizeInside,
         {98, 50},
         HTCLIENT,
         IDC_SIZEWE},
        {"the top handle",
         CRectTracker::solidLine | CRectTracker::resizeInside,
         {70, 31},
         HTCLIENT,
         IDC_SIZENS},
        {"the top-left corner", CRectTracker::resizeInside, {41, 31}, HTCLIENT, IDC_SIZENWSE},
        {"the bottom-left corner", CRectTracker::resizeInside, {41, 68}, HTCLIENT, IDC_SIZENESW},
        {"off the tracker", CRectTracker::solidLine, {10, 10}, HTCLIENT, nullptr},
        {"not the client area", CRectTracker::solidLine, {70, 50}, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        TrackDesk d;
        d.tracker.m_nStyle = row.style;
        // SetCursor is given no point, only a window and a hit code, so the pointer itself has to
        // be brought to the place under test.
        d.hands.Move(row.at);
        d.desk.system.RunUntilIdle();
        // Starting from no shape, a row that expects FALSE can show that the cursor was left
        // alone: GetCursor must still be null.
        SetCursor(nullptr);
        EXPECT_EQ(d.tracker.SetCursor(&d.window, row.hitTest), row.expected ? TRUE : FALSE);
        EXPECT_EQ(GetCursor(), row.expected ? LoadCursor(nullptr, row.expected) : nullptr);
    }
}
