/*
 * Converts values between Lua and VARIANT for arguments, results and event parameters. Both
 * directions return false for a type they do not handle and leave the wording of the error to the
 * caller, which knows the member's name. Objects go through ToObject and PushObject, so one that
 * travels to Lua and back keeps its identity.
 */
#include "LuaVariant.h"

#include <limits>

#include "Automation.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/IDispatch.h"
#include "platform/ole/SafeArray.h"

namespace duvo::lua {

bool ToVariant(lua_State* L, int index, ole::ComVariant& out) {
    switch (lua_type(L, index)) {
        // A missing argument counts as nil, and both become an empty variant.
        case LUA_TNONE:
        case LUA_TNIL:
            out = ole::ComVariant();
            return true;
        case LUA_TBOOLEAN:
            out = ole::ComVariant::Bool(lua_toboolean(L, index) != 0);
            return true;
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) {
                const lua_Integer n = lua_tointeger(L, index);
                // Whole numbers that fit VT_I4 stay integers: 2147483647 becomes a Long and
                // 2147483648 a Double. Beyond 2^53 the Double may be rounded. A float such as 5.0
                // takes the other branch and is a Double even though it is whole.
                if (n >= std::numeric_limits<LONG>::min() && n <= std::numeric_limits<LONG>::max()) {
                    out = ole::ComVariant::Long(static_cast<LONG>(n));
                } else {
                    out = ole::ComVariant::Double(static_cast<double>(n));
                }
            } else {
                out = ole::ComVariant::Double(lua_tonumber(L, index));
            }
            return true;
        case LUA_TSTRING: {
            std::size_t length = 0;
            const char* text = lua_tolstring(L, index, &length);
            // Passes the length along, since a Lua string may contain zero bytes.
            out = ole::ComVariant::Utf8({text, length});
            return true;
        }
        case LUA_TUSERDATA:
            // Userdata of other types gives null here and is refused.
            if (IDispatch* object = ToObject(L, index)) {
                out = ole::ComVariant::Dispatch(object);
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Pushes exactly one value when it returns true and none when it returns false. It may raise a Lua
// memory error, so it needs a protected caller.
bool PushVariant(lua_State* L, const VARIANT& v) {
    if (v.vt == (VT_BYREF | VT_VARIANT)) {
        if (!v.pvarVal) {
            lua_pushnil(L);
            return true;
        }
        return PushVariant(L, *v.pvarVal);
    }
    if (v.vt & VT_BYREF) {
        ole::ComVariant value;
        // Copies the value out from behind the pointer: VT_BYREF | VT_I4 is converted to VT_I4 and
        // pushed as that. The flag is gone from the copy, so the recursion ends.
        if (FAILED(VariantChangeType(&value.get(), &v, 0, static_cast<VARTYPE>(v.vt & ~VT_BYREF))))
            return false;
        return PushVariant(L, value.get());
    }
    switch (v.vt) {
        case VT_EMPTY:
            lua_pushnil(L);
            return true;
        case VT_I2:
            lua_pushinteger(L, v.iVal);
            return true;
        case VT_I4:
            lua_pushinteger(L, v.lVal);
            return true;
        case VT_UI1:
            lua_pushinteger(L, v.bVal);
            return true;
        case VT_R8:
            lua_pushnumber(L, v.dblVal);
            return true;
        case VT_BOOL:
            // VARIANT_TRUE is -1, but any nonzero value counts as true.
            lua_pushboolean(L, v.boolVal != VARIANT_FALSE);
            return true;
        case VT_BSTR: {
            const std::string text = ole::BstrToUtf8(v.bstrVal);
            lua_pushlstring(L, text.data(), text.size());
            return true;
        }
        case VT_DISPATCH:
            PushObject(L, v.pdispVal);
            return true;
        case VT_UNKNOWN: {
            if (!v.punkVal) {
                lua_pushnil(L);
                return true;
            }
            // An object offering no IDispatch has no members a script could reach, so it is
            // refused rather than pushed.
            const auto object = ole::ComPtr<IUnknown>(v.punkVal).As<IDispatch>();
            if (!object) return false;
            PushObject(L, object.get());
            return true;
        }
        // A byte array becomes a Lua string and a null array nil, the reverse of what ToReferenced
        // accepts for such a parameter.
        case VT_ARRAY | VT_UI1: {
            if (!v.parray) {
                lua_pushnil(L);
                return true;
            }
            void* data = nullptr;
            SafeArrayAccessData(v.parray, &data);
            // Pushing may raise (out of memory): unlock first.
            const std::string bytes(static_cast<const char*>(data), v.parray->rgsabound[0].cElements);
            SafeArrayUnaccessData(v.parray);
            lua_pushlstring(L, bytes.data(), bytes.size());
            return true;
        }
        // Types not listed, such as VT_DATE or VT_R4, are refused rather than coerced.
        default:
            return false;
    }
}

}  // namespace duvo::lua
