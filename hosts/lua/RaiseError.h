// luaL_error for the paths that end there, declared so that the compiler and
// the analyzers know it does not return: raises "<file>:<line>: <message>"
// with the position of the Lua code that called the running C function.
#pragma once

#include "lua.h"

namespace duvo::lua {

[[noreturn]] void RaiseError(lua_State* L, const char* format, ...);

}  // namespace duvo::lua
