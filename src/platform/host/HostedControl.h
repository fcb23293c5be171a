// What a Control is inside: a form of the host's holding one control in a
// site over the whole form, its automation object, the sink of its events,
// and what the host is to be told when the call it is in is done.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/embedding/COleControlSite.h"
#include "platform/host/Input.h"
#include "platform/host/Value.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/ole/IDispatch.h"
#include "platform/ole/InterfaceDesc.h"
#include "platform/window/Form.h"
#include "platform/window/InputEvent.h"

namespace duvo::host {

class HostWindows;

class HostedControl {
public:
    using EventHandler = std::function<void(const std::vector<Value>&)>;

    HostedControl(HostWindows& windows, std::string_view progID, int width, int height);
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;
    ~HostedControl();

    int Width() const;
    int Height() const;
    void Resize(int width, int height);

    // Posts the action on the form, for the next run of the queue.
    void Input(window::InputEvent event);

    void OnInvalidate(std::function<void(const Rect&)> handler) { m_onInvalidate = std::move(handler); }
    void Paint(const PixelBuffer& buffer, const Rect* clip);
    void WritePdf(const std::string& path);

    Value Get(std::string_view property);
    void Put(std::string_view property, const Value& value);
    Value Invoke(std::string_view method, std::vector<Value>& args);
    void OnValues(std::string_view event, EventHandler handler);

    // The window system presented area of the form (its client
    // coordinates): the control changed there.
    void Presented(const CRect& area);

    // Runs f as one call of the host's: the queue runs before it, so that
    // input handed before reaches the control first, and after it; the
    // outermost one (a handler may call the control back) then tells the
    // host where the control changed, and throws what a handler threw.
    template <class F>
    auto Within(F&& f) {
        if (m_depth == 0) Start();
        if constexpr (std::is_void_v<decltype(f())>) {
            {
                const Depth inside(m_depth);
                f();
            }
            if (m_depth == 0) Finish();
        } else {
            auto result = [&] {
                const Depth inside(m_depth);
                return f();
            }();
            if (m_depth == 0) Finish();
            return result;
        }
    }

private:
    struct Member {
        DISPID id = DISPID_UNKNOWN;
        std::vector<VARTYPE> params;  // the parameters its type information declares
        bool described = false;
    };
    const Member& Find(std::string_view name);
    // The call; the values of by-reference parameters come back in args.
    Value Dispatch(std::string_view name, WORD flags, std::vector<Value>& args);
    void ConnectEvents(std::string_view event);
    void Fired(DISPID id, std::span<const VARIANT> args);
    // Counts the calls of Within under way.
    struct Depth {
        explicit Depth(int& depth) : m_depth(depth) { ++m_depth; }
        ~Depth() { --m_depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        int& m_depth;
    };
    // The start and the end of the outermost call of Within.
    void Start();
    void Finish();

    HostWindows& m_windows;
    window::Form m_form;
    std::unique_ptr<COleControlSite> m_site;
    ole::ComPtr<IDispatch> m_control;
    std::map<std::string, Member, std::less<>> m_members;

    ole::ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
    ole::InterfaceDesc m_events;
    std::map<DISPID, EventHandler> m_handlers;

    std::function<void(const Rect&)> m_onInvalidate;
    std::vector<Rect> m_changed;
    std::exception_ptr m_thrown;  // the first exception of a handler since the outermost call began
    int m_depth = 0;
};

}  // namespace duvo::host
