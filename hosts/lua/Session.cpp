#include "Session.h"

#include <cassert>
#include <new>

#include "lauxlib.h"

namespace duvo::lua {
namespace {

// Registry keys: the addresses of these.
const char kSessionKey = 0;
const char kPendingKey = 0;
// Values of the pending slot that are not an error value of their own: no
// error waits, or the error value is nil (which a table cannot hold). Light
// userdata, so that storing them never allocates.
const char kNoError = 0;
const char kNilError = 0;

bool NoErrorOnTop(lua_State* L) { return lua_touserdata(L, -1) == &kNoError; }

}  // namespace

void Session::Open(lua_State* L) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kSessionKey) != LUA_TNIL) {
        lua_pop(L, 1);
        return;
    }
    lua_pop(L, 1);
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    lua_State* main = lua_tothread(L, -1);
    lua_pop(L, 1);
    void* block = lua_newuserdatauv(L, sizeof(std::shared_ptr<Session>), 0);
    new (block) std::shared_ptr<Session>(new Session(main));
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &Session::Close);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kSessionKey);
    // The slot exists from the start, so that keeping an error later only
    // overwrites it and never allocates.
    lua_pushlightuserdata(L, const_cast<char*>(&kNoError));
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kPendingKey);
}

const std::shared_ptr<Session>& Session::Of(lua_State* L) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kSessionKey);
    auto* session = static_cast<std::shared_ptr<Session>*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    assert(session && "duvo::lua: OpenAutomation was not called on this Lua state");
    return *session;
}

int Session::Close(lua_State* L) {
    auto* session = static_cast<std::shared_ptr<Session>*>(lua_touserdata(L, 1));
    (*session)->m_open = false;
    session->~shared_ptr();
    return 0;
}

Session::Active::Active(lua_State* L) : m_session(*Of(L)), m_previous(m_session.m_active) {
    m_session.m_active = L;
}

bool Session::HasPendingError(lua_State* L) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kPendingKey);
    const bool pending = !NoErrorOnTop(L);
    lua_pop(L, 1);
    return pending;
}

void Session::KeepPendingError(lua_State* L) {
    if (HasPendingError(L)) {
        lua_pop(L, 1);
        return;
    }
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushlightuserdata(L, const_cast<char*>(&kNilError));
    }
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kPendingKey);
}

void Session::RaisePendingError(lua_State* L) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kPendingKey);
    if (NoErrorOnTop(L)) {
        lua_pop(L, 1);
        return;
    }
    if (lua_touserdata(L, -1) == &kNilError) {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
    lua_pushlightuserdata(L, const_cast<char*>(&kNoError));
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kPendingKey);
    lua_error(L);
}

}  // namespace duvo::lua
