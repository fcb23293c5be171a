// Delivery of a control's events to the container. FireEvent calls OnEvent of
// every connected sink before it returns; the automation layer adapts this to
// its connection points.
#pragma once

#include <variant>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/ole/IDispatch.h"

// One event parameter: short, long (also pixel positions and colours) or a
// text.
using EventArg = std::variant<SHORT, LONG, CString>;

class IEventSink {
public:
    virtual ~IEventSink() = default;
    // id is the event's DISPID; args are its parameters in declaration order.
    virtual void OnEvent(DISPID id, const std::vector<EventArg>& args) = 0;
};
