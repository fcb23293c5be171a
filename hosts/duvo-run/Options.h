// The command line of duvo-run:
//   duvo-run [options] SCRIPT.lua [args...]
// Options come before the script; everything after the script is the
// script's own arguments, but for a "--" among them, which is not passed on.
// "--" before the script ends the options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace duvo::run {

struct Options {
    int width = 800;  // the form's client size, pixels
    int height = 500;
    std::string png;    // snapshot at the end, when not empty
    std::string trace;  // trace of the final paint, when not empty
    std::string pdf;    // the final paint as a PDF, when not empty
    // The answer to every print dialog that no form:ondialog handler
    // answers (print/PrintAnswer.h), when not empty.
    std::string printTo;
    bool events = false;
    bool strict = false;  // a warning on the script's calls fails the run
    bool typelib = false;
    bool help = false;
    bool version = false;  // --version: the tool's version
    std::string script;
    std::vector<std::string> args;
    // The remarks on args spelled like options (checks/ScriptArguments.h),
    // one line each, for standard error.
    std::vector<std::string> hints;
};

// The options, or nothing with the reason in *error.
std::optional<Options> ParseOptions(const std::vector<std::string>& argv, std::string* error);

// The text of --help.
extern const char* const kUsage;

}  // namespace duvo::run
