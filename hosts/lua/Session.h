// What the automation binding keeps per Lua state: the thread that called out
// of Lua (event handlers run there, or on the main thread when no call is
// out), the first error an event handler raised, kept until control
// returns to a Lua caller that can receive it, and the host's observer of
// the calls scripts make.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "lua.h"
#include "platform/ole/IDispatch.h"

namespace duvo::lua {

class Session {
public:
    // Creates the session of L, anchored in its registry until the state
    // closes; a second call finds the same one.
    static void Open(lua_State* L);
    // The session of L (Open must have run).
    static const std::shared_ptr<Session>& Of(lua_State* L);

    // False once the state is closing: nothing may run Lua code any more.
    bool IsOpen() const { return m_open; }
    // Where event handlers run now.
    lua_State* Thread() const { return m_active ? m_active : m_main; }

    // Told of each method call and property put a script makes on an
    // automation object, once the object has taken it (a call that fails
    // raises its error instead): the calling state, the object, the member
    // as the script spelt it and the arguments in the script's order (a
    // put's value alone), borrowed for the call. It may raise Lua errors as
    // the call itself would.
    using CallObserver = std::function<void(lua_State* L, IDispatch* object, const std::string& member,
                                            std::span<const VARIANT> args)>;
    void ObserveCalls(CallObserver observer) { m_observer = std::move(observer); }
    const CallObserver& Observer() const { return m_observer; }

    // Marks L as the thread that called out, for the holder's lifetime.
    class Active {
    public:
        explicit Active(lua_State* L);
        Active(const Active&) = delete;
        Active& operator=(const Active&) = delete;
        ~Active() { m_session.m_active = m_previous; }

    private:
        Session& m_session;
        lua_State* m_previous;
    };

    // Whether a handler error waits. Neither allocates nor raises.
    static bool HasPendingError(lua_State* L);
    // Pops the error value on top of L's stack and keeps it, unless one
    // already waits (the first error wins). Neither allocates nor raises.
    static void KeepPendingError(lua_State* L);
    // Raises in L the error that waits, if any, and forgets it.
    static void RaisePendingError(lua_State* L);

private:
    explicit Session(lua_State* main) : m_main(main) {}
    static int Close(lua_State* L);

    lua_State* m_main;
    lua_State* m_active = nullptr;
    bool m_open = true;
    CallObserver m_observer;
};

}  // namespace duvo::lua
