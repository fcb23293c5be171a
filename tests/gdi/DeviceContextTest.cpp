// Device contexts: the defaults of a fresh one, modes, object selection and
// handle states, mapping, saved states, devices (window area, memory, printer, recording),
// Attach / Detach / FromHandle.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/Surface.h"
#include "support/PixelArt.h"

using duvo::gdi::Recorder;
using duvo::gdi::Surface;
using duvo::test::Rows;

namespace {

// The default argument is evaluated on each call, so tests do not share a surface. A test that
// reads pixels passes its own and keeps a pointer to it.
std::unique_ptr<CDC> Small(std::shared_ptr<Surface> s = std::make_shared<Surface>(6, 4)) {
    return CDC::FromSurface(std::move(s));
}

}  // namespace

TEST(CDC, StartsWithBlackTextOnOpaqueWhiteTheSystemFontABlackPenAndAWhiteBrush) {
    // The background is neither black nor white, so the white inside the rectangle must come from
    // the brush, and a pixel left alone is told apart from a filled one.
    auto surface = std::make_shared<Surface>(6, 4, RGB(9, 9, 9));
    auto dc = Small(surface);
    EXPECT_EQ(dc->GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc->GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc->GetBkMode(), OPAQUE);
    EXPECT_EQ(dc->GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc->GetWindowOrg(), CPoint(0, 0));
    EXPECT_EQ(dc->GetCurrentPosition(), CPoint(0, 0));
    TEXTMETRIC tm;
    ASSERT_TRUE(dc->GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent, 13);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    // the pen and the brush, as a rectangle shows them
    dc->Rectangle(0, 0, 4, 3);
    // The right and bottom bounds are exclusive: a rectangle to (4, 3) covers columns 0 to 3 and
    // rows 0 to 2.
    EXPECT_EQ(Rows(*surface, {{RGB(0, 0, 0), '#'}, {RGB(255, 255, 255), '.'}, {RGB(9, 9, 9), ' '}}),
              (std::vector<std::string>{"####  ", "#..#  ", "####  ", "      "}));
}

TEST(CDC, SetBkModeTakesTransparentAndOpaqueOnly) {
    struct Row {
        int mode;
        int result;
        int after;
        const char* note;
    };
    // The rows run in order on one context, and each starts from the mode the row before left. A
    // valid mode returns the previous one; an invalid one returns 0 and changes nothing.
    const Row rows[] = {
        {TRANSPARENT, OPAQUE, TRANSPARENT, "transparent"},
        {OPAQUE, TRANSPARENT, OPAQUE, "back to opaque"},
        {0, 0, OPAQUE, "zero ignored"},
        {3, 0, OPAQUE, "three ignored"},
        {0x67C1FA, 0, OPAQUE, "a colour value ignored"},
        {-1, 0, OPAQUE, "negative ignored"},
        {TRANSPARENT, OPAQUE, TRANSPARENT, "transparent again"},
        {INT_MAX, 0, TRANSPARENT, "ignored keeps transparent"},
    };
    auto dc = Small();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(dc->SetBkMode(row.mode), row.result);
        EXPECT_EQ(dc->GetBkMode(), row.after);
    }
}

TEST(CDC, SelectObjectReturnsWhatWasSelectedBefore) {
    auto dc = Small();
    CPen a(PS_SOLID, 1, RGB(1, 1, 1)), b(PS_DOT, 1, RGB(2, 2, 2));
    CPen* stock = dc->SelectObject(&a);
    ASSERT_NE(stock, nullptr);
    // Looking up the same handle gives the same wrapper object, so the returned pointers can be
    // compared directly.
    EXPECT_EQ(CPen::FromHandle(*stock), stock);  // the stock pen's one wrapper
    EXPECT_EQ(dc->SelectObject(&b), &a);
    EXPECT_EQ(dc->SelectObject(stock), &b);
    CPen blackPen;
    blackPen.CreateStockObject(BLACK_PEN);
    // Handles are compared here, because the local CPen is a different object around the same
    // stock pen.
    EXPECT_EQ(stock->GetSafeHandle(), blackPen.GetSafeHandle());

    CBrush brush(RGB(3, 3, 3));
    CBrush* white = dc->SelectObject(&brush);
    ASSERT_NE(white, nullptr);
    CBrush whiteBrush;
    whiteBrush.CreateStockObject(WHITE_BRUSH);
    EXPECT_EQ(white->GetSafeHandle(), whiteBrush.GetSafeHandle());
    EXPECT_EQ(dc->SelectObject(white), &brush);

    CFont font;
    font.CreateFont(13, 0, 900, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, "Verdana");
    CFont* system = dc->SelectObject(&font);
    ASSERT_NE(system, nullptr);
    LOGFONT lf;
    ASSERT_NE(system->GetLogFont(&lf), 0);
    EXPECT_STREQ(lf.lfFaceName, "System");
    EXPECT_EQ(dc->SelectObject(system), &font);
    // The stock pen was selected again above, so it is the previous pen that this call returns.
    EXPECT_EQ(dc->SelectStockObject(NULL_PEN)->GetSafeHandle(), blackPen.GetSafeHandle());
    // 99 is no stock object, so nothing is selected and null comes back.
    EXPECT_EQ(dc->SelectStockObject(99), nullptr);
}

TEST(CDC, RefusesObjectsWithoutALiveHandle) {
    auto surface = std::make_shared<Surface>(3, 1);
    auto dc = Small(surface);
    CPen never;  // not created
    EXPECT_EQ(dc->SelectObject(&never), nullptr);
    CBrush gone(RGB(0, 0, 0));
    // The raw handle is copied before the deletion, so the value can be tried after its object has
    // gone.
    HGDIOBJ stale = gone.GetSafeHandle();
    gone.DeleteObject();
    EXPECT_EQ(dc->SelectObject(&gone), nullptr);
    EXPECT_EQ(dc->SelectObject(stale), nullptr);
    EXPECT_EQ(CGdiObject::FromHandle(stale), nullptr);
    int local = 0;
    // A non-null value that never came from GDI must be refused as well, which takes a lookup and
    // not just a null check.
    EXPECT_EQ(dc->SelectObject(reinterpret_cast<HGDIOBJ>(&local)), nullptr);
    // A typed variable picks the overload; a bare nullptr would fit several SelectObject
    // overloads.
    CGdiObject* none = nullptr;
    EXPECT_EQ(dc->SelectObject(none), nullptr);
    // After the refusals the context must still draw. On a surface one row high the rectangle is
    // all border, so its middle pixel shows the black pen.
    dc->Rectangle(0, 0, 3, 1);  // still the stock pen and brush
    EXPECT_EQ(surface->GetColor(1, 0), RGB(0, 0, 0));
}

// A pen destroyed while selected (a band's pens end before its surface) keeps
// drawing until it is replaced; the replacement gets the stock default back.
TEST(CDC, AnObjectDeletedWhileSelectedDrawsOnUntilReplaced) {
    auto surface = std::make_shared<Surface>(4, 1);
    auto dc = Small(surface);
    {
        // The pen is destroyed at the end of this block while the context still has it selected.
        auto pen = std::make_unique<CPen>(PS_SOLID, 1, RGB(255, 0, 0));
        dc->SelectObject(pen.get());
    }
    dc->MoveTo(0, 0);
    dc->LineTo(2, 0);
    // LineTo leaves out its end point, so the line to x = 2 colours pixels 0 and 1.
    EXPECT_EQ(surface->GetColor(1, 0), RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* previous = dc->SelectObject(&blue);
    ASSERT_NE(previous, nullptr);
    CPen black;
    black.CreateStockObject(BLACK_PEN);
    // The deleted pen has no wrapper to return any more, so the caller gets the stock black pen
    // and can select it later as usual.
    EXPECT_EQ(previous->GetSafeHandle(), black.GetSafeHandle());
}

TEST(CDC, DeviceCapsTellTheResolutionAndSize) {
    struct Row {
        const char* note;
        std::unique_ptr<CDC> dc;
        int dpi, width, height;
        BOOL printing;
    };
    // A plain array, because each row owns its context through a unique_ptr and could not be
    // copied out of a vector's initializer list.
    Row rows[] = {
        {"window", Small(std::make_shared<Surface>(640, 480)), 96, 640, 480, FALSE},
        {"printer at 600 dpi", CDC::ForPrinter(std::make_shared<Surface>(300, 200), 600), 600, 300, 200,
         TRUE},
        {"printer at 300 dpi", CDC::ForPrinter(std::make_shared<Surface>(30, 20), 300), 300, 30, 20, TRUE},
        {"recording", CDC::ForRecording(std::make_shared<Recorder>(), CSize(800, 600), 120), 120, 800, 600,
         FALSE},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(row.dc->GetDeviceCaps(LOGPIXELSX), row.dpi);
        EXPECT_EQ(row.dc->GetDeviceCaps(LOGPIXELSY), row.dpi);
        EXPECT_EQ(row.dc->GetDeviceCaps(HORZRES), row.width);
        EXPECT_EQ(row.dc->GetDeviceCaps(VERTRES), row.height);
        EXPECT_EQ(row.dc->GetDeviceCaps(BITSPIXEL), 32);
        // An index the context does not know answers 0, not an error code.
        EXPECT_EQ(row.dc->GetDeviceCaps(12345), 0);
        EXPECT_EQ(row.dc->IsPrinting(), row.printing);
        CDC memory;
        // A memory context takes over the resolution of the one it is made for, so text measured
        // off-screen fits the printer, but it does not count as printing itself.
        ASSERT_TRUE(memory.CreateCompatibleDC(row.dc.get()));
        EXPECT_EQ(memory.GetDeviceCaps(LOGPIXELSY), row.dpi);
        EXPECT_FALSE(memory.IsPrinting());
    }
}

TEST(CDC, MapsLogicalToDeviceCoordinatesAndBack) {
    auto dc = Small();
    // The window origin is the logical point shown at device (0, 0), so mapping subtracts it:
    // (101, 52) becomes (1, 2). The way back adds it again.
    dc->SetWindowOrg(100, 50);
    CPoint p(101, 52);
    dc->LPtoDP(&p);
    EXPECT_EQ(p, CPoint(1, 2));
    dc->DPtoLP(&p);
    EXPECT_EQ(p, CPoint(101, 52));
    CRect r(100, 50, 625, 101);
    dc->LPtoDP(&r);
    EXPECT_EQ(r, CRect(0, 0, 525, 51));
    dc->DPtoLP(&r);
    EXPECT_EQ(r, CRect(100, 50, 625, 101));

    // MM_TEXT ignores extents; MM_ANISOTROPIC scales
    EXPECT_EQ(dc->SetWindowExt(10, 10), CSize(1, 1));
    EXPECT_EQ(dc->GetWindowExt(), CSize(1, 1));
    // The mode is changed before the extents are set, because extents set in MM_TEXT are ignored
    // and stay 1 x 1.
    EXPECT_EQ(dc->SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetWindowExt(10, 10);
    // Device units are logical units times viewport extent over window extent: 5 * 20 / 10 = 10
    // across and 5 * 30 / 10 = 15 down. The size of 4 x 4 becomes 8 x 12 in the same way.
    dc->SetViewportExt(20, 30);
    CPoint q(5, 5);
    dc->LPtoDP(&q);
    EXPECT_EQ(q, CPoint(10, 15));
    CSize s(4, 4);
    dc->LPtoDP(&s);
    EXPECT_EQ(s, CSize(8, 12));
    // One zero side refuses the whole pair, so the 5 is not taken either. An extent of zero would
    // leave the mapping back to logical units dividing by zero.
    EXPECT_EQ(dc->SetViewportExt(0, 5), CSize(20, 30));  // a zero extent is refused
    EXPECT_EQ(dc->GetViewportExt(), CSize(20, 30));
    EXPECT_EQ(dc->SetMapMode(3), 0);  // an unknown mode is refused
    EXPECT_EQ(dc->GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(dc->SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    // Returning to MM_TEXT resets the extents, so a scale from the other mode cannot linger.
    EXPECT_EQ(dc->GetViewportExt(), CSize(1, 1));

    // results beyond 32 bits are clamped
    dc->SetWindowOrg(INT_MIN, 0);
    // INT_MAX - INT_MIN is 2^32 - 1, which needs more than 32 bits before it is cut back to
    // INT_MAX.
    CPoint far(INT_MAX, 0);
    dc->LPtoDP(&far);
    EXPECT_EQ(far.x, INT_MAX);
}

TEST(CDC, IntersectClipRectLimitsDrawing) {
    auto surface = std::make_shared<Surface>(6, 3);
    auto dc = Small(surface);
    dc->SetWindowOrg(10, 0);
    // The clip is given in logical coordinates. With the origin at 10, columns 11 to 13 are device
    // columns 1 to 3, and the bottom of 9 is cut to the surface's height of 3.
    EXPECT_EQ(dc->IntersectClipRect(11, 1, 14, 9), 2);
    CRect box;
    EXPECT_EQ(dc->GetClipBox(&box), 2);
    EXPECT_EQ(box, CRect(11, 1, 14, 3));
    dc->FillSolidRect(CRect(0, 0, 100, 100), RGB(0, 0, 0));
    EXPECT_EQ(Rows(*surface), (std::vector<std::string>{"......", ".###..", ".###.."}));
    // Clips only ever narrow. This rectangle does not meet the current one, so nothing is left to
    // draw on.
    EXPECT_EQ(dc->IntersectClipRect(0, 0, 1, 1), 1);
}

TEST(CDC, GetClipBoxTellsWhatDrawingCanReach) {
    struct Row {
        const char* note;
        // Rows hold a factory and not a context, so the table can be const and each device is made
        // inside its own round.
        std::function<std::unique_ptr<CDC>()> make;
        int region;
        CRect box;
    };
    const auto recording = [](CSize size) {
        // The size is captured by value, because the returned function runs long after this call's
        // parameter has gone.
        return [size] { return CDC::ForRecording(std::make_shared<Recorder>(), size); };
    };
    // The box is what remains of the area on the surface, in the area's own coordinates. With its
    // corner at (4, 0) on a 6 x 4 surface, an area of 5 x 5 keeps 2 columns and 4 rows.
    const Row rows[] = {
        {"a whole surface", [] { return Small(); }, SIMPLEREGION, CRect(0, 0, 6, 4)},
        {"a window's area inside a surface",
         [] { return CDC::FromSurface(std::make_shared<Surface>(6, 4), CPoint(2, 1), CRect(0, 0, 3, 2)); },
         SIMPLEREGION, CRect(0, 0, 3, 2)},
        {"an area partly off the surface",
         [] { return CDC::FromSurface(std::make_shared<Surface>(6, 4), CPoint(4, 0), CRect(0, 0, 5, 5)); },
         SIMPLEREGION, CRect(0, 0, 2, 4)},
        {"a window of 0 x 0",
         [] { return CDC::FromSurface(std::make_shared<Surface>(6, 4), CPoint(2, 1), CRect(0, 0, 0, 0)); },
         NULLREGION, CRect()},
        {"a surface without pixels", [] { return Small(std::make_shared<Surface>(0, 0)); }, NULLREGION,
         CRect()},
        {"a printer page", [] { return CDC::ForPrinter(std::make_shared<Surface>(5, 7), 300); }, SIMPLEREGION,
         CRect(0, 0, 5, 7)},
        {"a record-only device: its nominal area", recording(CSize(640, 480)), SIMPLEREGION,
         CRect(0, 0, 640, 480)},
        {"a record-only device of no size", recording(CSize(0, 0)), NULLREGION, CRect()},
        {"a memory context: its bitmap",
         [] {
             auto screen = Small();
             auto memory = std::make_unique<CDC>();
             memory->CreateCompatibleDC(screen.get());
             return memory;
         },
         SIMPLEREGION, CRect(0, 0, 1, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        auto dc = row.make();
        // The box starts with a value that no row expects, so a call that returns the right region
        // but writes no box is caught, also for empty regions.
        CRect box(9, 9, 9, 9);
        EXPECT_EQ(dc->GetClipBox(&box), row.region);
        EXPECT_EQ(box, row.box);
    }
}

TEST(CDC, ARecordOnlyDevicesClipBoxIsCutByItsClipRectangles) {
    auto dc = CDC::ForRecording(std::make_shared<Recorder>(), CSize(640, 480));
    dc->SetWindowOrg(100, 0);
    // The origin makes the device cover logical columns 100 to 740. Cutting that with 0 to 300
    // leaves 100 to 300, and the rows 10 to 1000 end at the device's 480.
    EXPECT_EQ(dc->IntersectClipRect(0, 10, 300, 1000), SIMPLEREGION);
    CRect box;
    EXPECT_EQ(dc->GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(100, 10, 300, 480)) << "logical coordinates";
    EXPECT_EQ(dc->IntersectClipRect(0, 0, 50, 50), NULLREGION);
    EXPECT_EQ(dc->GetClipBox(&box), NULLREGION);
    EXPECT_EQ(box, CRect());
}

TEST(CDC, RestoreDCBringsBackASavedState) {
    auto surface = std::make_shared<Surface>(6, 4);
    auto dc = Small(surface);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    // SaveDC returns the depth of the stack after the push, and that number names the state for
    // RestoreDC. The changes that follow are spread between the saves so that each level differs
    // from the next.
    EXPECT_EQ(dc->SaveDC(), 1);
    dc->SelectObject(&red);
    dc->SetTextColor(RGB(1, 2, 3));
    dc->SetBkMode(TRANSPARENT);
    dc->SetWindowOrg(1, 1);
    dc->MoveTo(2, 2);
    dc->IntersectClipRect(1, 1, 3, 3);
    EXPECT_EQ(dc->SaveDC(), 2);
    dc->SetTextColor(RGB(4, 5, 6));
    EXPECT_EQ(dc->SaveDC(), 3);

    // Restoring level 2 removes levels 2 and 3 and leaves one state, so the calls for 3 and for -2
    // below must fail.
    EXPECT_TRUE(dc->RestoreDC(2)) << "the second state, and those after it forgotten";
    EXPECT_EQ(dc->GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc->GetWindowOrg(), CPoint(1, 1));
    EXPECT_EQ(dc->GetCurrentPosition(), CPoint(2, 2));
    EXPECT_FALSE(dc->RestoreDC(3)) << "forgotten";
    EXPECT_FALSE(dc->RestoreDC(0));
    EXPECT_FALSE(dc->RestoreDC(-2)) << "one state left";

    // Negative numbers count back from the newest state, and -1 now means the first one, with the
    // defaults.
    EXPECT_TRUE(dc->RestoreDC(-1));
    EXPECT_EQ(dc->GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc->GetBkMode(), OPAQUE);
    EXPECT_EQ(dc->GetWindowOrg(), CPoint(0, 0));
    CRect clip;
    dc->GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(0, 0, 6, 4)) << "the whole surface again";
    // The red pen was selected after the first save, so the colour of this border shows whether
    // object selections are restored too.
    dc->Rectangle(0, 0, 4, 3);
    EXPECT_EQ(surface->GetColor(0, 0), RGB(0, 0, 0)) << "the black pen again";
    EXPECT_FALSE(dc->RestoreDC(-1)) << "nothing saved";

    CDC none;
    // Without a context there is nothing to save, and 0 reports it, since real levels start at 1.
    EXPECT_EQ(none.SaveDC(), 0);
    EXPECT_FALSE(none.RestoreDC(-1));
}

TEST(CDC, AttachDetachAndFromHandleShareOneContext) {
    auto surface = std::make_shared<Surface>(3, 1);
    auto owner = CDC::ForPrinter(surface, 600);
    HDC h = owner->GetSafeHdc();
    ASSERT_NE(h, nullptr);

    // a band drawing straight onto a printing target takes its handle
    {
        CDC band;
        ASSERT_TRUE(band.Attach(h));
        EXPECT_TRUE(band.IsPrinting());
        EXPECT_EQ(band.GetDeviceCaps(LOGPIXELSX), 600);
        band.FillSolidRect(CRect(0, 0, 1, 1), RGB(0, 0, 0));
        EXPECT_FALSE(band.Attach(h));  // holds one already
        // The handle is given back before this CDC goes out of scope, so the context lives on for
        // its owner and the checks below.
        EXPECT_EQ(band.Detach(), h);
    }
    CDC* temporary = CDC::FromHandle(h);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(CDC::FromHandle(h), temporary);
    // The colour is black because FillSolidRect leaves its colour behind as the background colour.
    // The fill went through another CDC, so the state belongs to the handle and not to the
    // wrapper.
    EXPECT_EQ(temporary->GetBkColor(), RGB(0, 0, 0));  // the state is the context's
    temporary->FillSolidRect(CRect(2, 0, 3, 1), RGB(0, 0, 0));
    EXPECT_EQ(Rows(*surface), (std::vector<std::string>{"#.#"}));

    // deleting through one holder ends the context for all
    HDC detached = owner->Detach();
    CDC last;
    ASSERT_TRUE(last.Attach(detached));
    EXPECT_TRUE(last.DeleteDC());
    // The variable h still holds the old value, but the context behind it has ended. The lookup
    // gives null, and attaching it again fails.
    EXPECT_EQ(CDC::FromHandle(h), nullptr);
    CDC late;
    EXPECT_FALSE(late.Attach(h));
}

TEST(CDC, AContextWithoutADeviceDrawsNothingAndAnswersZero) {
    CDC none;
    none.FillSolidRect(CRect(0, 0, 10, 10), 0);
    none.MoveTo(1, 1);
    EXPECT_FALSE(none.LineTo(5, 5));
    EXPECT_FALSE(none.TextOut(0, 0, "x", 1));
    EXPECT_EQ(none.GetDeviceCaps(LOGPIXELSX), 0);
    EXPECT_FALSE(none.IsPrinting());
    // The same 0 as for an invalid mode, as there is no previous mode to return.
    EXPECT_EQ(none.SetBkMode(TRANSPARENT), 0);
    EXPECT_EQ(none.GetPixel(0, 0), CLR_INVALID);
    EXPECT_FALSE(none.DeleteDC());

    // a deleted context, still held by a second CDC
    auto dc = Small();
    CDC second;
    // Two CDC objects now hold one handle. When the first deletes the context, the second keeps a
    // dead handle, and its calls must answer as if there were no device.
    second.Attach(dc->GetSafeHdc());
    dc->DeleteDC();
    EXPECT_EQ(second.GetBkColor(), CLR_INVALID);
    second.FillSolidRect(CRect(0, 0, 1, 1), 0);
    EXPECT_EQ(second.GetPixel(0, 0), CLR_INVALID);
}

TEST(CDC, SetPixelAndGetPixelStayInsideTheClip) {
    auto surface = std::make_shared<Surface>(4, 4);
    // The area's corner is at (1, 1) on the surface, so logical (0, 0) is surface pixel (1, 1),
    // and the 2 x 2 area ends before surface column 3.
    auto dc = CDC::FromSurface(surface, CPoint(1, 1), CRect(0, 0, 2, 2));
    // The top byte of the colour is dropped, both in the returned value and in the stored pixel.
    EXPECT_EQ(dc->SetPixel(0, 0, 0xFF123456), COLORREF{0x123456});
    EXPECT_EQ(surface->GetColor(1, 1), COLORREF{0x123456});
    EXPECT_EQ(dc->GetPixel(0, 0), COLORREF{0x123456});
    // Logical (2, 0) is surface pixel (3, 1), which exists but lies outside the area. The write is
    // refused, and the pixel is checked to be white still.
    EXPECT_EQ(dc->SetPixel(2, 0, 0), CLR_INVALID);
    EXPECT_EQ(dc->GetPixel(-1, 0), CLR_INVALID);
    EXPECT_EQ(surface->GetColor(3, 1), RGB(255, 255, 255));
}

TEST(CFont, CreatePointFontCountsTenthsOfAPointAtTheDeviceResolution) {
    struct Row {
        const char* note;
        int dpi;  // 0: no device, the screen
        int points;
        LONG height;
    };
    // The height is points * dpi / 720, since the size is in tenths of a point and an inch has 72
    // points. 90 * 600 / 720 = 75, and 90 * 300 / 720 = 37.5 rounds to 38. The result is negative,
    // which asks for a character height, and the sign of the size given does not matter.
    const Row rows[] = {
        {"9 points on the screen", 0, 90, -12}, {"9 points at 96 dpi", 96, 90, -12},
        {"9 points at 600 dpi", 600, 90, -75},  {"9 points at 300 dpi", 300, 90, -38},
        {"negative size", 0, -90, -12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // The printer is made for the screen row too, at 96 dpi, but that row passes null to the
        // font and does not use it.
        auto printer = CDC::ForPrinter(std::make_shared<Surface>(1, 1), row.dpi ? row.dpi : 96);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(row.points, "Arial", row.dpi ? printer.get() : nullptr));
        LOGFONT lf;
        font.GetLogFont(&lf);
        EXPECT_EQ(lf.lfHeight, row.height);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
    }
}
