// Lua C functions that call C++ code which may throw: a std::exception
// becomes a Lua error with the script's position, instead of unwinding
// through the interpreter as an error it cannot read. Lua's own errors pass
// untouched.
#pragma once

#include <exception>

#include "lauxlib.h"
#include "lua.h"

namespace duvo::lua {

template <lua_CFunction F>
int Protected(lua_State* L) {
    try {
        return F(L);
    } catch (const std::exception& e) {
        luaL_where(L, 1);
        lua_pushstring(L, e.what());
        lua_concat(L, 2);
    }
    return lua_error(L);
}

}  // namespace duvo::lua
