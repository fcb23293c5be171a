// A control hosted by an application (Host.h): made by its ProgID from the
// module the registry names, on a form of the host's of the control's size,
// and known through its interfaces only. Coordinates are the control's
// pixels, (0, 0) at its top-left corner.
//
//     chart.OnInvalidate([&](duvo::host::Rect area) { dirty = true; });
//     chart.On<std::int32_t, std::int32_t, std::string, std::string>(
//         "MovePlage", [](std::int32_t bar, std::int32_t item, std::string from, std::string to) {});
//     chart.ButtonDown(120, 80);
//     chart.PointerMove(180, 80);
//     chart.ButtonUp(180, 80);
//     host.Run();                              // MovePlage has fired
//     chart.Paint(buffer);                     // the chart as it is now
//     chart.WritePdf("chart.pdf");
//
// Input is queued, and delivered by the Host's Run or by the next call of a
// control that is not input. Every other call runs what it causes before it
// returns: the input's messages, the events and their handlers, the
// control's paints. Nothing is drawn into the host's memory but by Paint;
// OnInvalidate tells where the control changed since, so that the host knows
// what to paint again and show.
//
// Events. A handler is a std::function called while the control fires the
// event, with its arguments (typed, as On<Args...> names them, or as
// values); it may call the control back. An exception a handler throws
// cannot cross the control: the call that made the control fire throws it,
// once the control is done.
//
// Members are found by name (case ignored) through the control's automation
// interface; a failed call throws Error with the member's name and the
// control's reason.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Input.h"
#include "Value.h"

namespace duvo::host {

class Host;
class HostedControl;

class Control {
public:
    // A new control of the class registered for progID on host, of width x
    // height pixels (each from 1 to 65536). Throws Error with the reason when
    // the control cannot be made: not registered, its module not loaded, a
    // wrong size.
    Control(Host& host, std::string_view progID, int width, int height);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control();

    int Width() const;
    int Height() const;
    // A new size (each side from 1 to 65536), as a window sized by its user.
    void Resize(int width, int height);

    // ---- input, as the control's user gives it, queued for Host::Run
    void PointerMove(int x, int y, Keys keys = {});
    void ButtonDown(int x, int y, Button button = Button::Left, Keys keys = {});
    void ButtonUp(int x, int y, Button button = Button::Left, Keys keys = {});
    // Notches of the wheel turned at (x, y), positive away from the user.
    void Wheel(int x, int y, int notches, Keys keys = {});
    // A key pressed or released (virtual key codes, Input.h).
    void KeyDown(unsigned virtualKey, Keys keys = {});
    void KeyUp(unsigned virtualKey, Keys keys = {});
    // The pointer left the control.
    void PointerLeave();

    // ---- painting
    // Called with each part of the control that changed (never empty), once
    // the call that changed it is done: paint it again.
    void OnInvalidate(std::function<void(const Rect& area)> handler);
    // Paints the control as it is now into buffer, at the buffer's (0, 0),
    // cut to the buffer and to clip, when given: every pixel painted is
    // opaque (alpha 255); the others are left as they were. The picture is
    // the control's own (IViewObject2::Draw): its scroll bar and its
    // tooltips are windows of their own, no part of it. Throws Error on
    // a buffer without pixels or with a stride that is not a multiple of 4
    // at least 4 * width.
    void Paint(const PixelBuffer& buffer);
    void Paint(const PixelBuffer& buffer, const Rect& clip);
    // Writes the control as it is now as a one-page PDF of its size, a pixel
    // a 96th of an inch, in vectors and text. Throws Error when the file
    // cannot be written.
    void WritePdf(const std::string& path);

    // ---- members by name
    Value Get(std::string_view property);
    void Put(std::string_view property, const Value& value);
    // A method with args; the new values of its by-reference parameters
    // (GetPlage's block) come back in args.
    Value Invoke(std::string_view method, std::vector<Value>& args);
    Value Invoke(std::string_view method, const std::vector<Value>& args);

    template <class T>
    T Get(std::string_view property) {
        return As<T>(Get(property));
    }
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value>) void Put(std::string_view property, T&& value) {
        Put(property, ToValue(std::forward<T>(value)));
    }
    // The method's result (nothing for a method without one); Call<R> reads
    // it as R.
    template <class R = Value, class... Args>
    R Call(std::string_view method, Args&&... args) {
        const std::vector<Value> values{ToValue(std::forward<Args>(args))...};
        return As<R>(Invoke(method, values));
    }

    // ---- events
    // handler, called with the event's arguments as values, replaces the
    // event's handler before it (null removes it). Throws Error when the
    // control has no such event.
    void OnValues(std::string_view event, std::function<void(const std::vector<Value>& args)> handler);
    // The same with the arguments read as Args (As<T>): an event fired with
    // other arguments throws Error from the call that made it fire.
    template <class... Args, class F>
    void On(std::string_view event, F handler) {
        OnValues(event,
                 [name = std::string(event), handler = std::move(handler)](const std::vector<Value>& args) {
                     if (args.size() != sizeof...(Args))
                         throw Error(name + ": " + std::to_string(args.size()) + " arguments, not " +
                                     std::to_string(sizeof...(Args)));
                     std::apply(handler, Convert<Args...>(name, args, std::index_sequence_for<Args...>{}));
                 });
    }

private:
    // The arguments read as Args; an Error names the event.
    template <class... Args, std::size_t... I>
    static std::tuple<std::decay_t<Args>...> Convert(const std::string& event, const std::vector<Value>& args,
                                                     std::index_sequence<I...>) {
        try {
            return {As<std::decay_t<Args>>(args[I])...};
        } catch (const Error& error) {
            throw Error(event + ": " + error.what());
        }
    }

    std::unique_ptr<HostedControl> m_control;
};

}  // namespace duvo::host
