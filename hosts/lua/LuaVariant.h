// Lua values to automation values and back:
//   nil           VT_EMPTY
//   boolean       VT_BOOL
//   integer       VT_I4 (beyond 32 bits: VT_R8, which a long parameter
//                 then refuses as an overflow)
//   float         VT_R8
//   string        VT_BSTR (UTF-8 to UTF-16 and back)
//   object        VT_DISPATCH
// Back to Lua, VT_I2 and VT_UI1 are integers too, a byte array
// (VT_ARRAY|VT_UI1) is a string of its bytes, VT_UNKNOWN an object when it
// answers IDispatch, and a reference the value it points at.
#pragma once

#include "lua.h"
#include "platform/ole/ComVariant.h"

namespace duvo::lua {

// False, leaving out empty, for a value automation cannot carry (a table, a
// function, a coroutine, foreign userdata). May raise a Lua memory error.
bool ToVariant(lua_State* L, int index, ole::ComVariant& out);
// False, pushing nothing, for a value Lua cannot represent (an object
// without IDispatch).
bool PushVariant(lua_State* L, const VARIANT& v);

}  // namespace duvo::lua
