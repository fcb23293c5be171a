// The arguments a program hands to its script, everything after the
// script's name, and the hints it gives about them: an argument spelt like
// one of the program's own options (`duvo-run s.lua --png x.png`) is most
// likely meant for the program, which reads options only before the script.
// The script still gets it; the program says so on standard error. A "--"
// after the script says that what follows is the script's: it is not passed
// on itself, and nothing after it draws a hint.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace duvo::checks {

struct ScriptArguments {
    std::vector<std::string> passed;  // what the script gets, in order
    std::vector<std::string> hints;   // one line each, without a newline
};

// program: the program's name for the hints ("duvo-run"); options: its
// option names ("--size", "--png", "-h"...), each also matched when written
// "--size=800x500"; args: the command line after the script's name.
ScriptArguments SortScriptArguments(std::string_view program, std::span<const std::string_view> options,
                                    std::span<const std::string> args);

}  // namespace duvo::checks
