/*
 * Gives Lua scripts field and method access to IDispatch objects through one userdata type and its
 * metatable. Reading a field either gets a property or returns a closure that carries only the
 * member's name; calling that closure looks the member up again on the object passed as self.
 * Calls and puts share one path: convert the Lua values, invoke through Call, raise through Check,
 * then show the call to the observer, which is not told of gets. OpenAutomation has to run first,
 * because PushObject relies on the metatable and the identity table it creates.
 */
#include "Automation.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "AutomationObject.h"
#include "LuaVariant.h"
#include "Protected.h"
#include "RaiseError.h"
#include "lauxlib.h"
#include "platform/ole/CallFailure.h"
#include "platform/ole/ComDispParams.h"
#include "platform/ole/ComExcepInfo.h"
#include "platform/ole/SafeArray.h"

namespace duvo::lua {
namespace {

// Also the type name in argument errors ("automation object expected").
const char* const kObjectType = "automation object";
// Registry key of the table from object identity to its Lua value (weak
// values): the address of this.
const char kObjectsKey = 0;

// Gives null for anything but a userdata of this type, so callers can word their own error;
// CheckObject raises instead.
AutomationObject* ToAutomation(lua_State* L, int index) {
    return static_cast<AutomationObject*>(luaL_testudata(L, index, kObjectType));
}

AutomationObject& CheckObject(lua_State* L, int index) {
    return *static_cast<AutomationObject*>(luaL_checkudata(L, index, kObjectType));
}

// The key a script names a member by; raises for anything but a string.
std::string MemberName(lua_State* L, int index) {
    // Tests the exact type because Lua would convert a number to a string: obj[1] raises here
    // rather than looking up a member "1".
    if (lua_type(L, index) != LUA_TSTRING) {
        RaiseError(L, "automation members are named by strings, not by a %s", luaL_typename(L, index));
    }
    std::size_t length = 0;
    const char* name = lua_tolstring(L, index, &length);
    return {name, length};
}

// What an Invoke gave back.
struct Outcome {
    HRESULT hr = S_OK;
    ole::ComVariant result;
    ole::ComExcepInfo exception;
    // Keeps this value when Invoke does not say which argument it refused.
    UINT argError = ~0u;
};

// Shows a call the object has taken to the host's observer, if any, with
// its arguments in the script's order.
void Observe(lua_State* L, AutomationObject& self, const std::string& name, ole::ComDispParams& params) {
    const Session::CallObserver& observer = Session::Of(L)->Observer();
    if (!observer) return;
    const DISPPARAMS& taken = *params.get();
    // Shallow copies: the arguments still belong to params, so the observer may use them only
    // during its call. A by-reference argument still points at its slot and therefore shows the
    // value the object wrote.
    std::vector<VARIANT> args(taken.rgvarg, taken.rgvarg + taken.cArgs);
    std::reverse(args.begin(), args.end());
    observer(L, self.Dispatch(), name, args);
}

// Invokes a member with event handlers running on L meanwhile, then raises
// the first error a handler raised, if any.
void Call(lua_State* L, AutomationObject& self, const MemberInfo& member, WORD flags,
          ole::ComDispParams& params, Outcome& out) {
    // The object may lose its last other reference while it runs (a handler
    // drops it): keep it alive until the call returns.
    const ole::ComPtr<IDispatch> keep(self.Dispatch());
    // A handler's error is raised as CallOut ends, before the caller reaches Check, so it takes
    // precedence over a failure code from the object.
    CallOut(L, [&] {
        VARIANT result;
        VariantInit(&result);
        out.hr = keep->Invoke(member.id, IID_NULL, 0, flags, params.get(), &result, out.exception.get(),
                              &out.argError);
        out.result = ole::ComVariant::Attach(result);
    });
}

// Raises "<name>: <error>" when the call failed.
void Check(lua_State* L, const std::string& name, const MemberInfo& member, ole::ComDispParams& params,
           const Outcome& out) {
    if (SUCCEEDED(out.hr)) return;
    // The expected parameter count is passed only for a method known from type information;
    // otherwise params is empty for lack of knowledge and would wrongly read as zero expected.
    const std::string text = ole::DescribeCallFailure(
        out.hr,
        member.described && member.kind == MemberInfo::Kind::Method ? std::optional(member.params.size())
                                                                    : std::nullopt,
        params.get()->cArgs, out.argError, *out.exception);
    RaiseError(L, "%s: %s", name.c_str(), text.c_str());
}

void PushResult(lua_State* L, const std::string& name, const VARIANT& v) {
    if (!PushVariant(L, v)) RaiseError(L, "%s: cannot convert the result to Lua", name.c_str());
}

// The storage a by-reference parameter points at, from the script's value:
// a string or nil for a byte array, any value for a variant, else a value
// coerced to the type.
bool ToReferenced(lua_State* L, int index, VARTYPE type, ole::ComVariant& slot) {
    // Nil leaves parray null, while an empty string makes an array of zero elements, so the object
    // can tell the two apart.
    if (type == (VT_ARRAY | VT_UI1)) {
        VARIANT array;
        VariantInit(&array);
        array.vt = type;
        if (lua_type(L, index) == LUA_TSTRING) {
            std::size_t length = 0;
            const char* bytes = lua_tolstring(L, index, &length);
            array.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(length));
            if (!array.parray) throw std::bad_alloc();
            if (length > 0) std::memcpy(array.parray->pvData, bytes, length);
        } else if (!lua_isnil(L, index)) {
            return false;
        }
        slot = ole::ComVariant::Attach(array);
        return true;
    }
    ole::ComVariant value;
    if (!ToVariant(L, index, value)) return false;
    if (type == VT_VARIANT) {
        slot = std::move(value);
        return true;
    }
    // The slot must hold exactly the declared type, since the object writes through a typed
    // pointer. A value that cannot be coerced is reported by the caller as a type mismatch.
    return SUCCEEDED(VariantChangeType(&slot.get(), &value.get(), 0, type));
}

// Runs obj:Name(...), with the name in upvalue 1. For parameters {VT_I4, VT_BYREF | VT_BSTR},
// obj:Name(7, "x") passes 7 by value and puts "x" in slots[0]; the script gets the method's
// result, if it has one, then the string left in slots[0].
int CallMethod(lua_State* L) {
    const std::string name = lua_tostring(L, lua_upvalueindex(1));
    AutomationObject* self = ToAutomation(L, 1);
    // Reached for obj.Name(a) written with a dot, where the first argument is not an automation
    // object.
    if (!self) RaiseError(L, "%s: call it as object:%s(...)", name.c_str(), name.c_str());
    const MemberInfo& member = self->Member(L, name);
    const int count = lua_gettop(L) - 1;
    std::vector<ole::ComVariant> args;
    args.reserve(static_cast<std::size_t>(count));
    std::vector<ole::ComVariant> slots;              // the storage of by-reference arguments
    slots.reserve(static_cast<std::size_t>(count));  // never moves: arguments point into it
    for (int k = 0; k < count; ++k) {
        const int index = k + 2;
        // Arguments beyond the declared ones, and all arguments of an undescribed member, go by
        // value as they are; judging their number is left to the object.
        const VARTYPE declared =
            static_cast<std::size_t>(k) < member.params.size() ? member.params[k] : VARTYPE{VT_VARIANT};
        // Only arguments the script wrote get a slot, so a by-reference parameter it leaves out
        // yields no extra result; passing nil keeps its place.
        if (declared & VT_BYREF) {
            slots.emplace_back();
            const auto type = static_cast<VARTYPE>(declared & ~VT_BYREF);
            if (!ToReferenced(L, index, type, slots.back())) {
                RaiseError(L, "%s: type mismatch in argument %d", name.c_str(), k + 1);
            }
            VARIANT ref;
            VariantInit(&ref);
            ref.vt = declared;
            // A variant reference points at the slot itself, others at its value.
            ref.byref = type == VT_VARIANT ? &slots.back().get() : ole::ValueAddress(slots.back().get());
            args.push_back(ole::ComVariant::Attach(ref));
            continue;
        }
        args.emplace_back();
        if (!ToVariant(L, index, args.back())) {
            RaiseError(L, "%s: cannot pass a %s as argument %d", name.c_str(), luaL_typename(L, index),
                       k + 1);
        }
    }
    ole::ComDispParams params(std::move(args));
    Outcome out;
    Call(L, *self, member, DISPATCH_METHOD, params, out);
    Check(L, name, member, params, out);
    Observe(L, *self, name, params);
    // A described method with a result gives one even when the value is empty, as nil, so the
    // by-reference values after it keep their positions. Without a description, only the value
    // that came back can tell.
    const bool hasResult = member.described ? member.result != VT_EMPTY : out.result.vt() != VT_EMPTY;
    // The number of results depends on the call, so room is reserved for one per slot plus the
    // method's own.
    luaL_checkstack(L, static_cast<int>(slots.size()) + 1, "too many results");
    if (hasResult) PushResult(L, name, out.result.get());
    for (const ole::ComVariant& slot : slots) PushResult(L, name, slot.get());
    return (hasResult ? 1 : 0) + static_cast<int>(slots.size());
}

// The closure holds the name and not the object, so a script that stores obj.Name must still pass
// the object as first argument.
void PushMethod(lua_State* L, const std::string& name) {
    lua_pushlstring(L, name.data(), name.size());
    lua_pushcclosure(L, &Protected<&CallMethod>, 1);
}

int Index(lua_State* L) {
    AutomationObject& self = CheckObject(L, 1);
    const std::string name = MemberName(L, 2);
    // This reference outlives the call below even if a handler looks up other members meanwhile:
    // growing an unordered_map does not move its elements.
    MemberInfo& member = self.Member(L, name);
    if (member.kind == MemberInfo::Kind::Method) {
        PushMethod(L, name);
        return 1;
    }
    ole::ComDispParams none({});
    Outcome out;
    Call(L, self, member, DISPATCH_PROPERTYGET, none, out);
    // Without type information, a get tells: a method refuses it.
    if (member.kind == MemberInfo::Kind::Unknown && out.hr == DISP_E_MEMBERNOTFOUND) {
        // Remembered in the object's member table, so later reads of this name return the closure
        // without trying a get.
        member.kind = MemberInfo::Kind::Method;
        PushMethod(L, name);
        return 1;
    }
    Check(L, name, member, none, out);
    // Reached only after a successful get; one that failed for another reason leaves the kind
    // unknown, and the next read tries again.
    if (member.kind == MemberInfo::Kind::Unknown) member.kind = MemberInfo::Kind::Property;
    PushResult(L, name, out.result.get());
    return 1;
}

// Does not look at the member's kind: the object itself refuses a put it does not support, and
// Check raises that. Assigning nil passes an empty variant.
int NewIndex(lua_State* L) {
    AutomationObject& self = CheckObject(L, 1);
    const std::string name = MemberName(L, 2);
    const MemberInfo& member = self.Member(L, name);
    ole::ComVariant value;
    if (!ToVariant(L, 3, value)) {
        RaiseError(L, "%s: cannot assign a %s", name.c_str(), luaL_typename(L, 3));
    }
    ole::ComDispParams params = ole::ComDispParams::ForPut(std::move(value));
    Outcome out;
    Call(L, self, member, DISPATCH_PROPERTYPUT, params, out);
    Check(L, name, member, params, out);
    Observe(L, self, name, params);
    return 0;
}

// Lua frees only the memory block, so the destructor is called by hand. Disconnect comes first
// because it needs the Lua state, to release the handler table, and the members the destructor
// destroys.
int Collect(lua_State* L) {
    auto* self = static_cast<AutomationObject*>(lua_touserdata(L, 1));
    self->Disconnect(L);
    self->~AutomationObject();
    return 0;
}

int ToString(lua_State* L) {
    // Prints the IDispatch pointer, which may differ from the IUnknown pointer PushObject uses as
    // key.
    lua_pushfstring(L, "automation object: %p", static_cast<void*>(ToObject(L, 1)));
    return 1;
}

int On(lua_State* L) {
    AutomationObject& self = CheckObject(L, 1);
    const std::string name = luaL_checkstring(L, 2);
    if (!lua_isnoneornil(L, 3)) luaL_checktype(L, 3, LUA_TFUNCTION);
    // Makes index 3 exist: ole.on(obj, "Event") with two arguments then carries nil there and
    // removes the handler, and extra arguments are dropped.
    lua_settop(L, 3);
    self.SetHandler(L, name, 3);
    return 0;
}

int DispId(lua_State* L) {
    AutomationObject& self = CheckObject(L, 1);
    // Resolves the name without invoking the member, so the object runs no get or method.
    lua_pushinteger(L, self.Member(L, MemberName(L, 2)).id);
    return 1;
}

}  // namespace

void OpenAutomation(lua_State* L) {
    Session::Open(L);
    // Leaves the metatable on the stack whether it is new or already registered, hence the pop
    // below in both cases.
    if (luaL_newmetatable(L, kObjectType)) {
        const luaL_Reg methods[] = {
            {"__index", &Protected<&Index>},
            {"__newindex", &Protected<&NewIndex>},
            {"__gc", &Collect},
            {"__tostring", &ToString},
            {nullptr, nullptr},
        };
        luaL_setfuncs(L, methods, 0);
    }
    lua_pop(L, 1);

    // With weak values, an entry does not keep its Lua value alive. Lua clears such an entry
    // before running the value's __gc, so PushObject cannot find one already destroyed.
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kObjectsKey);

    const luaL_Reg library[] = {
        {"on", &Protected<&On>},
        {"dispid", &Protected<&DispId>},
        {nullptr, nullptr},
    };
    luaL_newlib(L, library);
    lua_setglobal(L, "ole");
}

void PushObject(lua_State* L, IDispatch* object) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    // COM requires QueryInterface for IUnknown to give the same pointer for one object whichever
    // interface it is asked through, which makes it usable as a key.
    const auto identity = ole::ComPtr<IDispatch>(object).As<IUnknown>();
    // An object that breaks the rules and has no IUnknown is known by this
    // interface instead.
    void* key = identity ? static_cast<void*>(identity.get()) : static_cast<void*>(object);
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kObjectsKey);
    // On a hit the stack holds the table and the value; removing the table leaves just the value.
    if (lua_rawgetp(L, -1, key) != LUA_TNIL) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    void* block = lua_newuserdatauv(L, sizeof(AutomationObject), 0);
    // Constructed before the metatable is set, so __gc never meets a raw block. The reference held
    // here also keeps the object's address, the table key, from being reused while the value
    // lives.
    new (block) AutomationObject(ole::ComPtr<IDispatch>(object));
    luaL_setmetatable(L, kObjectType);
    // The copy goes into the identity table, and the original stays on the stack as the result.
    lua_pushvalue(L, -1);
    lua_rawsetp(L, -3, key);
    lua_remove(L, -2);
}

IDispatch* ToObject(lua_State* L, int index) {
    AutomationObject* self = ToAutomation(L, index);
    return self ? self->Dispatch() : nullptr;
}

void ObserveCalls(lua_State* L, Session::CallObserver observer) {
    Session::Of(L)->ObserveCalls(std::move(observer));
}

void RaisePendingError(lua_State* L) { Session::RaisePendingError(L); }

}  // namespace duvo::lua
