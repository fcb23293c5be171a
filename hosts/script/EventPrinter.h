// --events: every event the control fires, printed as it is fired, one line
// each: the event's name and its arguments in order, numbers in decimal and
// texts in double quotes as UTF-8, e.g.
//   MovePlage(501, 10, "20050503000000", "20050505000000")
// Names come from the control's type information (its default source
// interface); an event it does not describe is printed by DISPID.
#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "platform/ole/ComPtr.h"
#include "platform/ole/FunctionSink.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/ole/InterfaceDesc.h"

namespace duvo::script {

class EventPrinter {
public:
    explicit EventPrinter(std::FILE* out) : m_out(out) {}
    EventPrinter(const EventPrinter&) = delete;
    EventPrinter& operator=(const EventPrinter&) = delete;
    ~EventPrinter() { Detach(); }

    // Listens to control's events from now on (and no more to the control
    // before). False when the control has no events to listen to.
    bool Attach(IDispatch* control);
    void Detach();

    // One event as a line, without the newline.
    static std::string Line(const ole::InterfaceDesc& events, DISPID id, std::span<const VARIANT> args);

private:
    std::FILE* m_out;
    ole::InterfaceDesc m_events;
    ole::ComPtr<IConnectionPoint> m_point;
    ole::ComPtr<ole::FunctionSink> m_sink;
    DWORD m_cookie = 0;
};

}  // namespace duvo::script
