/*
 * Answers a dialog from inside its modal loop. OnDialog describes the dialog, then turns to the
 * script's handler, the print answer, an Escape on the headless display or the user. On the
 * handler's path CallHandler builds the Lua table and calls the function, AnswerOf reads the
 * result into a DialogAnswer, and dialog::Answer applies it. All of that runs under lua_pcall: an
 * error is kept as the session's pending one and the dialog is cancelled. The handler sits in the
 * registry, where StoreDialogHandler puts it and OnDialog looks it up.
 */
#include "DialogResponder.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "lauxlib.h"
#include "lua/Protected.h"
#include "lua/Session.h"
#include "platform/base/Cp1252.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/MessageBox.h"
#include "platform/gdi/Png.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/PrintAnswer.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "platform/window/VirtualKeys.h"

namespace duvo::script {
namespace {

// Registry key of the handler: the address of this.
const char kHandlerKey = 0;

// What the protected call works with, passed as light userdata.
struct Call {
    // Both are borrowed from OnDialog, whose frame outlives the protected call.
    CDialog* dialog;
    const dialog::DialogDescription* description;
};

// Dialog text is code page 1252 and Lua gets UTF-8. The explicit length keeps a text with zero
// bytes whole.
void PushText(lua_State* L, const CString& text) {
    const std::string utf8 = cp1252::ToUtf8(text.bytes());
    lua_pushlstring(L, utf8.data(), utf8.size());
}

// Needs a string or a number at index, since lua_tolstring gives null for other types; the callers
// check that first. A number is turned into a string in its own stack slot.
CString TextOf(lua_State* L, int index) {
    std::size_t length = 0;
    const char* utf8 = lua_tolstring(L, index, &length);
    return CString(cp1252::FromUtf8(std::string_view(utf8, length)));
}

void SetInteger(lua_State* L, const char* field, lua_Integer value) {
    lua_pushinteger(L, value);
    lua_setfield(L, -2, field);
}

void SetBoolean(lua_State* L, const char* field, bool value) {
    lua_pushboolean(L, value);
    lua_setfield(L, -2, field);
}

// d:png(file), while the handler runs: the dialog is the userdata upvalue's.
int DialogPng(lua_State* L) {
    auto** dialog = static_cast<CDialog**>(lua_touserdata(L, lua_upvalueindex(1)));
    // In d:png(file) argument 1 is d itself, so the path is argument 2.
    const std::string path = luaL_checkstring(L, 2);
    const gdi::Surface* surface = *dialog ? dialog::SurfaceOf(**dialog) : nullptr;
    if (!surface) return luaL_error(L, "png: the dialog is closed");
    std::string error;
    if (!gdi::WritePng(*surface, path, &error)) return luaL_error(L, "png: %s", error.c_str());
    return 0;
}

void PushControl(lua_State* L, const dialog::ControlState& c) {
    lua_createtable(L, 0, 12);
    SetInteger(L, "id", c.id);
    lua_pushstring(L, dialog::KindName(c.kind));
    lua_setfield(L, -2, "kind");
    PushText(L, c.text);
    lua_setfield(L, -2, "text");
    SetInteger(L, "x", c.rect.left);
    SetInteger(L, "y", c.rect.top);
    SetInteger(L, "width", c.rect.Width());
    SetInteger(L, "height", c.rect.Height());
    SetBoolean(L, "enabled", c.enabled);
    SetBoolean(L, "focused", c.focused);
    SetBoolean(L, "default", c.isDefault);
    if (c.kind == dialog::ControlKind::ListBox || c.kind == dialog::ControlKind::Tabs) {
        lua_createtable(L, static_cast<int>(c.items.size()), 0);
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            PushText(L, c.items[k]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(k) + 1);
        }
        lua_setfield(L, -2, "items");
        // Positions count from 0 here and from 1 in Lua, so selection 0 is given as 1, matching
        // items. A negative selection sets no field.
        if (c.selection >= 0) SetInteger(L, "selection", c.selection + 1);
    }
}

// The table the handler gets, its d:png working on the dialog of handle (a
// userdata holding a CDialog*) at index.
void PushDescription(lua_State* L, const dialog::DialogDescription& d, int handle) {
    lua_createtable(L, 0, 9);
    PushText(L, d.title);
    lua_setfield(L, -2, "title");
    SetInteger(L, "width", d.size.cx);
    SetInteger(L, "height", d.size.cy);
    lua_createtable(L, 0, 2);
    SetInteger(L, "x", d.units.baseX);
    SetInteger(L, "y", d.units.baseY);
    lua_setfield(L, -2, "units");
    // Id 0 stands for no such control; the field is left out, and the script reads nil.
    if (d.defaultButton != 0) SetInteger(L, "default", d.defaultButton);
    if (d.focus != 0) SetInteger(L, "focus", d.focus);
    lua_newtable(L);
    lua_Integer texts = 0;
    for (const dialog::ControlState& c : d.controls) {
        // Static texts get a counter of their own, because skipped controls would otherwise leave
        // holes in the array.
        if (c.kind != dialog::ControlKind::Static) continue;
        PushText(L, c.text);
        lua_rawseti(L, -2, ++texts);
    }
    lua_setfield(L, -2, "texts");
    lua_createtable(L, static_cast<int>(d.controls.size()), 0);
    for (std::size_t k = 0; k < d.controls.size(); ++k) {
        PushControl(L, d.controls[k]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(k) + 1);
    }
    lua_setfield(L, -2, "controls");
    // handle has to be an absolute index, as the tables pushed since would shift a relative one.
    // The closure shares the userdata itself, not a copy of the pointer in it, so d:png sees a
    // later change to that pointer.
    lua_pushvalue(L, handle);
    lua_pushcclosure(L, &lua::Protected<&DialogPng>, 1);
    lua_setfield(L, -2, "png");
}

// A caption without its mnemonic marks.
CString Plain(const CString& caption) {
    CString plain;
    for (int i = 0; i < caption.GetLength(); ++i) {
        char c = caption[i];
        // The character after a '&' is taken as it stands: "&Yes" gives "Yes", "A && B" gives "A &
        // B", and a '&' at the very end stays.
        if (c == '&' && i + 1 < caption.GetLength()) c = caption[++i];
        plain += c;
    }
    return plain;
}

// Fails the script at the line that opened the dialog, the answer of who
// (the handler's, --print-to's) refused.
[[noreturn]] void Refuse(lua_State* L, const dialog::DialogDescription& d, const std::string& what,
                         const char* who = "ondialog") {
    // Level 0 is the protected C function, level 1 the C function through which the script called
    // out, level 2 the script code that called it. Where that level has no current line, the
    // position is an empty string.
    luaL_where(L, 2);
    const std::string title = cp1252::ToUtf8(d.title.bytes());
    lua_pushfstring(L, "%s: %s in the dialog \"%s\"", who, what.c_str(), title.c_str());
    lua_concat(L, 2);
    lua_error(L);
    __builtin_unreachable();  // lua_error throws
}

// The button named by the value at index: an id, or a push button's caption.
int ButtonAt(lua_State* L, int index, const dialog::DialogDescription& d) {
    // True for Lua integers only: the float 2.0 is refused further down, and the string "2" is
    // looked up as a caption.
    if (lua_isinteger(L, index)) {
        const lua_Integer id = lua_tointeger(L, index);
        // Tested before the cast, which would cut the 64-bit 4294967298 down to button 2.
        if (id < INT32_MIN || id > INT32_MAX) Refuse(L, d, "no button " + std::to_string(id));
        return static_cast<int>(id);
    }
    if (lua_type(L, index) == LUA_TSTRING) {
        const CString wanted = Plain(TextOf(L, index));
        // Both captions lose their marks and the comparison ignores case, so "cancel" finds
        // "&Cancel". Of several buttons with the same caption the first in the list wins.
        for (const dialog::ControlState& c : d.controls)
            if (c.kind == dialog::ControlKind::Button && Plain(c.text).CompareNoCase(wanted) == 0)
                return c.id;
        Refuse(L, d, "no button \"" + std::string(lua_tostring(L, index)) + "\"");
    }
    Refuse(L, d, std::string("a button is an id or a caption, not a ") + luaL_typename(L, index));
}

// The pointer leads into d.controls and lasts as long as d does. If an id occurs twice, the first
// control counts.
const dialog::ControlState* ControlOf(const dialog::DialogDescription& d, int id) {
    const auto it = std::find_if(d.controls.begin(), d.controls.end(),
                                 [&](const dialog::ControlState& c) { return c.id == id; });
    return it == d.controls.end() ? nullptr : &*it;
}

// The value at index for the control of that id: a text, or for list boxes
// and tabs a position in items (counted from 1) too.
dialog::FieldValue ValueAt(lua_State* L, int index, const dialog::DialogDescription& d, int id) {
    const dialog::ControlState* control = ControlOf(d, id);
    if (!control) Refuse(L, d, "no control " + std::to_string(id));
    const bool listed =
        control->kind == dialog::ControlKind::ListBox || control->kind == dialog::ControlKind::Tabs;
    // An integer for a list is a position: with three items 1 to 3 become 0 to 2, while 0 and 4
    // are refused. The string "3" is no integer to Lua and goes on as an item's text.
    if (listed && lua_isinteger(L, index)) {
        const lua_Integer position = lua_tointeger(L, index);
        if (position < 1 || position > static_cast<lua_Integer>(control->items.size()))
            Refuse(L, d, "no item " + std::to_string(position) + " in control " + std::to_string(id));
        return static_cast<int>(position - 1);
    }
    // A number that is not a list position travels as text, so 600 for an edit field becomes
    // "600".
    if (lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER) return TextOf(L, index);
    Refuse(L, d, std::string("control ") + std::to_string(id) + " takes no " + luaL_typename(L, index));
}

// The answer the handler's result (on top) stands for; false for nil.
bool AnswerOf(lua_State* L, const dialog::DialogDescription& d, dialog::DialogAnswer& answer) {
    // Fixed as an absolute index, because the lookups below push values above the result.
    const int result = lua_gettop(L);
    switch (lua_type(L, result)) {
        case LUA_TNIL:
            return false;
        case LUA_TNUMBER:
        case LUA_TSTRING:
            answer.button = ButtonAt(L, result, d);
            return true;
        case LUA_TTABLE:
            break;
        default:
            Refuse(L, d,
                   std::string("the handler returned a ") + luaL_typename(L, result) +
                       ", not a button or an answer");
    }
    // The default button holds unless the table names another. A dialog without one leaves 0 here,
    // which is refused below once the table had its chance to name a button.
    answer.button = d.defaultButton;
    if (lua_getfield(L, result, "button") != LUA_TNIL) answer.button = ButtonAt(L, -1, d);
    lua_pop(L, 1);
    if (answer.button == 0) Refuse(L, d, "no default button to press");
    const int values = lua_getfield(L, result, "values");
    if (values == LUA_TTABLE) {
        // Given in the order of the ids, whatever the table's order.
        std::set<lua_Integer> ids;
        lua_pushnil(L);
        // lua_next needs the previous key on top, so the loop pops just the value. The key is only
        // read as an integer, never converted to a string, which would upset the traversal.
        while (lua_next(L, -2) != 0) {
            lua_pop(L, 1);
            const lua_Integer id = lua_isinteger(L, -1) ? lua_tointeger(L, -1) : 0;
            if (!lua_isinteger(L, -1) || id < INT32_MIN || id > INT32_MAX)
                Refuse(L, d, "values are given by control id");
            ids.insert(id);
        }
        // The set runs in ascending order: keys 1002 and 1001 enter the answer as 1001, 1002.
        for (const lua_Integer id : ids) {
            // This pushes a copy, so TextOf converting a number in place leaves the script's table
            // as it was.
            lua_rawgeti(L, -1, id);
            answer.values.emplace_back(static_cast<int>(id), ValueAt(L, -1, d, static_cast<int>(id)));
            lua_pop(L, 1);
        }
    } else if (values != LUA_TNIL) {
        Refuse(L, d, "values is a table of control ids");
    }
    lua_pop(L, 1);
    return true;
}

// Runs protected: calls the handler with the dialog and gives its answer.
int CallHandler(lua_State* L) {
    const auto* call = static_cast<const Call*>(lua_touserdata(L, 1));
    // The dialog behind d:png, kept on the stack and emptied once the
    // handler returns: a d the script keeps no longer reaches it.
    auto** handle = static_cast<CDialog**>(lua_newuserdatauv(L, sizeof(CDialog*), 0));
    *handle = call->dialog;
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kHandlerKey);
    // The stack holds the Call at 1, the userdata at 2 and the handler at 3. The table pushed here
    // becomes the handler's one argument.
    PushDescription(L, *call->description, 2);
    // Asking for exactly one result turns a handler that returns nothing into one that returns
    // nil.
    lua_call(L, 1, 1);
    *handle = nullptr;
    dialog::DialogAnswer answer;
    // For nil the call still ends without an error, so OnDialog does not cancel the dialog and its
    // modal loop goes on.
    if (!AnswerOf(L, *call->description, answer)) return 0;
    std::string error;
    // A refusal becomes a Lua error naming the dialog, which OnDialog's lua_pcall catches.
    if (!dialog::Answer(*call->dialog, answer, &error)) Refuse(L, *call->description, error);
    return 0;
}

// What the protected refusal of a --print-to answer works with.
struct Refusal {
    const dialog::DialogDescription* description;
    std::string what;
};

// Runs protected: fails the script for a --print-to answer the dialog
// could not take.
int RefusePrintAnswer(lua_State* L) {
    const auto* refusal = static_cast<const Refusal*>(lua_touserdata(L, 1));
    // Refuse does not return, so no result is needed after it.
    Refuse(L, *refusal->description, refusal->what, "--print-to");
}

// The one line of a dialog that no one answers.
void SayEscapePressed(const char* program, const CDialog& dialog, const dialog::DialogDescription& d) {
    std::string line = std::string(program) + ": no form:ondialog handler: Escape pressed in the dialog \"" +
                       cp1252::ToUtf8(d.title.bytes()) + "\"";
    if (dialog::IsMessageBox(dialog)) {
        // The first static control supplies the message; a box without one gets the line with its
        // title alone.
        const auto text =
            std::find_if(d.controls.begin(), d.controls.end(),
                         [](const dialog::ControlState& c) { return c.kind == dialog::ControlKind::Static; });
        if (text != d.controls.end()) line += " saying \"" + cp1252::ToUtf8(text->text.bytes()) + "\"";
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

// The pointers are only stored. m_scope, the last member, is built from *this after them, so they
// are set by then.
DialogResponder::DialogResponder(lua_State* L, const char* program, window::HeadlessDisplay* escapeOn,
                                 const print::PrintAnswer* printTo)
    : m_state(L), m_program(program), m_escapeOn(escapeOn), m_printTo(printTo) {}

void DialogResponder::OnDialog(CDialog& dialog) {
    const auto& session = lua::Session::Of(m_state);
    // The script may have called out from a coroutine; the handler then runs on that thread rather
    // than on m_state.
    lua_State* L = session->Thread();
    // Call and Refusal point at this description, so it has to live until the protected calls are
    // over.
    const dialog::DialogDescription description = dialog::Describe(dialog);
    // With the state closing, an earlier error waiting or no stack to be had, no handler may run,
    // and ending the dialog lets its modal loop finish. IsOpen comes first, so that a closing
    // state is not touched. lua_checkstack reports failure by its result instead of raising, which
    // matters outside a protected call.
    if (!session->IsOpen() || lua::Session::HasPendingError(L) || !lua_checkstack(L, 8)) {
        dialog.EndDialog(IDCANCEL);
        return;
    }
    const int type = lua_rawgetp(L, LUA_REGISTRYINDEX, &kHandlerKey);
    lua_pop(L, 1);
    // Null for any other dialog, which then goes on to Escape or to the user.
    auto* printDialog = dynamic_cast<CPrintDialog*>(&dialog);
    if (type != LUA_TFUNCTION && printDialog && m_printTo) {
        Refusal refusal{&description, ""};
        if (m_printTo->Give(*printDialog, &refusal.what)) return;
        lua_pushcfunction(L, &lua::Protected<&RefusePrintAnswer>);
        lua_pushlightuserdata(L, &refusal);
        // The status needs no test: RefusePrintAnswer ends in an error on every path, so an error
        // value is on top for KeepPendingError to pop.
        lua_pcall(L, 1, 0, 0);
        lua::Session::KeepPendingError(L);
        dialog.EndDialog(IDCANCEL);
        return;
    }
    if (type != LUA_TFUNCTION) {
        // On a screen the user answers it in its window.
        if (!m_escapeOn) return;
        SayEscapePressed(m_program, dialog, description);
        // The dialog gets a key press rather than EndDialog, so its own handling of Escape decides
        // what happens.
        window::InputInjector(*m_escapeOn, dialog).KeyPress(VK_ESCAPE);
        return;
    }
    Call call{&dialog, &description};
    // A C function without upvalues and a light userdata are pushed without allocating, so neither
    // push can raise a memory error here, outside the protected call.
    lua_pushcfunction(L, &lua::Protected<&CallHandler>);
    lua_pushlightuserdata(L, &call);
    // KeepPendingError pops the error value, which leaves the stack as it was on entry. Ending the
    // dialog then lets the call that opened it return.
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        lua::Session::KeepPendingError(L);
        dialog.EndDialog(IDCANCEL);
    }
}

// Pushes a copy first, since lua_rawsetp pops what it stores and the caller's stack must stay as
// it was. There is one slot for the whole Lua state, so a new handler replaces the last; storing
// nil empties it, and OnDialog then finds no function.
void StoreDialogHandler(lua_State* L, int index) {
    lua_pushvalue(L, index);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kHandlerKey);
}

}  // namespace duvo::script
