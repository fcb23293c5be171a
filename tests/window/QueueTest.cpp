// The message loop: the headless display's script and virtual clock, the
// order of posted messages, input and paints, and where input goes.
#include <gtest/gtest.h>

#include "window/Probe.h"

using duvo::window::HeadlessDisplay;
using duvo::window::InputEvent;
using duvo::window::test::Desk;
using duvo::window::test::Logged;
using duvo::window::test::Probe;
using duvo::window::test::Who;

namespace {

// The point is in the form's coordinates. The button is filled in for moves as well, where it does
// not mean that the button is held; shift and control stay at their defaults.
InputEvent Pointer(HWND form, InputEvent::Kind kind, int x, int y,
                   InputEvent::Button button = InputEvent::Button::Left) {
    InputEvent e;
    e.kind = kind;
    e.form = form;
    e.point = CPoint(x, y);
    e.button = button;
    return e;
}

InputEvent Key(HWND form, InputEvent::Kind kind, UINT key) {
    InputEvent e;
    e.kind = kind;
    e.form = form;
    e.key = key;
    return e;
}

}  // namespace

// Waits add up in front of the next action: a happens at 0, b at 100 + 50 = 150, and the last wait
// ends at 157. Taking an input moves the clock, putting one in does not.
TEST(HeadlessDisplay, TheClockJumpsToEachActionAsItIsTaken) {
    HeadlessDisplay display;
    InputEvent a, b;
    a.point = CPoint(1, 0);
    b.point = CPoint(2, 0);
    display.Inject(a);
    display.Wait(100);
    display.Wait(50);
    display.Inject(b);
    display.Wait(7);
    EXPECT_EQ(display.Now(), 0u) << "nothing moves the clock before the actions are taken";
    ASSERT_TRUE(display.NextInput());
    EXPECT_EQ(display.Now(), 0u);
    std::optional<InputEvent> second = display.NextInput();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->point, CPoint(2, 0));
    EXPECT_EQ(display.Now(), 150u);
    // There is no event left, but asking for one still uses up the wait of 7 at the end of the
    // script.
    EXPECT_FALSE(display.NextInput());
    EXPECT_EQ(display.Now(), 157u) << "a trailing wait still runs out";
    display.Inject(a);
    ASSERT_TRUE(display.NextInput());
    EXPECT_EQ(display.Now(), 157u) << "an action injected later happens at the clock's time";
    // Added to 157 this would overflow and wrap round to 156; the clock stops at the largest value
    // instead, so time does not run backwards.
    display.Wait(UINT64_MAX);
    EXPECT_FALSE(display.NextInput());
    EXPECT_EQ(display.Now(), UINT64_MAX) << "held at the largest time";
}

TEST(WindowSystem, PostedMessagesComeFirstThenInputThenPaints) {
    Desk desk;
    std::vector<Logged> log;
    Probe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 10, 10)));
    // The first paint is done and its messages are cleared, so that the log holds only what is
    // asked for below.
    desk.system.RunUntilIdle();
    log.clear();

    // The requests are made in the reverse of the order in which they are handled: paint, input,
    // posted messages, then a sent one. The order expected below can therefore come only from the
    // priorities of the loop.
    w.Invalidate(FALSE);
    desk.display.Inject(Pointer(desk.form.GetSafeHwnd(), InputEvent::Kind::PointerMove, 3, 4));
    w.PostMessage(WM_USER + 1);
    w.PostMessage(WM_USER + 2);
    EXPECT_EQ(w.SendMessage(WM_USER + 3), 0);
    ASSERT_EQ(log.size(), 1u) << "a sent message is handled at once";
    desk.system.RunUntilIdle();
    std::vector<UINT> order;
    for (const Logged& l : log) order.push_back(l.message);
    // One pointer move gives two messages, the cursor request first. The two posted messages keep
    // the order in which they were posted.
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 3, WM_USER + 1, WM_USER + 2, WM_SETCURSOR, WM_MOUSEMOVE,
                                        WM_PAINT}));
    EXPECT_FALSE(desk.system.PumpOne());
}

TEST(WindowSystem, MessagesCarryTheVirtualClock) {
    Desk desk;
    std::vector<Logged> log;
    Probe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 10, 10)));
    desk.system.RunUntilIdle();
    log.clear();
    const HWND form = desk.form.GetSafeHwnd();
    desk.display.Inject(Pointer(form, InputEvent::Kind::ButtonDown, 1, 1));
    desk.display.Wait(250);
    desk.display.Inject(Pointer(form, InputEvent::Kind::ButtonUp, 1, 1));
    desk.system.RunUntilIdle();
    // Pointer input also brings cursor requests, which are removed so that only the two button
    // messages are left to compare.
    std::erase_if(log, [](const Logged& l) { return l.message == WM_SETCURSOR; });
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].time, 0u);
    // The probe copies the time from the current message, and the wait of 250 stands between the
    // two events in the script.
    EXPECT_EQ(log[1].time, 250u);
    EXPECT_EQ(CWnd::GetCurrentMessage(), nullptr) << "outside any handler";
}

TEST(WindowSystem, PointerInputGoesToTheTopmostWindowUnderIt) {
    Desk desk;  // 40 x 30
    std::vector<Logged> log;
    Probe low("low", log), high("high", log), inner("inner", log), hidden("hidden", log), popup("popup", log);
    // On the form, low and high share (10, 10, 20, 20), where high wins as the later sibling;
    // inner lies within high at (15, 15, 20, 20).
    ASSERT_TRUE(low.CreateChild(&desk.form, CRect(0, 0, 20, 20)));
    ASSERT_TRUE(high.CreateChild(&desk.form, CRect(10, 10, 30, 30)));
    ASSERT_TRUE(inner.CreateChild(&high, CRect(5, 5, 10, 10)));
    // Created without WS_VISIBLE over the whole form: if hidden windows were hit, it would take
    // input meant for low, for high or for the form.
    ASSERT_TRUE(hidden.CreateChild(&desk.form, CRect(0, 0, 40, 30), WS_CHILD));
    // The popup lies outside its 20 x 20 parent and still gets input, so a parent's edges do not
    // limit a popup as they do a child.
    ASSERT_TRUE(popup.CreateChild(&low, CRect(30, 0, 40, 5), WS_POPUP | WS_VISIBLE));
    // A child created after the popup stays under it.
    Probe late("late", log);
    ASSERT_TRUE(late.CreateChild(&desk.form, CRect(30, 0, 40, 10)));
    desk.system.RunUntilIdle();
    log.clear();

    struct Row {
        const char* note;
        InputEvent event;
        // An empty name stands for the form itself, which is no probe and logs nothing, so that
        // row can only check that no probe got the message.
        const char* window;
        UINT message;
        WPARAM flags;
        CPoint client;
    };
    const HWND form = desk.form.GetSafeHwnd();
    using K = InputEvent::Kind;
    InputEvent shiftMove = Pointer(form, K::PointerMove, 12, 12);
    shiftMove.shift = true;
    shiftMove.control = true;
    // The rows share one desk and depend on their order, as the button pressed in one is still
    // held in the next. After the press on high, the move at (16, 17) goes to inner as (1, 2) with
    // MK_LBUTTON: a press does not tie later input to its window. A release carries the flags left
    // after it, so 0.
    const Row rows[] = {
        {"the lower window alone", Pointer(form, K::PointerMove, 2, 3), "low", WM_MOUSEMOVE, 0, CPoint(2, 3)},
        {"where both are, the later one", Pointer(form, K::ButtonDown, 12, 12), "high", WM_LBUTTONDOWN,
         MK_LBUTTON, CPoint(2, 2)},
        {"a move with the button held", Pointer(form, K::PointerMove, 16, 17), "inner", WM_MOUSEMOVE,
         MK_LBUTTON, CPoint(1, 2)},
        {"the release", Pointer(form, K::ButtonUp, 16, 17), "inner", WM_LBUTTONUP, 0, CPoint(1, 2)},
        {"the right button", Pointer(form, K::ButtonDown, 25, 25, InputEvent::Button::Right), "high",
         WM_RBUTTONDOWN, MK_RBUTTON, CPoint(15, 15)},
        {"right released", Pointer(form, K::ButtonUp, 25, 25, InputEvent::Button::Right), "high",
         WM_RBUTTONUP, 0, CPoint(15, 15)},
        {"modifier keys", shiftMove, "high", WM_MOUSEMOVE, MK_SHIFT | MK_CONTROL, CPoint(2, 2)},
        {"the popup is above every child", Pointer(form, K::PointerMove, 35, 2), "popup", WM_MOUSEMOVE, 0,
         CPoint(5, 2)},
        {"no window: the form", Pointer(form, K::PointerMove, 35, 20), "", WM_MOUSEMOVE, 0, CPoint(35, 20)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        log.clear();
        desk.display.Inject(row.event);
        desk.system.RunUntilIdle();
        std::erase_if(log, [](const Logged& l) { return l.message == WM_SETCURSOR; });
        if (*row.window == '\0') {
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].window, row.window);
        EXPECT_EQ(log[0].message, row.message);
        EXPECT_EQ(log[0].wParam, row.flags);
        // The position is packed into lParam relative to the window that gets the message, not to
        // the form.
        EXPECT_EQ(log[0].lParam, MAKELPARAM(row.client.x, row.client.y));
    }
}

TEST(WindowSystem, KeysGoToTheFocusWindowOfTheForm) {
    Desk desk;
    std::vector<Logged> log;
    Probe form2Child("elsewhere", log);
    duvo::window::Form other(desk.system, 10, 10);
    ASSERT_TRUE(form2Child.CreateChild(&other, CRect(0, 0, 5, 5)));
    Probe a("a", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 5, 5)));
    desk.system.RunUntilIdle();
    log.clear();
    const HWND form = desk.form.GetSafeHwnd();

    // SetFocus returns the window that had the focus before, here none.
    EXPECT_EQ(a.SetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), &a);
    log.clear();
    desk.display.Inject(Key(form, InputEvent::Kind::KeyDown, 0x2E));
    desk.display.Inject(Key(form, InputEvent::Kind::KeyUp, 0x2E));
    desk.system.RunUntilIdle();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].window, "a");
    EXPECT_EQ(log[0].message, WM_KEYDOWN);
    EXPECT_EQ(log[0].wParam, 0x2Eu);
    EXPECT_EQ(log[0].lParam, 1);
    EXPECT_EQ(log[1].message, WM_KEYUP);

    // The previous window returned is on the other form: there is one focus for the whole system,
    // not one for each form.
    EXPECT_EQ(form2Child.SetFocus(), &a);
    log.clear();
    // The event names the first form while the focus is on a child of the second. Neither a, which
    // had the focus earlier, nor the focused child gets the key.
    desk.display.Inject(Key(form, InputEvent::Kind::KeyDown, 'A'));
    desk.system.RunUntilIdle();
    EXPECT_TRUE(log.empty()) << "the focus is on another form: the key goes to this form";

    form2Child.DestroyWindow();
    // The focus does not go back to a, which had it before.
    EXPECT_EQ(CWnd::GetFocus(), nullptr) << "the focus goes with its window";
}

TEST(WindowSystem, AFocusChangeTellsTheWindowThatLosesItThenTheOneThatTakesIt) {
    Desk desk;
    std::vector<Logged> log;
    Probe a("a", log), b("b", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 5, 5)));
    ASSERT_TRUE(b.CreateChild(&desk.form, CRect(5, 0, 10, 5)));
    // The handles are taken now because a is destroyed later in the test, and the last check still
    // has to recognise its old handle in wParam.
    const HWND ha = a.GetSafeHwnd(), hb = b.GetSafeHwnd();
    // Turns the focus messages logged so far into text, with wParam as the other window of the
    // change, and empties the log so that each check sees only what came since the last one.
    const auto focusMessages = [&] {
        std::vector<std::string> seen;
        for (const Logged& l : log) {
            if (l.message != WM_SETFOCUS && l.message != WM_KILLFOCUS) continue;
            const HWND other = reinterpret_cast<HWND>(l.wParam);
            seen.push_back(l.window + (l.message == WM_SETFOCUS ? " gets it from " : " loses it to ") +
                           (other == ha   ? "a"
                            : other == hb ? "b"
                                          : "none"));
        }
        log.clear();
        return seen;
    };
    log.clear();
    a.SetFocus();
    EXPECT_EQ(focusMessages(), std::vector<std::string>{"a gets it from none"});
    a.SetFocus();
    EXPECT_TRUE(focusMessages().empty()) << "the focus stays: nothing to tell";
    b.SetFocus();
    EXPECT_EQ(focusMessages(), (std::vector<std::string>{"a loses it to b", "b gets it from a"}));
    // This runs while b is being told of its loss, before a has been told anything. The system
    // must then see that a is gone, send it no WM_SETFOCUS and leave the focus with no window.
    b.onMessage = [&](UINT message) {
        if (message == WM_KILLFOCUS) a.DestroyWindow();
    };
    a.SetFocus();
    EXPECT_EQ(focusMessages(), std::vector<std::string>{"b loses it to a"})
        << "the window taking the focus went while the other lost it: nothing more";
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

TEST(WindowSystem, MessagesForWindowsThatWentAreDropped) {
    Desk desk;
    std::vector<Logged> log;
    Probe a("a", log), b("b", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 5, 5)));
    desk.system.RunUntilIdle();
    // Still in the queue when its window is destroyed. If messages were matched by address alone,
    // b could receive it when its window takes the same place in memory, so both probes share the
    // log that is searched.
    a.PostMessage(WM_USER);
    a.DestroyWindow();
    ASSERT_TRUE(b.CreateChild(&desk.form, CRect(0, 0, 5, 5)));  // may reuse the address
    desk.system.RunUntilIdle();
    EXPECT_TRUE(Who(log, WM_USER).empty());

    InputEvent gone = Pointer(nullptr, InputEvent::Kind::PointerMove, 1, 1);
    desk.display.Inject(gone);
    // The event is taken from the script although it names no form, so this pump counts as work
    // done; the next finds nothing.
    EXPECT_TRUE(desk.system.PumpOne());
    EXPECT_FALSE(desk.system.PumpOne());
}
