/*
 * Runs a script against a new headless container, or prints the control's type information, and
 * returns the exit status. RunScript copies the options into a ScriptRun and hands it with the
 * container to script::RunScript. Finish goes along as the callback for the end of the run, where
 * the files asked for are written.
 */
#include "ScriptRunner.h"

#include <cstdio>
#include <optional>
#include <string>

#include "HeadlessContainer.h"
#include "container/ControlFactory.h"
#include "lua/Automation.h"
#include "platform/print/PrintAnswer.h"
#include "script/ScriptRun.h"

namespace duvo::run {
namespace {

// The end of the run: every scripted action delivered, and the final paint
// with its PNG, PDF and trace.
void Finish(lua_State* L, const Options& options, HeadlessContainer& container) {
    // This runs even when no file is asked for, so that input scripted last still reaches the
    // control.
    lua::CallOut(L, [&] { container.Run(); });
    std::string error;
    // WritePdf paints by itself and leaves its trace in the container, so a separate Paint is
    // needed only without a PDF. With all three options the PNG and the trace follow that same
    // paint.
    if (!options.pdf.empty()) {
        bool written = false;
        lua::CallOut(L, [&] { written = container.WritePdf(options.pdf, &error); });
        if (!written) script::Fail(L, "duvo-run: " + error);
    } else if (!options.png.empty() || !options.trace.empty()) {
        lua::CallOut(L, [&] { container.Paint(); });
    }
    if (!options.png.empty() && !container.WritePng(options.png, &error))
        script::Fail(L, "duvo-run: " + error);
    if (!options.trace.empty() && !container.WriteTrace(options.trace, &error))
        script::Fail(L, "duvo-run: " + error);
}

}  // namespace

int RunScript(const Options& options) {
    HeadlessContainer container(options.width, options.height);
    // The command line's answer to the print dialogs, given when the script
    // has no handler (the options checked it).
    std::optional<print::PrintAnswer> printTo;
    if (!options.printTo.empty()) {
        std::string reason;
        printTo = print::PrintAnswer::Parse(options.printTo, &reason);
    }
    script::ScriptRun run;
    run.program = "duvo-run";
    run.script = options.script;
    run.args = options.args;
    run.events = options.events;
    run.strict = options.strict;
    run.hands = &container.Hands();
    run.escapeOn = &container.Display();
    // The run holds pointers to printTo and to parts of the container, and finish captures locals
    // by reference, so these must outlive the call below.
    run.printTo = printTo ? &*printTo : nullptr;
    run.finish = [&](lua_State* L) { Finish(L, options, container); };
    return script::RunScript(run, container);
}

int PrintTypeLibrary() {
    std::string error;
    const container::CreatedControl control = container::CreateControl(&error);
    const std::string text =
        control.dispatch ? container::DescribeTypeLibrary(control.dispatch.get(), &error) : "";
    // An empty text covers both failures, no control and no type library; either way the failed
    // call has put its reason in error.
    if (text.empty()) {
        std::fprintf(stderr, "duvo-run: %s\n", error.c_str());
        return 1;
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}

}  // namespace duvo::run
