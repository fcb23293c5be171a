// The sink through which an object's events reach Lua: on each event it calls
// the Lua function registered for that event (if any) with the event's
// arguments, on the thread that called out of Lua.
//
// A handler's error never crosses the firing object: the handler runs in a
// protected call, and its error waits in the session until control returns
// to the Lua code that called out (see CallOut), which then fails with it.
// While an error waits, later events call no handler, so the first error is
// the one reported.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Session.h"
#include "platform/ole/ComObject.h"
#include "platform/ole/IDispatch.h"
#include "platform/ole/InterfaceDesc.h"

namespace duvo::lua {

class LuaEventSink final : public ole::ComObject<IDispatch> {
public:
    // handlers: a registry reference to a table from event DISPID to
    // function; events: the event interface, for the names in messages.
    LuaEventSink(std::shared_ptr<Session> session, int handlers, ole::InterfaceDesc events);

    // No handler runs any more (the Lua object is gone).
    void Detach() { m_attached = false; }

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override;

private:
    // Runs protected: finds the handler and calls it with the arguments.
    static int CallHandler(lua_State* L);

    std::shared_ptr<Session> m_session;
    int m_handlers;
    ole::InterfaceDesc m_events;
    bool m_attached = true;
};

}  // namespace duvo::lua
