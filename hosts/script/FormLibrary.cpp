/*
 * Builds the Lua globals through which a script drives the container's form. OpenForm makes a
 * userdata that holds a FormRef and gives it a metatable of methods, each a closure that carries
 * its own name for error messages. A method finds the form or the input hands through its first
 * argument, checks its other arguments and only then acts. Painting, loading and running the queue
 * go through lua::CallOut, since handlers may run meanwhile; the input methods call the injector
 * directly, and the pointer ones tell ScriptChecks first. Failures reach the script as Lua errors.
 */
#include "FormLibrary.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "DialogResponder.h"
#include "ScriptChecks.h"
#include "container/FormSize.h"
#include "lauxlib.h"
#include "lua/Automation.h"
#include "lua/Protected.h"
#include "lua/RaiseError.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/window/VirtualKeys.h"

namespace duvo::script {
namespace {

using window::Keys;
using Button = window::InputInjector::Button;

const char* const kFormType = "duvo form";

// Pointer coordinates are kept well inside the int range, so that no window
// arithmetic on them overflows.
constexpr lua_Integer kCoordinateLimit = lua_Integer{1} << 30;
// This bound also lets Drag narrow the step count to int without loss.
constexpr lua_Integer kMaxDragSteps = 10000;

struct NamedKey {
    const char* name;
    UINT vk;
};

// Holds only the keys that need a lookup: KeyAt works out letters, digits and F1 to F12 itself.
// Several names may share one key, as Enter and Return do.
const NamedKey kKeyNames[] = {
    {"Backspace", VK_BACK}, {"Tab", VK_TAB},      {"Enter", VK_RETURN},    {"Return", VK_RETURN},
    {"Shift", VK_SHIFT},    {"Ctrl", VK_CONTROL}, {"Control", VK_CONTROL}, {"Alt", VK_MENU},
    {"Escape", VK_ESCAPE},  {"Space", VK_SPACE},  {"PageUp", VK_PRIOR},    {"PageDown", VK_NEXT},
    {"End", VK_END},        {"Home", VK_HOME},    {"Left", VK_LEFT},       {"Up", VK_UP},
    {"Right", VK_RIGHT},    {"Down", VK_DOWN},    {"Insert", VK_INSERT},   {"Delete", VK_DELETE},
};

// Folds only A to Z, so the result does not depend on the locale. Comparing the sizes first keeps
// a prefix from matching and keeps b[k] in range.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[k]) != lower(b[k])) return false;
    }
    return true;
}

// The name of the running method, the first upvalue of every method.
const char* MethodName(lua_State* L) { return lua_tostring(L, lua_upvalueindex(1)); }

using container::FormContainer;

// What the form's userdata holds.
struct FormRef {
    // The pointers here are borrowed. The userdata has no __gc, so collecting it frees none of
    // what they point to.
    FormContainer* container;
    window::InputInjector* hands;  // null on a screen
    ScriptChecks* checks;
};

// The first argument is not a form when a script writes form.paint() instead of form:paint(), so
// the error shows the colon form of the call. The method's name comes from the upvalue that
// OpenForm binds.
FormRef& Ref(lua_State* L) {
    auto* self = static_cast<FormRef*>(luaL_testudata(L, 1, kFormType));
    if (!self) {
        const char* name = MethodName(L);
        lua::RaiseError(L, "%s: call it as form:%s(...)", name, name);
    }
    return *self;
}

FormContainer& Self(lua_State* L) { return *Ref(L).container; }

// The hands of the methods that script input.
window::InputInjector& Hands(lua_State* L) {
    window::InputInjector* hands = Ref(L).hands;
    if (!hands)
        lua::RaiseError(L, "%s: on a screen the input is the user's, not the script's", MethodName(L));
    return *hands;
}

// Tells the checks of the pointer action the running method is about to
// script, its arguments read (ScriptChecks.h).
void TellInput(lua_State* L) { Ref(L).checks->InputSent(L, MethodName(L)); }

// Both limits are themselves refused, so accepted values run from -1073741823 to 1073741823 and
// the cast to int loses nothing.
int Coordinate(lua_State* L, int index) {
    const lua_Integer v = luaL_checkinteger(L, index);
    if (v <= -kCoordinateLimit || v >= kCoordinateLimit) {
        lua::RaiseError(L, "%s: coordinate %I out of range", MethodName(L), static_cast<LUAI_UACINT>(v));
    }
    return static_cast<int>(v);
}

// Takes up two argument slots, index and index + 1, so a caller reads its next argument from index
// + 2.
CPoint Point(lua_State* L, int index) { return CPoint(Coordinate(L, index), Coordinate(L, index + 1)); }

Button ButtonAt(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return Button::Left;
    const char* name = luaL_checkstring(L, index);
    if (SameName(name, "left")) return Button::Left;
    if (SameName(name, "right")) return Button::Right;
    if (SameName(name, "middle")) return Button::Middle;
    lua::RaiseError(L, "%s: unknown button '%s' (left, right or middle)", MethodName(L), name);
}

// Takes one name off the front per round: "ctrl+shift" yields "ctrl", then "shift", and the two
// are combined. Nil and an empty string both mean no keys. Spaces are not trimmed, so "ctrl +
// shift" fails on "ctrl ".
Keys KeysAt(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return window::kNoKeys;
    std::string_view text = luaL_checkstring(L, index);
    Keys keys = window::kNoKeys;
    while (!text.empty()) {
        const std::size_t plus = text.find('+');
        const std::string_view name = text.substr(0, plus);
        if (SameName(name, "shift")) {
            keys = keys | window::kShift;
        } else if (SameName(name, "ctrl") || SameName(name, "control")) {
            keys = keys | window::kControl;
        } else if (SameName(name, "alt")) {
            keys = keys | window::kAlt;
        } else {
            // The name is a view into a longer text and does not end in a zero byte, which %s
            // needs.
            const std::string copy(name);
            lua::RaiseError(L, "%s: unknown modifier key '%s' (shift, ctrl or alt)", MethodName(L),
                            copy.c_str());
        }
        text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    }
    return keys;
}

// Tests the Lua type instead of whether the value converts to a number, so the string "5" is the
// digit key (code 53) while the number 5 is the virtual key with code 5.
UINT KeyAt(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TNUMBER) {
        const lua_Integer vk = luaL_checkinteger(L, index);
        if (vk < 1 || vk > 254)
            lua::RaiseError(L, "%s: no virtual key %I", MethodName(L), static_cast<LUAI_UACINT>(vk));
        return static_cast<UINT>(vk);
    }
    const char* name = luaL_checkstring(L, index);
    const std::size_t length = std::strlen(name);
    if (length == 1 && ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z') ||
                        (name[0] >= 'a' && name[0] <= 'z'))) {
        // The virtual key codes of digits and letters are the ASCII codes of '0' to '9' and 'A' to
        // 'Z', so "a" and "A" both give 65.
        return static_cast<UINT>(name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]);
    }
    for (const NamedKey& key : kKeyNames) {
        if (SameName(name, key.name)) return key.vk;
    }
    if ((name[0] == 'F' || name[0] == 'f') && length >= 2 && length <= 3) {
        const int n = std::atoi(name + 1);
        // Writing n back as text and comparing refuses what atoi lets through: "F05" and "F1x"
        // both parse to a number in range but do not match. "F12" gives VK_F1 + 11. A lone "F" was
        // already taken as the letter above.
        if (n >= 1 && n <= 12 && std::to_string(n) == name + 1) return VK_F1 + static_cast<UINT>(n - 1);
    }
    lua::RaiseError(L, "%s: unknown key '%s'", MethodName(L), name);
}

int Paint(lua_State* L) {
    FormContainer& c = Self(L);
    lua::CallOut(L, [&] { c.Paint(); });
    return 0;
}

// form:png and form:pdf: what the form shows, written to the file the
// argument names; the writing runs outside Lua, since it paints (and
// handlers may run).
template <bool (FormContainer::*Write)(const std::string&, std::string*)>
int WriteForm(lua_State* L) {
    // One body serves both formats; the template argument selects the container's writer, and the
    // upvalue puts the right method name in the message.
    FormContainer& c = Self(L);
    const std::string path = luaL_checkstring(L, 2);
    std::string error;
    bool written = false;
    lua::CallOut(L, [&] { written = (c.*Write)(path, &error); });
    // The failure is carried out of the lambda in written and error, and raised only once CallOut
    // has returned.
    if (!written) lua::RaiseError(L, "%s: %s", MethodName(L), error.c_str());
    return 0;
}

int Trace(lua_State* L) {
    FormContainer& c = Self(L);
    const std::string path = luaL_checkstring(L, 2);
    std::string error;
    if (!c.WriteTrace(path, &error)) lua::RaiseError(L, "trace: %s", error.c_str());
    return 0;
}

int Pixel(lua_State* L) {
    FormContainer& c = Self(L);
    const CPoint p = Point(L, 2);
    // CLR_INVALID lies outside the 24 bits of a colour, so no real pixel can be mistaken for a
    // failed read; white is 0xFFFFFF.
    COLORREF color = CLR_INVALID;
    lua::CallOut(L, [&] { color = c.Pixel(p.x, p.y); });
    if (color == CLR_INVALID) {
        lua_pushnil(L);
    } else {
        lua_pushinteger(L, static_cast<lua_Integer>(color));
    }
    return 1;
}

int Size(lua_State* L) {
    FormContainer& c = Self(L);
    lua_pushinteger(L, c.Width());
    lua_pushinteger(L, c.Height());
    return 2;
}

int Resize(lua_State* L) {
    FormContainer& c = Self(L);
    const lua_Integer w = luaL_checkinteger(L, 2);
    const lua_Integer h = luaL_checkinteger(L, 3);
    // Checked while the values are still 64 bits wide: cast first, a width of 4294967297 would
    // pass as 1. A form of 65536 x 2048 just reaches the total that the message gives.
    if (!container::IsValidSize(w, h)) {
        lua::RaiseError(L,
                        "resize: no form of %I x %I pixels (each side 1 to 65536, at most 134217728 in all)",
                        static_cast<LUAI_UACINT>(w), static_cast<LUAI_UACINT>(h));
    }
    lua::CallOut(L, [&] { c.Resize(static_cast<int>(w), static_cast<int>(h)); });
    return 0;
}

int Move(lua_State* L) {
    window::InputInjector& hands = Hands(L);
    const CPoint p = Point(L, 2);
    const Keys keys = KeysAt(L, 4);
    // Comes after the last argument is read, so a call that fails on a bad argument is neither
    // told to the checks nor scripted.
    TellInput(L);
    hands.Move(p, keys);
    return 0;
}

// form:press, form:release and form:click: (x, y [, button [, keys]]).
template <void (window::InputInjector::*Action)(Button, CPoint, Keys)>
int ButtonAction(lua_State* L) {
    // The button comes before the keys, so a script that wants only keys passes nil for it:
    // form:click(5, 5, nil, "shift").
    window::InputInjector& hands = Hands(L);
    const CPoint p = Point(L, 2);
    const Button b = ButtonAt(L, 4);
    const Keys keys = KeysAt(L, 5);
    TellInput(L);
    (hands.*Action)(b, p, keys);
    return 0;
}

int DoubleClick(lua_State* L) {
    window::InputInjector& hands = Hands(L);
    const CPoint p = Point(L, 2);
    const Keys keys = KeysAt(L, 4);
    TellInput(L);
    hands.DoubleClick(p, keys);
    return 0;
}

// Argument slots: 2 and 3 hold the start, 4 and 5 the end, 6 the steps (1 when left out) and 7 the
// keys. The button is fixed to the left one.
int Drag(lua_State* L) {
    window::InputInjector& hands = Hands(L);
    const CPoint from = Point(L, 2);
    const CPoint to = Point(L, 4);
    const lua_Integer steps = luaL_optinteger(L, 6, 1);
    if (steps < 1 || steps > kMaxDragSteps) {
        lua::RaiseError(L, "drag: %I steps (1 to %I)", static_cast<LUAI_UACINT>(steps),
                        static_cast<LUAI_UACINT>(kMaxDragSteps));
    }
    const Keys keys = KeysAt(L, 7);
    TellInput(L);
    hands.Drag(Button::Left, from, to, static_cast<int>(steps), keys);
    return 0;
}

int KeyDown(lua_State* L) {
    window::InputInjector& hands = Hands(L);
    // Read in a statement of its own, so a bad key is reported before a bad modifier. Key methods
    // do not call TellInput, because the checks follow pointer actions only.
    const UINT vk = KeyAt(L, 2);
    hands.KeyDown(vk, KeysAt(L, 3));
    return 0;
}

int KeyUp(lua_State* L) {
    window::InputInjector& hands = Hands(L);
    const UINT vk = KeyAt(L, 2);
    hands.KeyUp(vk, KeysAt(L, 3));
    return 0;
}

int Key(lua_State* L) {
    window::InputInjector& hands = Hands(L);
    const UINT vk = KeyAt(L, 2);
    hands.KeyPress(vk, KeysAt(L, 3));
    return 0;
}

int Wait(lua_State* L) {
    window::InputInjector& hands = Hands(L);
    const lua_Integer ms = luaL_checkinteger(L, 2);
    // Refused before the cast to unsigned, which would turn -1 into a wait of 18446744073709551615
    // milliseconds.
    if (ms < 0) lua::RaiseError(L, "wait: %I milliseconds", static_cast<LUAI_UACINT>(ms));
    hands.Wait(static_cast<std::uint64_t>(ms));
    return 0;
}

int RunQueue(lua_State* L) {
    FormContainer& c = Self(L);
    lua::CallOut(L, [&] { c.Run(); });
    return 0;
}

int Time(lua_State* L) {
    FormContainer& c = Self(L);
    std::uint64_t now = 0;
    lua::CallOut(L, [&] { now = c.Now(); });
    lua_pushinteger(L, static_cast<lua_Integer>(now));
    return 1;
}

int Save(lua_State* L) {
    FormContainer& c = Self(L);
    std::vector<BYTE> state;
    lua::CallOut(L, [&] { state = c.SaveState(); });
    // Pushed with its length, because the state is binary and may contain zero bytes.
    lua_pushlstring(L, reinterpret_cast<const char*>(state.data()), state.size());
    return 1;
}

int Load(lua_State* L) {
    FormContainer& c = Self(L);
    std::size_t length = 0;
    const char* bytes = luaL_checklstring(L, 2, &length);
    // A view of memory that Lua owns. It stays valid through the load because the string remains
    // in argument slot 2.
    const std::span<const BYTE> state(reinterpret_cast<const BYTE*>(bytes), length);
    std::string error;
    bool loaded = false;
    lua::CallOut(L, [&] { loaded = c.LoadState(state, &error); });
    if (!loaded) lua::RaiseError(L, "load: %s", error.c_str());
    // Asked for after the load, so this is the new control; a failed load has raised above and
    // left ctl as it was. The value is duplicated because lua_setglobal pops one copy and the
    // other is returned.
    lua::PushObject(L, c.Control());
    lua_pushvalue(L, -1);
    lua_setglobal(L, "ctl");
    return 1;
}

int Properties(lua_State* L) {
    FormContainer& c = Self(L);
    std::string error;
    bool shown = false;
    lua::CallOut(L, [&] { shown = c.ShowProperties(&error); });
    if (!shown) lua::RaiseError(L, "properties: %s", error.c_str());
    return 0;
}

int OnDialog(lua_State* L) {
    // Called only for its check that the first argument is the form.
    Self(L);
    if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
    // Drops extra arguments and fills a missing handler with nil, so slot 2 exists in either case.
    lua_settop(L, 2);
    StoreDialogHandler(L, 2);
    return 0;
}

// A plain function, not a method, so its arguments start at 1. Red takes the low byte: rgb(255,
// 128, 0) is 255 + 128 * 256 = 33023, or 0x0080FF.
int Rgb(lua_State* L) {
    lua_Integer value = 0;
    for (int k = 0; k < 3; ++k) {
        const lua_Integer v = luaL_checkinteger(L, k + 1);
        if (v < 0 || v > 255) luaL_argerror(L, k + 1, "0 to 255 expected");
        value |= v << (8 * k);
    }
    lua_pushinteger(L, value);
    return 1;
}

int FormToString(lua_State* L) {
    // Does not use Self, because this function is registered without the name upvalue that Ref
    // needs for its error message.
    FormContainer& c = *static_cast<FormRef*>(luaL_checkudata(L, 1, kFormType))->container;
    lua_pushfstring(L, "form %dx%d", c.Width(), c.Height());
    return 1;
}

// Each name serves twice: as the key that a script calls and as the upvalue that MethodName reads.
const luaL_Reg kMethods[] = {
    {"paint", &lua::Protected<&Paint>},
    {"png", &lua::Protected<&WriteForm<&FormContainer::WritePng>>},
    {"trace", &lua::Protected<&Trace>},
    {"pdf", &lua::Protected<&WriteForm<&FormContainer::WritePdf>>},
    {"pixel", &lua::Protected<&Pixel>},
    {"size", &lua::Protected<&Size>},
    {"resize", &lua::Protected<&Resize>},
    {"move", &lua::Protected<&Move>},
    {"press", &lua::Protected<&ButtonAction<&window::InputInjector::Press>>},
    {"release", &lua::Protected<&ButtonAction<&window::InputInjector::Release>>},
    {"click", &lua::Protected<&ButtonAction<&window::InputInjector::Click>>},
    {"dblclick", &lua::Protected<&DoubleClick>},
    {"drag", &lua::Protected<&Drag>},
    {"keydown", &lua::Protected<&KeyDown>},
    {"keyup", &lua::Protected<&KeyUp>},
    {"key", &lua::Protected<&Key>},
    {"wait", &lua::Protected<&Wait>},
    {"run", &lua::Protected<&RunQueue>},
    {"time", &lua::Protected<&Time>},
    {"save", &lua::Protected<&Save>},
    {"load", &lua::Protected<&Load>},
    {"properties", &lua::Protected<&Properties>},
    {"ondialog", &lua::Protected<&OnDialog>},
};

}  // namespace

void OpenForm(lua_State* L, FormContainer& container, window::InputInjector* hands, ScriptChecks& checks) {
    *static_cast<FormRef*>(lua_newuserdatauv(L, sizeof(FormRef), 0)) = FormRef{&container, hands, &checks};
    // Pushes the metatable whether or not it is new, but returns true only the first time in a
    // state, so the fields are filled once and lua_setmetatable finds the table on top either way.
    if (luaL_newmetatable(L, kFormType)) {
        lua_createtable(L, 0, static_cast<int>(std::size(kMethods)));
        for (const luaL_Reg& method : kMethods) {
            lua_pushstring(L, method.name);
            // Pops the name just pushed and binds it as upvalue 1 of the method.
            lua_pushcclosure(L, method.func, 1);
            lua_setfield(L, -2, method.name);
        }
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, &FormToString);
        lua_setfield(L, -2, "__tostring");
        lua_pushliteral(L, "the form");
        // With this field set, getmetatable returns the text and setmetatable fails, so a script
        // cannot reach the method table that way.
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
    lua_setglobal(L, "form");
    lua_pushcfunction(L, &Rgb);
    lua_setglobal(L, "rgb");
}

}  // namespace duvo::script
