// The Lua binding of automation objects, generic: it knows no object in
// particular and finds every member late, by name.
//
// In a script an object is a value whose fields are its members:
//   obj.Name             property get
//   obj.Name = v         property put
//   obj:Name(a, b)       method call; its results are the method's result
//                        (none for a method without one) followed by the new
//                        values of its by-reference parameters
// and the library table `ole` offers:
//   ole.on(obj, "Event", function(...) end)   handler of an event, called
//                        with the event's arguments while the object fires
//                        it; nil removes it
//   ole.dispid(obj, "Name")                   the member's DISPID
// A failed call raises "<Member>: <error>", e.g. "Foo: unknown name",
// "AddTask: wrong number of parameters (expected 3, got 2)", "Days: type
// mismatch in argument 1", at the script's line.
#pragma once

#include <utility>

#include "Session.h"
#include "lua.h"
#include "platform/ole/IDispatch.h"

namespace duvo::lua {

// Opens the binding in L: the `ole` table and the type of automation
// objects. Once per state, before anything below.
void OpenAutomation(lua_State* L);

// Pushes object as a Lua value, holding a reference on it (nil for null).
// The same object always gives the same Lua value. Like any push, it may
// raise a Lua memory error: call it from a C function or a protected call.
void PushObject(lua_State* L, IDispatch* object);

// The object the value at index stands for (borrowed), or null when it is
// no automation object.
IDispatch* ToObject(lua_State* L, int index);

// Tells observer (null: no one) of every method call and property put the
// scripts of L make on automation objects, once the object has taken it
// (Session::CallObserver). OpenAutomation must have run.
void ObserveCalls(lua_State* L, Session::CallObserver observer);

// Raises in L the error an event handler raised while no Lua code could
// receive it (an event fired outside any CallOut), if any; does nothing
// otherwise. Call it from a C function or a protected call.
void RaisePendingError(lua_State* L);

// How a C function of a host calls out of Lua into anything that may fire
// events (an automation call, a paint, injected input): f runs with L as the
// handlers' thread, then the first error a handler raised meanwhile is
// raised in L. f itself must not raise Lua errors.
template <class F>
void CallOut(lua_State* L, F&& f) {
    {
        const Session::Active active(L);
        std::forward<F>(f)();
    }
    RaisePendingError(L);
}

}  // namespace duvo::lua
