// What a Lua automation object holds: the object, what the binding learnt of
// its members (DISPIDs, found late by name and kept; kinds and parameter
// types, from the object's type information when it has some), and the
// connection of its events to Lua.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "LuaEventSink.h"
#include "lauxlib.h"
#include "lua.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/ole/IDispatch.h"

namespace duvo::lua {

struct MemberInfo {
    enum class Kind { Unknown, Property, Method };
    DISPID id = DISPID_UNKNOWN;
    Kind kind = Kind::Unknown;
    // From the type information; empty params and VT_VARIANT result when it
    // says nothing.
    bool described = false;
    std::vector<VARTYPE> params;
    VARTYPE result = VT_VARIANT;
};

class AutomationObject {
public:
    explicit AutomationObject(ole::ComPtr<IDispatch> object) : m_object(std::move(object)) {}
    AutomationObject(const AutomationObject&) = delete;
    AutomationObject& operator=(const AutomationObject&) = delete;

    IDispatch* Dispatch() const { return m_object.get(); }

    // The member of that name; raises "<name>: unknown name" in L.
    MemberInfo& Member(lua_State* L, const std::string& name);

    // Sets (fn at index, a function) or removes (nil) the handler of event
    // name, connecting to the object's events the first time; raises
    // "<name>: unknown event" or "<name>: the object has no events".
    void SetHandler(lua_State* L, const std::string& name, int fn);

    // Disconnects the events; before the Lua value goes.
    void Disconnect(lua_State* L);

private:
    void ConnectEvents(lua_State* L, const std::string& name);

    ole::ComPtr<IDispatch> m_object;
    std::unordered_map<std::string, MemberInfo> m_members;
    ole::InterfaceDesc m_events;
    ole::ComPtr<IConnectionPoint> m_point;
    ole::ComPtr<LuaEventSink> m_sink;
    DWORD m_cookie = 0;
    int m_handlers = LUA_NOREF;  // registry reference: DISPID -> function
};

}  // namespace duvo::lua
