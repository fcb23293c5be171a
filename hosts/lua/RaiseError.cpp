/*
 * Builds the message on the Lua stack, position first and formatted text after it, then raises the
 * joined string.
 */
#include "RaiseError.h"

#include <cstdarg>

#include "lauxlib.h"

namespace duvo::lua {

void RaiseError(lua_State* L, const char* format, ...) {
    luaL_where(L, 1);
    va_list args;
    va_start(args, format);
    lua_pushvfstring(L, format, args);
    va_end(args);
    lua_concat(L, 2);
    lua_error(L);
    __builtin_unreachable();  // lua_error throws
}

}  // namespace duvo::lua
