#include "Options.h"

#include <string_view>

#include "checks/ScriptArguments.h"
#include "container/FormSize.h"

namespace duvo::view {
namespace {

// The names an argument after the script is compared with for the hint.
constexpr std::string_view kOptionNames[] = {"--size", "--events", "--strict", "--version", "--help", "-h"};

}  // namespace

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

std::optional<Options> ParseOptions(const std::vector<std::string>& argv, std::string* error) {
    Options o;
    std::size_t k = 0;
    for (; k < argv.size(); ++k) {
        const std::string& arg = argv[k];
        if (arg == "--") {
            ++k;
            break;
        }
        if (arg.empty() || arg[0] != '-' || arg == "-") break;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--events") {
            o.events = true;
        } else if (arg == "--strict") {
            o.strict = true;
        } else if (arg == "--size" || arg.rfind("--size=", 0) == 0) {
            std::string size;
            if (arg != "--size") {
                size = arg.substr(7);
            } else if (k + 1 < argv.size()) {
                size = argv[++k];
            }
            if (size.empty()) {
                *error = "--size needs a value";
                return std::nullopt;
            }
            if (!container::ParseSize(size, &o.width, &o.height)) {
                *error = "--size takes WxH, each side 1 to 65536 pixels and at most 134217728 in all, not '" +
                         size + "'";
                return std::nullopt;
            }
        } else {
            *error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    if (k < argv.size()) {
        o.script = argv[k];
        const std::span<const std::string> after(argv.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                                 argv.end());
        checks::ScriptArguments sorted = checks::SortScriptArguments("duvo-view", kOptionNames, after);
        o.args = std::move(sorted.passed);
        o.hints = std::move(sorted.hints);
    }
    if (o.script.empty() && !o.help && !o.version) {
        *error = "no script given";
        return std::nullopt;
    }
    return o;
}

}  // namespace duvo::view
