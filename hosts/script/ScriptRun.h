// A host script's run against a container's form, the same for every
// container: a Lua state with the control as the global `ctl`, the form as
// `form` (FormLibrary.h) and the script's arguments in `arg` (arg[0] is the
// script), the control's events printed when asked (EventPrinter.h), its
// dialogs answered (DialogResponder.h), what the script hands the control
// checked (ScriptChecks.h); then what the container does once
// the script is over (finish), the script's event handlers still running as
// the control fires events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "container/FormContainer.h"
#include "lua.h"

namespace duvo::window {
class HeadlessDisplay;
class InputInjector;
}  // namespace duvo::window

namespace duvo::print {
class PrintAnswer;
}

namespace duvo::script {

struct ScriptRun {
    const char* program = "";  // the program's name, which starts its messages ("duvo-run")
    std::string script;        // the script's path
    std::vector<std::string> args;
    bool events = false;  // every event on standard output, one line each
    bool strict = false;  // a warning on what the script hands the control fails the run
    // The hands that script input on the form, null where the user's hands
    // give it (a screen), and the display on which Escape is scripted in a
    // dialog that nothing answers, null where its user answers it.
    window::InputInjector* hands = nullptr;
    window::HeadlessDisplay* escapeOn = nullptr;
    // The answer to every print dialog no script handler answers, or null.
    const print::PrintAnswer* printTo = nullptr;
    // Runs in the Lua state once the script ended normally; it calls out of
    // Lua through lua::CallOut and fails the run with Fail.
    std::function<void(lua_State* L)> finish;
};

// Runs run.script against form and returns the exit status: 0 when it ends
// normally, 1 after writing the error to standard error (the script's
// position first when it has one, else the program's name), and 1 when it
// ended normally but strict and a warning was given.
int RunScript(const ScriptRun& run, container::FormContainer& form);

// Fails the run with message as it stands, without a position.
[[noreturn]] void Fail(lua_State* L, const std::string& message);

}  // namespace duvo::script
