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

#include "EventConnection.h"
#include "platform/ole/InterfaceDesc.h"

namespace duvo::script {

class EventPrinter {
public:
    explicit EventPrinter(std::FILE* out);

    // Listens to control's events from now on (and no more to the control
    // before). False when the control has no events to listen to.
    bool Attach(IDispatch* control) { return m_connection.Attach(control); }

    // One event as a line, without the newline.
    static std::string Line(const ole::InterfaceDesc& events, DISPID id, std::span<const VARIANT> args);

private:
    std::FILE* m_out;
    EventConnection m_connection;
};

}  // namespace duvo::script
