// Tooltips through injected input: the owner relays its pointer moves, the
// tip of the tool under a resting pointer shows after the initial delay on
// the virtual clock, and goes when the pointer leaves its tool or the form's
// window, when a button is pressed or the window loses the keyboard;
// a shown tip is drawn on the form.
#include <gtest/gtest.h>

#include <functional>

#include "input/HandProbe.h"
#include "platform/gdi/Surface.h"
#include "platform/window/CToolTipCtrl.h"

using duvo::window::InputInjector;
using duvo::window::test::Desk;
using Button = InputInjector::Button;

namespace {

// A window that passes each pointer move to its tooltip control, as the
// chart does: a message record with the move's flags and point, time 0.
class RelayWindow : public CWnd {
public:
    // An ordinary member, but its window exists only once OnCreate has run, so AddTool calls
    // belong after the owner's Create has succeeded.
    CToolTipCtrl tips;
    // The points as they arrive, in the owner's own coordinates; IsNoTargetForThePointer clears
    // the list and then reads it to see who got a move.
    std::vector<CPoint> moves;

protected:
    int OnCreate(LPCREATESTRUCT cs) override {
        // The base goes first, and -1 makes the creation fail, so the tooltip control is not
        // created for an owner that could not be set up.
        if (CWnd::OnCreate(cs) == -1) return -1;
        tips.Create(this);
        return 0;
    }
    void OnMouseMove(UINT nFlags, CPoint point) override {
        moves.push_back(point);
        MSG msg;
        msg.hwnd = m_hWnd;
        msg.message = WM_MOUSEMOVE;
        msg.wParam = nFlags;
        msg.lParam = MAKELPARAM(point.x, point.y);
        msg.pt = POINT{point.x, point.y};
        // The record is a local passed by address. That works because SendMessage returns only
        // after the message is handled, so msg outlives the call; a posted message would leave a
        // dangling pointer.
        tips.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
        Default();
    }
};

// The owner at (10, 10) of a 200 x 150 form, 150 x 100; tools A (10, 10,
// 60, 40) and B (60, 10, 110, 40), and C with an empty text at (10, 50, 60,
// 80); D lies under A's right half, added after it.
struct TipDesk {
    TipDesk() {
        // EXPECT_TRUE and not ASSERT_TRUE: the ASSERT macros return from the function they stand
        // in, which a constructor does not allow.
        EXPECT_TRUE(owner.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 160, 110), &desk.form, 0));
        // Tool rectangles are in the owner's coordinates, so a point gains (10, 10) on the form. B
        // starts at x = 60, where A ends, and D covers x from 35 to 60 inside A.
        const RECT a{10, 10, 60, 40}, b{60, 10, 110, 40}, c{10, 50, 60, 80}, d{35, 10, 60, 40};
        owner.tips.AddTool(&owner, "Alpha", &a, 1);
        owner.tips.AddTool(&owner, "Beta", &b, 2);
        owner.tips.AddTool(&owner, "", &c, 3);
        owner.tips.AddTool(&owner, "Delta", &d, 4);
        // Lets the work left by creating the windows finish, so that a test's input starts from a
        // settled form.
        desk.system.RunUntilIdle();
    }
    // Asks the form which tip it shows instead of asking owner.tips, and turns null into "none" so
    // that rows can compare plain strings. A tool whose text is "none" would look like no tip.
    std::string Shown() const {
        const CToolTipCtrl* shown = CToolTipCtrl::ShownOn(&desk.form);
        return shown ? std::string(shown->GetShownText()) : std::string("none");
    }
    // The order of these members matters: hands is built from desk.display and owner, and is
    // destroyed before both of them.
    Desk desk{200, 150};
    RelayWindow owner;
    InputInjector hands{desk.display, owner};
};

}  // namespace

// Each row runs on a fresh TipDesk and is checked after the queue has drained. Waits are counted
// from delay, so the rows hold if kInitialDelay changes, provided it stays above 200, which the
// rows that subtract 100 rely on.
TEST(ToolTip, ShowsTheTextOfTheToolUnderARestingPointerAfterTheDelay) {
    const UINT delay = CToolTipCtrl::kInitialDelay;
    struct Row {
        const char* note;
        std::function<void(InputInjector&, CToolTipCtrl&)> act;
        std::string shown;
    };
    const Row rows[] = {
        {"just before the delay",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             // Together with the next row this pins the limit: no tip at delay - 1, a tip at
             // exactly delay.
             h.Wait(delay - 1);
         },
         "none"},
        {"after the delay",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay);
         },
         "Alpha"},
        {"each move starts the delay again",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay - 100);
             h.Move({21, 20});
             // Since the first move 2 * delay - 200 has passed, since the second only delay - 100.
             // With a delay of 500 that is 800 against 400, so a delay that was not restarted
             // would show "Alpha" here.
             h.Wait(delay - 100);
         },
         "none"},
        {"a move to the same point is no move",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay - 100);
             h.Move({20, 20});
             // The waits add up to exactly delay from the first move. Had the repeated point
             // restarted the delay, only 100 would have passed and the result would be "none".
             h.Wait(100);
         },
         "Alpha"},
        {"moves within the shown tool keep it",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay);
             // No wait follows, so "Alpha" can only be the tip that was already up, not one shown
             // again after a new delay.
             h.Move({30, 35});
         },
         "Alpha"},
        {"leaving every tool hides it",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay);
             // (120, 20) is right of B's edge at 110 but still inside the owner, which is 150
             // wide, so the owner still gets the move.
             h.Move({120, 20});
             h.Wait(delay);
         },
         "none"},
        {"another tool: its own tip after its own delay",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay);
             h.Move({70, 20});
             h.Wait(delay);
         },
         "Beta"},
        {"another tool, not yet",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay);
             h.Move({70, 20});
             // "none" holds two things at once: Alpha went as the pointer crossed into B, and Beta
             // does not come early because another tip was just up.
             h.Wait(delay - 1);
         },
         "none"},
        {"a press hides it, though the owner relays no press",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay);
             // RelayWindow overrides only OnMouseMove, so the control has to learn of the press by
             // some way other than TTM_RELAYEVENT.
             h.Press(Button::Right, {20, 20});
         },
         "none"},
        {"the pointer leaves the form's window",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay);
             h.LeaveForm();
         },
         "none"},
        {"it leaves during the delay",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay - 100);
             h.LeaveForm();
             // Without this wait the row would pass even if the delay were still running; here 2 *
             // delay - 100 has passed since the move.
             h.Wait(delay);
         },
         "none"},
        {"the form's window loses the keyboard",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay);
             h.FocusOut();
         },
         "none"},
        {"a press during the delay",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 20});
             h.Wait(delay - 100);
             h.Press(Button::Left, {20, 20});
             h.Wait(delay);
         },
         "none"},
        {"a move with a button held shows nothing",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Press(Button::Left, {20, 20});
             // The point differs from the press, so this is a real move and is not dropped as a
             // repeat. The held button reaches the control in wParam, copied from nFlags.
             h.Move({21, 20});
             h.Wait(delay);
         },
         "none"},
        {"a tool without text shows nothing",
         [&](InputInjector& h, CToolTipCtrl&) {
             h.Move({20, 60});
             h.Wait(delay);
         },
         "none"},
        {"overlapping tools: the first added",
         [&](InputInjector& h, CToolTipCtrl&) {
             // x = 50 lies in both A (10 to 60) and D (35 to 60), so the order of the AddTool
             // calls decides.
             h.Move({50, 20});
             h.Wait(delay);
         },
         "Alpha"},
        {"inactive: nothing",
         [&](InputInjector& h, CToolTipCtrl& tips) {
             tips.SendMessage(TTM_ACTIVATE, FALSE);
             h.Move({20, 20});
             h.Wait(delay);
         },
         "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A new desk for each row keeps a running delay, a shown tip or the pointer's place from
        // leaking into the next.
        TipDesk d;
        row.act(d.hands, d.owner.tips);
        d.desk.system.RunUntilIdle();
        EXPECT_EQ(d.Shown(), row.shown);
        // The control's own visibility must agree with what ShownOn reports for the form.
        EXPECT_EQ(d.owner.tips.IsWindowVisible(), row.shown != "none");
    }
}

TEST(ToolTip, GoesWhenItsToolGoesOrTipsAreDeactivated) {
    struct Row {
        const char* note;
        std::function<void(CToolTipCtrl&, CWnd&)> change;
        std::string shown;
    };
    const Row rows[] = {
        {"its tool deleted", [](CToolTipCtrl& t, CWnd& o) { t.DelTool(&o, 1); }, "none"},
        {"another tool deleted", [](CToolTipCtrl& t, CWnd& o) { t.DelTool(&o, 2); }, "Alpha"},
        {"deactivated", [](CToolTipCtrl& t, CWnd&) { t.SendMessage(TTM_ACTIVATE, FALSE); }, "none"},
        {"an update: drawn again", [](CToolTipCtrl& t, CWnd&) { t.SendMessage(TTM_UPDATE); }, "Alpha"},
        {"activated again, as every paint of the chart does",
         [](CToolTipCtrl& t, CWnd&) { t.SendMessage(TTM_ACTIVATE, TRUE); }, "Alpha"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        TipDesk d;
        d.hands.Move({20, 20});
        d.hands.Wait(CToolTipCtrl::kInitialDelay);
        d.desk.system.RunUntilIdle();
        // An ASSERT, because the rows that expect "none" would otherwise pass without a tip ever
        // having been shown.
        ASSERT_EQ(d.Shown(), "Alpha");
        row.change(d.owner.tips, d.owner);
        d.desk.system.RunUntilIdle();
        EXPECT_EQ(d.Shown(), row.shown);
    }
}

TEST(ToolTip, AShownTipIsAYellowBoxWithABlackFrameAndTextBelowThePointer) {
    TipDesk d;
    d.hands.Move({20, 20});  // (30, 30) on the form
    d.hands.Wait(CToolTipCtrl::kInitialDelay);
    d.desk.system.RunUntilIdle();
    ASSERT_EQ(d.Shown(), "Alpha");
    CRect tip;
    d.owner.tips.GetWindowRect(&tip);
    EXPECT_EQ(tip.TopLeft(), CPoint(30, 30 + CToolTipCtrl::kOffsetBelow));
    ASSERT_GT(tip.Width(), 10);
    ASSERT_GT(tip.Height(), 6);
    // A reference, not a copy: the last loop reads the same surface after the tip has gone and
    // expects the new pixels.
    const duvo::gdi::Surface& s = d.desk.form.GetSurface();
    int black = 0, face = 0, other = 0;
    for (int y = tip.top; y < tip.bottom; ++y) {
        for (int x = tip.left; x < tip.right; ++x) {
            const COLORREF c = s.GetColor(x, y);
            // right and bottom lie just outside the rectangle, so the last column and row are
            // right - 1 and bottom - 1.
            const bool edge = x == tip.left || x == tip.right - 1 || y == tip.top || y == tip.bottom - 1;
            if (edge) {
                EXPECT_EQ(c, RGB(0, 0, 0)) << x << "," << y << ": the frame";
                continue;
            }
            black += c == RGB(0, 0, 0);
            face += c == CToolTipCtrl::kBackground;
            other += c != RGB(0, 0, 0) && c != CToolTipCtrl::kBackground;
        }
    }
    EXPECT_GT(black, 10) << "the text";
    EXPECT_GT(face, black) << "on the yellow face";
    EXPECT_EQ(s.GetColor(tip.left - 1, tip.top), RGB(255, 255, 255)) << "nothing drawn beside it";

    d.hands.Move({120, 90});
    d.desk.system.RunUntilIdle();
    for (int y = tip.top; y < tip.bottom; ++y)
        for (int x = tip.left; x < tip.right; ++x)
            ASSERT_EQ(s.GetColor(x, y), RGB(255, 255, 255)) << x << "," << y << ": what was under it, again";
}

TEST(ToolTip, StaysOnTheFormNearItsEdges) {
    TipDesk d;
    d.owner.MoveWindow(10, 40, 150, 100);
    // In the owner's coordinates, reaching its bottom right corner. With the owner now at (10,
    // 40), the point (145, 95) is (155, 135) on the form, leaving 45 pixels to the right and 15
    // below.
    const RECT corner{100, 60, 150, 100};
    d.owner.tips.AddTool(&d.owner, "A long tip near the corner", &corner, 9);
    d.hands.Move({145, 95});  // (155, 135) on the 200 x 150 form
    d.hands.Wait(CToolTipCtrl::kInitialDelay);
    d.desk.system.RunUntilIdle();
    ASSERT_EQ(d.Shown(), "A long tip near the corner");
    CRect tip;
    d.owner.tips.GetWindowRect(&tip);
    EXPECT_EQ(tip.right, 200) << "moved left to end at the form's edge";
    EXPECT_LE(tip.bottom, 150);
    EXPECT_EQ(tip.bottom, 135) << "above the pointer, as there is no room below";
}

TEST(ToolTip, IsNoTargetForThePointer) {
    TipDesk d;
    d.hands.Move({20, 20});
    d.hands.Wait(CToolTipCtrl::kInitialDelay);
    d.desk.system.RunUntilIdle();
    CRect tip;
    d.owner.tips.GetWindowRect(&tip);
    // A move onto the tip's box: the owner under it gets it, at a point of
    // tool C, which has no text: the tip goes.
    ASSERT_TRUE(tip.PtInRect(CPoint(32, 62)));
    // Drops the move to (20, 20), so the list compared below can hold only what the move onto the
    // tip delivered.
    d.owner.moves.clear();
    d.hands.Move(CPoint(22, 52));
    d.desk.system.RunUntilIdle();
    EXPECT_EQ(d.owner.moves, (std::vector<CPoint>{CPoint(22, 52)}));
    EXPECT_EQ(d.Shown(), "none");
}
