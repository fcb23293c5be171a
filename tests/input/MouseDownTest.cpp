// The framework's default for button presses: the stock MouseDown event.
#include <gtest/gtest.h>

#include <functional>

#include "input/HandProbe.h"
#include "platform/control/COleControl.h"
#include "platform/ole/IDispatch.h"
#include "platform/window/VirtualKeys.h"

using duvo::window::InputInjector;
using duvo::window::kAlt;
using duvo::window::kControl;
using duvo::window::kShift;
using duvo::window::test::Desk;
using Button = InputInjector::Button;

namespace {

// The defaulted comparison checks the event ID and then the whole argument list, so a test can
// compare complete sequences of events.
struct Fired {
    DISPID id;
    std::vector<EventArg> args;
    bool operator==(const Fired&) const = default;
};

class Sink : public IEventSink {
public:
    void OnEvent(DISPID id, const std::vector<EventArg>& args) override { fired.push_back({id, args}); }
    std::vector<Fired> fired;
};

// Builds the expected event with its arguments in the order button, keys, x, y. The buttons are 1
// left, 2 right and 4 middle; the keys add up from 1 for Shift, 2 for Ctrl and 4 for Alt.
Fired MouseDown(SHORT button, SHORT shift, LONG x, LONG y) {
    return {DISPID_MOUSEDOWN, {EventArg{button}, EventArg{shift}, EventArg{x}, EventArg{y}}};
}

}  // namespace

TEST(COleControlInput, EveryButtonPressFiresMouseDownWithTheKeysHeld) {
    struct Row {
        const char* note;
        std::function<void(InputInjector&)> act;
        std::vector<Fired> expected;
    };
    const Row rows[] = {
        {"left",
         [](InputInjector& h) {
             h.Click(Button::Left, {5, 6});
         },
         {MouseDown(1, 0, 5, 6)}},
        {"right with Shift",
         [](InputInjector& h) {
             h.Click(Button::Right, {7, 8}, kShift);
         },
         {MouseDown(2, 1, 7, 8)}},
        {"middle with Ctrl and Alt",
         [](InputInjector& h) {
             // Ctrl and Alt together give 2 + 4 = 6.
             h.Click(Button::Middle, {0, 0}, kControl | kAlt);
         },
         {MouseDown(4, 6, 0, 0)}},
        {"Alt held by its key",
         [](InputInjector& h) {
             // The key goes down as an action of its own and is not let go, so the 4 in the event
             // comes from the held key and not from a modifier passed with the click.
             h.KeyDown(VK_MENU);
             h.Click(Button::Left, {1, 2});
         },
         {MouseDown(1, 4, 1, 2)}},
        {"a double click: the second press is no press",
         [](InputInjector& h) {
             // The second press arrives as a double-click message, which fires no MouseDown, so
             // one event is expected for the two presses.
             h.DoubleClick({3, 3});
         },
         {MouseDown(1, 0, 3, 3)}},
        {"releases and moves fire nothing",
         [](InputInjector& h) {
             h.Move({3, 3});
             h.Release(Button::Left, {3, 3});
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        COleControl control;
        // The control stands at 10,10 on the form, yet a click at 5,6 is reported as 5,6: both the
        // injected points and the event's coordinates are relative to the control.
        ASSERT_TRUE(control.CreateControlWindow(&desk.form, CRect(10, 10, 60, 50)));
        Sink sink;
        control.ConnectEventSink(&sink);
        InputInjector hands(desk.display, control);
        row.act(hands);
        desk.system.RunUntilIdle();
        EXPECT_EQ(sink.fired, row.expected);
        // The sink is declared after the control and so goes first; disconnecting it keeps the
        // control from holding a pointer to a destroyed sink.
        control.DisconnectEventSink(&sink);
    }
}

TEST(COleControlInput, ASinkThatDestroysTheWindowEndsThePressSoundly) {
    Desk desk;
    COleControl control;
    ASSERT_TRUE(control.CreateControlWindow(&desk.form, CRect(0, 0, 50, 50)));
    // Destroys the window from inside the event, while the control is still handling the press.
    // The control object itself lives on in the test, so only its window is gone when the handler
    // goes on.
    struct Destroyer : IEventSink {
        COleControl* control = nullptr;
        int count = 0;
        void OnEvent(DISPID, const std::vector<EventArg>&) override {
            ++count;
            control->DestroyWindow();
        }
    } sink;
    sink.control = &control;
    control.ConnectEventSink(&sink);
    InputInjector hands(desk.display, control);
    hands.Click(Button::Left, {5, 5});
    hands.Click(Button::Left, {5, 5});
    desk.system.RunUntilIdle();
    EXPECT_EQ(sink.count, 1) << "the later actions have no window to go to";
    EXPECT_EQ(control.GetSafeHwnd(), nullptr);
    control.DisconnectEventSink(&sink);
}
