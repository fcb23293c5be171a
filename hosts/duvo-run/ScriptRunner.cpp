#include "ScriptRunner.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "DialogResponder.h"
#include "EventPrinter.h"
#include "FormLibrary.h"
#include "HeadlessContainer.h"
#include "lauxlib.h"
#include "lua/Automation.h"
#include "lua/Protected.h"
#include "lualib.h"
#include "platform/print/PrintAnswer.h"

namespace duvo::run {
namespace {

// What the protected main function of the Lua state works with.
struct Run {
    const Options& options;
    HeadlessContainer& container;
};

// Raises message as it stands, without a position.
[[noreturn]] void Fail(lua_State* L, const std::string& message) {
    lua_pushlstring(L, message.data(), message.size());
    lua_error(L);
    __builtin_unreachable();  // lua_error throws
}

// The script's globals, the script itself, then the end of the run: every
// scripted action delivered, and the final paint with its PNG and trace.
int Main(lua_State* L) {
    const Run& run = *static_cast<const Run*>(lua_touserdata(L, 1));
    HeadlessContainer& container = run.container;
    const Options& options = run.options;

    luaL_openlibs(L);
    lua::OpenAutomation(L);
    lua::PushObject(L, container.Control());
    lua_setglobal(L, "ctl");
    OpenForm(L, container);

    lua_createtable(L, static_cast<int>(options.args.size()), 1);
    lua_pushstring(L, options.script.c_str());
    lua_rawseti(L, -2, 0);
    for (std::size_t k = 0; k < options.args.size(); ++k) {
        lua_pushstring(L, options.args[k].c_str());
        lua_rawseti(L, -2, static_cast<lua_Integer>(k + 1));
    }
    lua_setglobal(L, "arg");

    const int loaded = luaL_loadfilex(L, options.script.c_str(), "t");
    if (loaded == LUA_ERRFILE) Fail(L, std::string("duvo-run: ") + lua_tostring(L, -1));
    if (loaded != LUA_OK) lua_error(L);
    luaL_checkstack(L, static_cast<int>(options.args.size()) + 1, "too many script arguments");
    for (const std::string& a : options.args) lua_pushstring(L, a.c_str());
    lua_call(L, static_cast<int>(options.args.size()), 0);

    lua::CallOut(L, [&] { container.Run(); });
    std::string error;
    if (!options.pdf.empty()) {
        bool written = false;
        lua::CallOut(L, [&] { written = container.WritePdf(options.pdf, &error); });
        if (!written) Fail(L, "duvo-run: " + error);
    } else if (!options.png.empty() || !options.trace.empty()) {
        lua::CallOut(L, [&] { container.Paint(); });
    }
    if (!options.png.empty() && !container.WritePng(options.png, &error)) Fail(L, "duvo-run: " + error);
    if (!options.trace.empty() && !container.WriteTrace(options.trace, &error)) Fail(L, "duvo-run: " + error);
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

int RunScript(const Options& options) {
    HeadlessContainer container(options.width, options.height);
    if (container.Failed()) {
        std::fprintf(stderr, "duvo-run: %s\n", container.Error().c_str());
        return 1;
    }
    std::optional<EventPrinter> printer;
    if (options.events) {
        printer.emplace(stdout);
        printer->Attach(container.Control());
        container.OnControlChanged([&](IDispatch* control) { printer->Attach(control); });
    }
    // Closed before the container goes: closing disconnects the script's
    // handlers and drops its references on the control.
    const std::unique_ptr<lua_State, CloseState> state(luaL_newstate());
    lua_State* L = state.get();
    if (!L) {
        std::fputs("duvo-run: cannot create the Lua state\n", stderr);
        return 1;
    }
    // The command line's answer to the print dialogs, given when the script
    // has no handler (the options checked it).
    std::optional<print::PrintAnswer> printTo;
    if (!options.printTo.empty()) {
        std::string reason;
        printTo = print::PrintAnswer::Parse(options.printTo, &reason);
    }
    // Answers the control's dialogs through the script until the state closes.
    DialogResponder responder(L, container.Display(), printTo ? &*printTo : nullptr);
    const std::string positionName = PositionName(L, options.script);
    Run run{options, container};
    lua_pushcfunction(L, &lua::Protected<&Main>);
    lua_pushlightuserdata(L, &run);
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", ErrorText(L, options.script, positionName).c_str());
        return 1;
    }
    return 0;
}

int PrintTypeLibrary() {
    std::string error;
    const CreatedControl control = CreateControl(&error);
    const std::string text = control.dispatch ? DescribeTypeLibrary(control.dispatch.get(), &error) : "";
    if (text.empty()) {
        std::fprintf(stderr, "duvo-run: %s\n", error.c_str());
        return 1;
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}

}  // namespace duvo::run
