// The names of the events a control fires, as the tests' printed lines
// show them: the control's four events by their type library names, the
// stock MouseDown, and any other as "event" and its number.
#pragma once

#include <string>

#include "model/DUVOEvents.h"
#include "platform/ole/IDispatch.h"

inline std::string EventName(DISPID id) {
    switch (id) {
        case kEventMovePlage:
            return "MovePlage";
        case kEventDeletePlage:
            return "DeletePlage";
        case kEventPlageSelec:
            return "PlageSelec";
        case kEventSave:
            return "Save";
        case DISPID_MOUSEDOWN:
            return "MouseDown";
        default:
            return "event " + std::to_string(id);
    }
}
