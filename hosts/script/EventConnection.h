// A listener's connection to the events a control fires: its default source
// interface, found through its type information, and a sink that hands each
// event to a handler with the description of that interface.
#pragma once

#include <functional>
#include <span>

#include "platform/ole/ComPtr.h"
#include "platform/ole/FunctionSink.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/ole/InterfaceDesc.h"

namespace duvo::script {

class EventConnection {
public:
    // The events' interface, the event's DISPID and its arguments in the
    // order of its parameters.
    using Handler =
        std::function<void(const ole::InterfaceDesc& events, DISPID id, std::span<const VARIANT> args)>;

    explicit EventConnection(Handler handler) : m_handler(std::move(handler)) {}
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Detach(); }

    // Listens to control's events from now on (and no more to the control
    // before). False when the control has no events to listen to.
    bool Attach(IDispatch* control);
    void Detach();

private:
    Handler m_handler;
    ole::InterfaceDesc m_events;
    ole::ComPtr<IConnectionPoint> m_point;
    ole::ComPtr<ole::FunctionSink> m_sink;
    DWORD m_cookie = 0;
};

}  // namespace duvo::script
