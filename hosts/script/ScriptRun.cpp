#include "ScriptRun.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "DialogResponder.h"
#include "EventPrinter.h"
#include "FormLibrary.h"
#include "ScriptChecks.h"
#include "lauxlib.h"
#include "lua/Automation.h"
#include "lua/Protected.h"
#include "lualib.h"

namespace duvo::script {
namespace {

// What the protected main function of the Lua state works with.
struct Run {
    const ScriptRun& run;
    container::FormContainer& form;
    ScriptChecks& checks;
};

// The script's globals, the script itself, then the container's end of the
// run.
int Main(lua_State* L) {
    const Run& r = *static_cast<const Run*>(lua_touserdata(L, 1));
    const ScriptRun& run = r.run;

    luaL_openlibs(L);
    lua::OpenAutomation(L);
    r.checks.Observe(L);
    lua::PushObject(L, r.form.Control());
    lua_setglobal(L, "ctl");
    OpenForm(L, r.form, run.hands, r.checks);

    lua_createtable(L, static_cast<int>(run.args.size()), 1);
    lua_pushstring(L, run.script.c_str());
    lua_rawseti(L, -2, 0);
    for (std::size_t k = 0; k < run.args.size(); ++k) {
        lua_pushstring(L, run.args[k].c_str());
        lua_rawseti(L, -2, static_cast<lua_Integer>(k + 1));
    }
    lua_setglobal(L, "arg");

    const int loaded = luaL_loadfilex(L, run.script.c_str(), "t");
    if (loaded == LUA_ERRFILE) Fail(L, std::string(run.program) + ": " + lua_tostring(L, -1));
    if (loaded != LUA_OK) lua_error(L);
    luaL_checkstack(L, static_cast<int>(run.args.size()) + 1, "too many script arguments");
    for (const std::string& a : run.args) lua_pushstring(L, a.c_str());
    lua_call(L, static_cast<int>(run.args.size()), 0);
    r.checks.Finished();

    if (run.finish) run.finish(L);
    return 0;
}

// The name Lua writes in the positions it gives in a chunk loaded from path:
// the path itself, or "..." and the path's end when the path is longer than
// Lua keeps of a chunk's name (60 bytes).
std::string PositionName(lua_State* L, const std::string& path) {
    const std::string chunk = "@" + path;
    if (luaL_loadbuffer(L, "", 0, chunk.c_str()) != LUA_OK) {
        lua_pop(L, 1);
        return path;
    }
    lua_Debug ar;
    lua_getinfo(L, ">S", &ar);
    return ar.short_src;
}

// The error value of a failed run as a text: a string, or a number as Lua
// writes it. A message that starts with a position in the script names the
// script by its path as the user gave it, whole, whatever its length.
std::string ErrorText(lua_State* L, const std::string& path, const std::string& positionName) {
    if (!lua_isstring(L, -1)) return std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
    std::string text = lua_tostring(L, -1);
    if (positionName != path && text.rfind(positionName + ":", 0) == 0)
        text.replace(0, positionName.size(), path);
    return text;
}

struct CloseState {
    void operator()(lua_State* L) const { lua_close(L); }
};

}  // namespace

void Fail(lua_State* L, const std::string& message) {
    lua_pushlstring(L, message.data(), message.size());
    lua_error(L);
    __builtin_unreachable();  // lua_error throws
}

int RunScript(const ScriptRun& run, container::FormContainer& form) {
    if (form.Failed()) {
        std::fprintf(stderr, "%s: %s\n", run.program, form.Error().c_str());
        return 1;
    }
    std::optional<EventPrinter> printer;
    if (run.events) {
        printer.emplace(stdout);
        printer->Attach(form.Control());
    }
    // Made once the state is, gone after it closes.
    std::optional<ScriptChecks> checks;
    // Closed before the form goes: closing disconnects the script's
    // handlers and drops its references on the control.
    const std::unique_ptr<lua_State, CloseState> state(luaL_newstate());
    lua_State* L = state.get();
    if (!L) {
        std::fprintf(stderr, "%s: cannot create the Lua state\n", run.program);
        return 1;
    }
    // Answers the control's dialogs through the script until the state closes.
    DialogResponder responder(L, run.program, run.escapeOn, run.printTo);
    const std::string positionName = PositionName(L, run.script);
    checks.emplace(form, run.script, positionName,
                   run.strict ? checks::Strictness::Strict : checks::Strictness::Warn);
    form.OnControlChanged([&](IDispatch* control) {
        if (printer) printer->Attach(control);
        checks->ControlReplaced(control);
    });
    Run r{run, form, *checks};
    lua_pushcfunction(L, &lua::Protected<&Main>);
    lua_pushlightuserdata(L, &r);
    const int status = lua_pcall(L, 1, 0, 0);
    form.OnControlChanged(nullptr);
    if (status != LUA_OK) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", ErrorText(L, run.script, positionName).c_str());
        return 1;
    }
    const int exit = checks->ExitStatus(0);
    if (exit != 0)
        std::fprintf(stderr, "%s: warnings given, and --strict makes them fail the run\n", run.program);
    return exit;
}

}  // namespace duvo::script
