// The control's window: its creation on a form with its child windows, its
// repaint requests, its paints through OnDraw and its device contexts.
#include <gtest/gtest.h>

#include "platform/control/COleControl.h"
#include "platform/gdi/CDC.h"
#include "support/Planning.h"

using duvo::test::Planning;

namespace {

// A control that keeps the arguments of its paints and fills its bounds.
class Toile : public COleControl {
public:
    // The rectangles are copied, because the references given to OnDraw may not outlive the call.
    struct Draw {
        CRect bounds;
        CRect invalid;
    };
    std::vector<Draw> draws;

    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) override {
        draws.push_back({rcBounds, rcInvalid});
        // Fills the whole bounds, not just the invalid part, so the form's pixels show where the
        // control's origin lies.
        pdc->FillSolidRect(&rcBounds, RGB(0, 0, 255));
    }
};

// The order of the members matters: the system needs the display and the form needs the system.
// Destruction runs backwards, so the control goes before the form that hosts it.
struct Scene {
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form{system, 60, 40};
    Toile toile;
};

}  // namespace

// Follows one control from a request made before it has a window, through its first whole paint
// and a partial one, to a request taken back before it is painted.
TEST(COleControl, TheContainerGivesItAWindowWhosePaintsRunOnDraw) {
    Scene s;
    s.toile.InvalidateControl();
    ASSERT_TRUE(s.toile.GetPendingInvalidation()) << "asked before the window";
    ASSERT_TRUE(s.toile.CreateControlWindow(&s.form, CRect(10, 5, 40, 25)));
    // A control has one window: the second creation is refused and, as the size read next shows,
    // leaves the first at 30 by 20.
    EXPECT_FALSE(s.toile.CreateControlWindow(&s.form, CRect(0, 0, 5, 5)));
    int cx = 0, cy = 0;
    s.toile.GetControlSize(&cx, &cy);
    EXPECT_EQ(CSize(cx, cy), CSize(30, 20));
    std::optional<COleControl::Invalidation> pending = s.toile.GetPendingInvalidation();
    ASSERT_TRUE(pending) << "the new window waits to be painted whole";
    EXPECT_TRUE(pending->wholeControl);
    EXPECT_TRUE(pending->erase);

    // Requests only wait until the system is idle; this runs the paint, after which no request is
    // pending.
    s.system.RunUntilIdle();
    ASSERT_EQ(s.toile.draws.size(), 1u);
    EXPECT_EQ(s.toile.draws[0].bounds, CRect(0, 0, 30, 20));
    EXPECT_EQ(s.toile.draws[0].invalid, CRect(0, 0, 30, 20));
    // Pixel (10, 5) of the form is the control's own (0, 0); its neighbour at x = 9 must keep the
    // form's white.
    EXPECT_EQ(s.form.GetSurface().GetColor(10, 5), RGB(0, 0, 255))
        << "drawn at the window's place on the form";
    EXPECT_EQ(s.form.GetSurface().GetColor(9, 5), RGB(255, 255, 255));
    EXPECT_FALSE(s.toile.GetPendingInvalidation());

    // In the control's coordinates, not the form's, and handed to OnDraw unchanged.
    const CRect part(3, 4, 8, 9);
    s.toile.InvalidateControl(&part, FALSE);
    pending = s.toile.GetPendingInvalidation();
    ASSERT_TRUE(pending);
    EXPECT_FALSE(pending->wholeControl);
    EXPECT_EQ(pending->rect, part);
    EXPECT_FALSE(pending->erase);
    s.system.RunUntilIdle();
    ASSERT_EQ(s.toile.draws.size(), 2u);
    EXPECT_EQ(s.toile.draws[1].bounds, CRect(0, 0, 30, 20)) << "the bounds are always the whole control";
    EXPECT_EQ(s.toile.draws[1].invalid, part);

    s.toile.InvalidateControl();
    // Taking the request also removes it, so the idle run that follows has nothing to paint and
    // the count stays at two.
    EXPECT_TRUE(s.toile.TakePendingInvalidation());
    s.system.RunUntilIdle();
    EXPECT_EQ(s.toile.draws.size(), 2u) << "a request taken is not painted";
}

TEST(COleControl, TheExtentAndTheWindowSizeFollowEachOther) {
    Scene s;
    ASSERT_TRUE(s.toile.CreateControlWindow(&s.form, CRect(0, 0, 30, 20)));
    s.toile.SetControlSize(12, 7);
    CRect client;
    s.toile.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 12, 7));
    // A size message packs width and height into 16 bits each, where 70000 would arrive as 4464.
    // The extent therefore has to come from the window's real size.
    s.toile.SetWindowPos(nullptr, 0, 0, 70000, 9, SWP_NOMOVE | SWP_NOZORDER);
    int cx = 0, cy = 0;
    s.toile.GetControlSize(&cx, &cy);
    EXPECT_EQ(CSize(cx, cy), CSize(70000, 9)) << "wider than a size message carries";
}

TEST(COleControl, GetDCDrawsOnTheControlsWindowClippedToTheRectangleAsked) {
    struct Row {
        const char* note;
        const CRect* rect;
        CRect covered;  // what a fill of everything covers, in form coordinates
    };
    // Given in the control's coordinates. With the control at (10, 5), the part (2, 3, 6, 5) lands
    // on (12, 8, 16, 10) of the form, 4 by 2 pixels.
    const CRect part(2, 3, 6, 5);
    const Row rows[] = {
        {"the whole window", nullptr, CRect(10, 5, 40, 25)},
        {"a part", &part, CRect(12, 8, 16, 10)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Scene s;
        ASSERT_TRUE(s.toile.CreateControlWindow(&s.form, CRect(10, 5, 40, 25)));
        // Runs the waiting first paint, so the blue fill is already down before red is drawn over
        // it.
        s.form.PaintNow();
        CDC* pDC = s.toile.GetDC(row.rect, OLEDC_PAINTBKGND);
        ASSERT_NE(pDC, nullptr);
        // Reaches past every edge of the 60 by 40 form, so only the clipping of the context limits
        // what turns red.
        pDC->FillSolidRect(CRect(-100, -100, 100, 100), RGB(255, 0, 0));
        EXPECT_EQ(s.toile.ReleaseDC(pDC), 1);
        const duvo::gdi::Surface& surface = s.form.GetSurface();
        int red = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) {
                const bool isRed = surface.GetColor(x, y) == RGB(255, 0, 0);
                red += isRed;
                if (isRed) {
                    EXPECT_TRUE(row.covered.PtInRect(CPoint(x, y))) << x << "," << y;
                }
            }
        // Each red pixel was found inside the expected rectangle; as their number equals its area,
        // they fill it exactly.
        EXPECT_EQ(red, row.covered.Width() * row.covered.Height());
    }
    // A control that was never given a window has nothing to draw on, so it returns null instead
    // of a context.
    COleControl windowless;
    EXPECT_EQ(windowless.GetDC(), nullptr);
}

TEST(CDUVOCtrl, ItsWindowComesWithAHiddenScrollBarAndATooltipControl) {
    Planning p(CSize(600, 400));
    CScrollBar& bar = p.ctrl.m_scrollBar;
    ASSERT_NE(bar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(bar.GetParent(), &p.ctrl);
    EXPECT_EQ(bar.GetDlgCtrlID(), 100);
    EXPECT_TRUE(bar.IsVertical());
    EXPECT_FALSE(bar.IsWindowVisible());
    // The bar is 17 wide, so its left edge is at 100 - 17 = 83. It keeps this starting place while
    // hidden, although the control is 600 by 400.
    EXPECT_EQ(p.ScrollBarRect(), CRect(83, 0, 100, 100)) << "the right of (0, 0, 100, 100)";
    EXPECT_EQ(bar.GetScrollPos(), 0);

    CToolTipCtrl& tips = p.ctrl.m_infoBulle;
    ASSERT_NE(tips.GetSafeHwnd(), nullptr);
    EXPECT_EQ(tips.GetParent(), &p.ctrl);
    EXPECT_FALSE(tips.IsWindowVisible());

    // Destroying the control's window takes its child windows with it, and both wrapper objects
    // must then report no handle.
    p.ctrl.DestroyWindow();
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(tips.GetSafeHwnd(), nullptr);
}
