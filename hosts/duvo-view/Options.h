// The command line of duvo-view:
//   duvo-view [options] SCRIPT.lua [args...]
// Options come before the script; everything after the script is the
// script's own arguments, but for a "--" among them, which is not passed on.
// "--" before the script ends the options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace duvo::view {

struct Options {
    int width = 800;  // the form's client size, pixels
    int height = 500;
    bool events = false;
    bool strict = false;  // a warning on the script's calls fails the run
    bool version = false;
    bool help = false;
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

}  // namespace duvo::view
