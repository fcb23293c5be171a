/*
 * Receives an object's events as IDispatch calls and runs the matching Lua function in a protected
 * call. Invoke screens the call and checks that Lua can still be entered; CallHandler then does
 * everything that may raise. An error is kept in the session and reported to the firing object
 * only as a failure code.
 */
#include "LuaEventSink.h"

#include "LuaVariant.h"
#include "Protected.h"
#include "RaiseError.h"
#include "lauxlib.h"

namespace duvo::lua {
namespace {

// What CallHandler needs, passed as light userdata.
struct Event {
    int handlers;
    DISPID id;
    const DISPPARAMS* params;
    const ole::InterfaceDesc* events;
};

}  // namespace

LuaEventSink::LuaEventSink(std::shared_ptr<Session> session, int handlers, ole::InterfaceDesc events)
    : m_session(std::move(session)), m_handlers(handlers), m_events(std::move(events)) {}

HRESULT LuaEventSink::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT LuaEventSink::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                             EXCEPINFO*, UINT*) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (!params || (params->cArgs > 0 && !params->rgvarg)) return E_POINTER;
    if (result) VariantInit(result);
    // The object may hold the sink longer than the Lua value or the state lives, so both are
    // checked before the thread is used; such events count as handled.
    if (!m_attached || !m_session->IsOpen()) return S_OK;
    lua_State* L = m_session->Thread();
    // Room for the function, its argument, the error and the checks.
    if (!lua_checkstack(L, 4)) return E_OUTOFMEMORY;
    if (Session::HasPendingError(L)) return S_OK;
    // Can live on the C++ stack because the protected call ends before Invoke returns.
    Event event{m_handlers, id, params, &m_events};
    // Neither push allocates: nothing can raise outside the protected call.
    lua_pushcfunction(L, &Protected<&LuaEventSink::CallHandler>);
    lua_pushlightuserdata(L, &event);
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        Session::KeepPendingError(L);
        return DISP_E_EXCEPTION;
    }
    return S_OK;
}

int LuaEventSink::CallHandler(lua_State* L) {
    const auto* event = static_cast<const Event*>(lua_touserdata(L, 1));
    lua_rawgeti(L, LUA_REGISTRYINDEX, event->handlers);
    // An event without a handler is normal and ends here without error.
    if (lua_rawgeti(L, -1, event->id) != LUA_TFUNCTION) return 0;
    const UINT count = event->params->cArgs;
    luaL_checkstack(L, static_cast<int>(count), "too many event arguments");
    for (UINT k = 0; k < count; ++k) {
        // Arguments arrive last first.
        if (!PushVariant(L, event->params->rgvarg[count - 1 - k])) {
            const ole::MemberDesc* member = event->events->Find(event->id);
            RaiseError(L, "%s: cannot convert argument %d", member ? member->name.c_str() : "event",
                       static_cast<int>(k + 1));
        }
    }
    // Handler results are dropped, and by-reference arguments arrive as plain values, so a handler
    // cannot write back to the object.
    lua_call(L, static_cast<int>(count), 0);
    return 0;
}

}  // namespace duvo::lua
