/*
 * Reads the command line of duvo-view into an Options value, or gives the reason why it can't.
 * Options are taken one by one from a CommandLine object until none is left; TakeScript then
 * splits the rest into script, arguments and hints. The set is smaller than duvo-run's: there are
 * no output files, print answer or type library, so "--png" is an unknown option here.
 */
#include "Options.h"

#include <string_view>

#include "container/FormSize.h"
#include "script/CommandLine.h"

namespace duvo::view {
namespace {

// The names an argument after the script is compared with for the hint.
constexpr std::string_view kOptionNames[] = {"--size", "--events", "--strict", "--version", "--help", "-h"};

}  // namespace

// The option list, the 800x500 default and the keys are repeated here by hand: they have to follow
// ParseOptions, the initial values in Options and CommandOf in Commands.cpp.
const char* const kUsage =
    "Usage: duvo-view [options] SCRIPT.lua [args...]\n"
    "\n"
    "Runs a host script (Lua 5.4) as duvo-run does, against one planning chart\n"
    "control on a form in a window of the screen, then leaves the chart to its\n"
    "user until the window is closed. The script sees the control as `ctl` and\n"
    "the form as `form`; the input is the user's, so the form's methods that\n"
    "script input fail here. Dialogs nobody's script answers show as windows.\n"
    "\n"
    "Options:\n"
    "  --size WxH     size of the form in pixels (default 800x500)\n"
    "  --events       print every event the control fires, one line each\n"
    "  --strict       end with status 1 when a warning was given (below)\n"
    "  --version      print the version and exit\n"
    "  --help         print this text and exit\n"
    "\n"
    "Keys: Ctrl+P prints (the print dialog), Alt+Enter shows the control's\n"
    "properties, F1 its About box.\n"
    "\n"
    "Standard output, one line each:\n"
    "  ready WINDOW WxH      the chart shows: its window's id and the form's size\n"
    "  dialog WINDOW TITLE   a dialog's window shows\n"
    "  closed WINDOW         that dialog's window has gone\n"
    "  printed | not printed after a print asked with Ctrl+P\n"
    "\n"
    "Warnings: as duvo-run does, each call of the script on the control is\n"
    "checked and passed on unchanged; a mistake the control would store in\n"
    "silence is told on standard error as file:line: Member: message.\n"
    "Everything after SCRIPT.lua is the script's; an argument spelled like an\n"
    "option of duvo-view draws a hint on standard error, unless it follows\n"
    "\"--\" (which the script does not get).\n"
    "\n"
    "Exit status: 0 when the window is closed after the script ended normally,\n"
    "warnings or not; 1 without a screen, on a script error (one an event\n"
    "handler raises while the window shows closes it) or a failed call, with\n"
    "the message on standard error, or with --strict after a warning; 2 on a\n"
    "wrong command line.\n";

// An error returns nothing at all, even if earlier options were good, and leaves its reason in
// *error. Options that were not given keep the initial values of the struct.
std::optional<Options> ParseOptions(const std::vector<std::string>& argv, std::string* error) {
    Options o;
    script::CommandLine line("duvo-view", argv, kOptionNames);
    while (const std::string* option = line.NextOption()) {
        const std::string& arg = *option;
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // The loop goes on after this flag, so the options that follow it are still checked.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--events") {
            o.events = true;
        } else if (arg == "--strict") {
            o.strict = true;
        } else if (script::CommandLine::Is(arg, "--size")) {
            // The || keeps ParseSizeOption from running on an empty v when no value was found.
            // Both calls fill *error themselves, so the branch only has to return.
            if (!line.Value(arg, "--size", &v, error) ||
                !container::ParseSizeOption(v, &o.width, &o.height, error))
                return std::nullopt;
        } else {
            *error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // The script can be taken only once the loop has used up the options before it.
    line.TakeScript(&o.script, &o.args, &o.hints);
    // Only help and version do without a script. "--events" alone, for example, ends with "no
    // script given".
    if (o.script.empty() && !o.help && !o.version) {
        *error = "no script given";
        return std::nullopt;
    }
    return o;
}

}  // namespace duvo::view
