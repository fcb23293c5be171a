/*
 * Turns the arguments of duvo-run into an Options value, or into a reason for refusing them. A
 * CommandLine object walks the arguments: the loop takes options until none is left, and
 * TakeScript then fills in the script, its arguments and the hints. The first error ends the
 * parse. A new option needs a branch in the loop, a name in kOptionNames and a line in kUsage,
 * since nothing ties the three together.
 */
#include "Options.h"

#include <string_view>

#include "container/FormSize.h"
#include "platform/print/PrintAnswer.h"
#include "script/CommandLine.h"

namespace duvo::run {
namespace {

// The names an argument after the script is compared with for the hint.
constexpr std::string_view kOptionNames[] = {"--size",     "--png",    "--trace",   "--pdf",
                                             "--print-to", "--events", "--typelib", "--strict",
                                             "--version",  "--help",   "-h"};

}  // namespace

// The default size told here repeats the initial width and height in Options, so the two have to
// change together.
const char* const kUsage =
    "Usage: duvo-run [options] SCRIPT.lua [args...]\n"
    "\n"
    "Runs a host script (Lua 5.4) against one planning chart control on a\n"
    "headless form. The script sees the control as the global `ctl` and the\n"
    "form as `form`; its arguments are in `arg` (arg[0] is the script).\n"
    "\n"
    "Options:\n"
    "  --size WxH     size of the form in pixels (default 800x500)\n"
    "  --png FILE     paint the control and write the form as a PNG at the end\n"
    "  --trace FILE   paint the control and write the trace of that paint at the end\n"
    "  --pdf FILE     paint the control and write that paint as a one-page PDF at the end\n"
    "  --print-to D   answer every print dialog: pdf:FILE[@DPI] (a PDF file, 600 dpi\n"
    "                 by default), queue:NAME (a CUPS queue) or cancel; a script's\n"
    "                 form:ondialog handler answers first\n"
    "  --events       print every event the control fires, one line each\n"
    "  --strict       end with status 1 when a warning was given (below)\n"
    "  --typelib      print the control's type information and exit\n"
    "  --version      print the version and exit\n"
    "  --help         print this text and exit\n"
    "\n"
    "Warnings: each call of the script on the control is passed on unchanged\n"
    "and checked; a mistake the control would store in silence is told on\n"
    "standard error as file:line: Member: message (a date that is\n"
    "not YYYYMMDD, an end before its start, a time not HH:MM, an item or bar\n"
    "that is not there, an id passed twice, an item of no group while groups\n"
    "are shown, input before the control's first paint).\n"
    "\n"
    "Everything after SCRIPT.lua is the script's; an argument spelled like an\n"
    "option of duvo-run draws a hint on standard error, unless it follows\n"
    "\"--\" (which the script does not get).\n"
    "\n"
    "Exit status: 0 when the script ends normally, warnings or not; 1 on a\n"
    "script error or a failed call, with the message (file:line: message) on\n"
    "standard error, or with --strict after a warning; 2 on a wrong command\n"
    "line.\n";

// Fields are filled in a local Options that is returned only when the whole line passes, so a
// caller never sees a half-read one. Repeating a flag such as --events changes nothing.
std::optional<Options> ParseOptions(const std::vector<std::string>& argv, std::string* error) {
    Options o;
    script::CommandLine line("duvo-run", argv, kOptionNames);
    while (const std::string* option = line.NextOption()) {
        const std::string& arg = *option;
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Help does not end the loop, so a wrong option after it still fails the parse:
            // "--help --bogus" is refused because of "--bogus".
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--events") {
            o.events = true;
        } else if (arg == "--strict") {
            o.strict = true;
        } else if (arg == "--typelib") {
            o.typelib = true;
        } else if (script::CommandLine::Is(arg, "--size")) {
            // The size is parsed only if a value was found, and either step reports through the
            // same error. With "1024x600" the width becomes 1024 and the height 600; without the
            // option the defaults in Options stand.
            if (!line.Value(arg, "--size", &v, error) ||
                !container::ParseSizeOption(v, &o.width, &o.height, error))
                return std::nullopt;
        } else if (script::CommandLine::Is(arg, "--png")) {
            if (!line.Value(arg, "--png", &o.png, error)) return std::nullopt;
        } else if (script::CommandLine::Is(arg, "--trace")) {
            if (!line.Value(arg, "--trace", &o.trace, error)) return std::nullopt;
        } else if (script::CommandLine::Is(arg, "--pdf")) {
            if (!line.Value(arg, "--pdf", &o.pdf, error)) return std::nullopt;
        } else if (script::CommandLine::Is(arg, "--print-to")) {
            if (!line.Value(arg, "--print-to", &o.printTo, error)) return std::nullopt;
            // Only the validity of the answer matters here: the parsed result is dropped, the text
            // stays in o.printTo, and RunScript parses it again. Checking now turns a bad value
            // into a command line error before any container is made. The reason has its own
            // string so that the option's name can be put before it.
            std::string reason;
            if (!print::PrintAnswer::Parse(o.printTo, &reason)) {
                *error = "--print-to: " + reason;
                return std::nullopt;
            }
        } else {
            *error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // This has to follow the loop, which leaves the script and what comes after it. An empty
    // o.script afterwards means that no script was named.
    line.TakeScript(&o.script, &o.args, &o.hints);
    // Help, version and type library are answered by main without running a script, so they may
    // stand alone: "--typelib" passes, while "--strict" by itself is refused.
    if (o.script.empty() && !o.help && !o.version && !o.typelib) {
        *error = "no script given";
        return std::nullopt;
    }
    return o;
}

}  // namespace duvo::run
