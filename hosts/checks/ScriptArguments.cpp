/*
 * Splits a script's command line at the first "--": arguments before it are passed on and compared
 * with the program's options, those after it are passed on unexamined. A match adds a hint but
 * never holds the argument back.
 */
#include "ScriptArguments.h"

#include <algorithm>

namespace duvo::checks {
namespace {

bool LooksLike(std::string_view arg, std::string_view option) {
    if (arg == option) return true;
    // Only long options take the "=" form: "--size=800x500" matches "--size", "--sizes" does not.
    // The length test keeps the index below in range.
    return option.starts_with("--") && arg.size() > option.size() && arg.starts_with(option) &&
           arg[option.size()] == '=';
}

}  // namespace

ScriptArguments SortScriptArguments(std::string_view program, std::span<const std::string_view> options,
                                    std::span<const std::string> args) {
    ScriptArguments out;
    const auto end = std::find(args.begin(), args.end(), "--");
    for (auto arg = args.begin(); arg != end; ++arg) {
        out.passed.push_back(*arg);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](std::string_view o) { return LooksLike(*arg, o); });
        if (option == options.end()) continue;
        std::string hint(program);
        hint += ": \"" + *arg + "\" comes after the script, so the script gets it; put " +
                std::string(*option) + " before the script for " + std::string(program) +
                " to read it, or \"--\" before the script's "
                "arguments to pass them without this remark";
        out.hints.push_back(std::move(hint));
    }
    // end + 1 skips the separator itself, and exists only if one was found. A second "--" is
    // passed like any argument.
    if (end != args.end()) out.passed.insert(out.passed.end(), end + 1, args.end());
    return out;
}

}  // namespace duvo::checks
