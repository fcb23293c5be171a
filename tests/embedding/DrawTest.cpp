// IViewObject2::Draw: the control painted into the container's own memory
// context gives the pixels its window's paint of the same size gives, at the
// bounds' place and nowhere else, and leaves the context's state and the
// window's layout as they were.
#include <gtest/gtest.h>

#include <string>

#include "embedding/Container.h"
#include "platform/embedding/IViewObject.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"

using namespace embedding_test;

namespace {

constexpr COLORREF kFond = RGB(10, 20, 30);

// A memory context of the container's, on a bitmap of size filled with
// kFond.
struct MemoryContext {
    explicit MemoryContext(CSize size) {
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy));
        previous = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, size.cx, size.cy, kFond);
    }
    ~MemoryContext() { dc.SelectObject(previous); }
    const duvo::gdi::Surface& Pixels() const { return *bitmap.GetSurface(); }

    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;
};

// The pixels of window (a rectangle of the form) that differ from those of
// the drawing at at, outside skip; at most ten of them named in where.
int Differences(const duvo::gdi::Surface& form, const CRect& window, const duvo::gdi::Surface& drawing,
                CPoint at, const CRect& skip, std::string& where) {
    int count = 0;
    for (int y = window.top; y < window.bottom; ++y)
        for (int x = window.left; x < window.right; ++x) {
            if (skip.PtInRect(CPoint(x, y))) continue;
            if (form.GetColor(x, y) == drawing.GetColor(x - window.left + at.x, y - window.top + at.y))
                continue;
            if (++count <= 10) where += " " + std::to_string(x) + "," + std::to_string(y);
        }
    return count;
}

}  // namespace

TEST(Draw, IntoTheContainersContextGivesThePixelsOfTheWindowsPaint) {
    struct Row {
        const char* note;
        int items;        // rows the chart holds
        CPoint at;        // where the container draws it
        CRect scrollBar;  // a child window, not part of the control's picture
    };
    const Row rows[] = {
        {"the rows fit", 3, CPoint(0, 0), CRect()},
        {"drawn away from the context's origin", 3, CPoint(30, 20), CRect()},
        {"more rows than fit: the scroll bar is no part of it", 30, CPoint(0, 0), CRect(583, 0, 600, 400)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Container c;
        ASSERT_EQ(c.Create(), S_OK);
        c.Fill();
        for (LONG id = 40; id < 10 + 10 * row.items; id += 10)
            c.Call(u"AddItem", {L(id), S("Poste"), S(""), L(0xFFFFFF)});
        ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
        c.system.RunUntilIdle();
        // Twice, as any container paints it, so that the scroll decision has
        // the rows of a paint.
        CWnd::FromHandle(c.site->GetControlWindow())->Invalidate();
        c.system.RunUntilIdle();

        MemoryContext memory(CSize(700, 500));
        const CRect bounds(row.at, CSize(600, 400));
        ASSERT_EQ(c.site->Draw(&memory.dc, bounds), S_OK);
        std::string where;
        EXPECT_EQ(Differences(c.form.GetSurface(), CRect(0, 0, 600, 400), memory.Pixels(), row.at,
                              row.scrollBar, where),
                  0)
            << where;
        // Nothing outside the bounds.
        EXPECT_EQ(memory.Pixels().GetColor(bounds.right, bounds.top), kFond);
        EXPECT_EQ(memory.Pixels().GetColor(bounds.left, bounds.bottom), kFond);
        if (row.at.x > 0) {
            EXPECT_EQ(memory.Pixels().GetColor(row.at.x - 1, row.at.y), kFond);
        }
        if (!row.scrollBar.IsRectEmpty()) {
            EXPECT_NE(c.form.GetSurface().GetColor(590, 200), memory.Pixels().GetColor(590, 200))
                << "the window shows its scroll bar there";
        }
    }
}

TEST(Draw, LeavesTheContextAndTheWindowAsTheyWere) {
    Container c;
    ASSERT_EQ(c.Create(), S_OK);
    c.Fill();
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    c.system.RunUntilIdle();
    // The second paint decides on the scroll bar with the rows of the first.
    CWnd::FromHandle(c.site->GetControlWindow())->Invalidate();
    c.system.RunUntilIdle();
    const duvo::gdi::Surface before = c.form.GetSurface();

    MemoryContext memory(CSize(300, 200));
    memory.dc.SetTextColor(RGB(1, 2, 3));
    memory.dc.SetWindowOrg(5, 6);
    memory.dc.IntersectClipRect(5, 6, 255, 156);
    CRect clip;
    memory.dc.GetClipBox(&clip);
    // Another size than the window's: its own layout.
    ASSERT_EQ(c.site->Draw(&memory.dc, CRect(5, 6, 305, 206)), S_OK);
    EXPECT_EQ(memory.dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(memory.dc.GetWindowOrg(), CPoint(5, 6));
    CRect after;
    memory.dc.GetClipBox(&after);
    EXPECT_EQ(after, clip);
    EXPECT_EQ(memory.Pixels().GetColor(0, 0), RGB(255, 255, 255)) << "the corner at the bounds' top-left";
    EXPECT_EQ(memory.Pixels().GetColor(251, 100), kFond) << "held to the context's clip";

    // The window's next paint gives it the window's layout back.
    c.system.RunUntilIdle();
    std::string where;
    EXPECT_EQ(Differences(c.form.GetSurface(), CRect(0, 0, 600, 400), before, CPoint(), CRect(), where), 0)
        << where;

    const auto view = c.As<IViewObject2>();
    const CRect bounds(0, 0, 10, 10);
    EXPECT_EQ(view->Draw(2, -1, memory.dc.GetSafeHdc(), &bounds), DV_E_DVASPECT);
    EXPECT_EQ(view->Draw(DVASPECT_CONTENT, 0, memory.dc.GetSafeHdc(), &bounds), DV_E_LINDEX);
    EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, &bounds), E_INVALIDARG);
    EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, memory.dc.GetSafeHdc(), nullptr), E_POINTER);
}
