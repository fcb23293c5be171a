/*
 * Opens a screen window, runs the script on a form in it, and then leaves the chart to its user.
 * RunView builds the display, the registration, the window system and the form in that order, each
 * failure ending with status 1. Show is the script run's finish callback and holds the user's
 * session, so script::RunScript returns only after that session.
 */
#include "View.h"

#include <cstdio>
#include <memory>
#include <string>

#include "ScreenLines.h"
#include "ViewLoop.h"
#include "container/FormContainer.h"
#include "container/PrivateRegistration.h"
#include "lua/Automation.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/window/WindowSystem.h"
#include "script/ScriptRun.h"

namespace duvo::view {
namespace {

constexpr char kProgram[] = "duvo-view";

// The windows' title: the script's file name, then the program's.
std::string Title(const std::string& script) {
    // For "demo/plan.lua" the title is "plan.lua - duvo-view".
    const std::size_t slash = script.rfind('/');
    return (slash == std::string::npos ? script : script.substr(slash + 1)) + " - " + kProgram;
}

// The end of the script's run: the chart painted whole, the ready line at
// its presentation, then the user's session until the window closes.
void Show(lua_State* L, container::FormContainer& form, ScreenLines& lines) {
    lua::CallOut(L, [&] {
        // Arming comes before the paint, since the ready line is written at the next presentation
        // of the chart.
        lines.Arm();
        form.Paint();
        ViewLoop loop(form, L, stdout);
        // The loop runs inside the finish callback, while the Lua state that ViewLoop was given is
        // still there.
        form.System().RunModalLoop(loop);
    });
}

}  // namespace

int RunView(const Options& options) {
    // Line buffering sends each line out as it ends, even into a pipe, where stdout would
    // otherwise usually be fully buffered.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string error;
    const std::unique_ptr<sdl::SdlDisplay> screen = sdl::SdlDisplay::Open(Title(options.script), &error);
    if (!screen) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 1;
    }
    std::unique_ptr<container::PrivateRegistry> registry;
    if (!container::RegisterForThisRun(kProgram, DUVO_BUILD_MODULE, &registry, &error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 1;
    }
    window::WindowSystem system(*screen);
    container::FormContainer form(system, options.width, options.height);
    // The screen's window error is tested only after the form is made.
    if (!screen->WindowError().empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram, screen->WindowError().c_str());
        return 1;
    }
    // Declared after the screen, lines is destroyed before it and can still remove its callbacks
    // there.
    ScreenLines lines(*screen, form.Form().GetSafeHwnd(), stdout);

    script::ScriptRun run;
    run.program = kProgram;
    run.script = options.script;
    run.args = options.args;
    run.events = options.events;
    run.strict = options.strict;
    run.finish = [&](lua_State* L) { Show(L, form, lines); };
    return script::RunScript(run, form);
}

}  // namespace duvo::view
