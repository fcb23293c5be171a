/*
 * Checks how the arguments after a script are sorted: what the script gets, and a hint for each
 * one that looks like an option of the runner.
 */
#include "checks/ScriptArguments.h"

#include <gtest/gtest.h>

namespace duvo::checks {
namespace {

// A name counts only when whole or followed by "=", so "--pngs" brings no hint.
const std::string_view kOptions[] = {"--size", "--png", "--events", "--help", "-h"};

// The argument is quoted as typed, the option without its value: "--size=640x480" is answered with
// "--size".
std::string Hint(const std::string& arg, const std::string& option) {
    return "duvo-run: \"" + arg + "\" comes after the script, so the script gets it; put " + option +
           " before the script for duvo-run to read it, or \"--\" before the script's arguments to pass them "
           "without this remark";
}

struct ArgumentsRow {
    const char* note;
    std::vector<std::string> args;
    std::vector<std::string> passed;
    std::vector<std::string> hints;
};

// Hints take nothing away: "--png" is still passed on. Only the first "--" is dropped, and it ends
// the hints; a second one goes to the script like any other argument.
TEST(ScriptArguments, HintsAtOptionsAndPassesAfterTheMarker) {
    const ArgumentsRow rows[] = {
        {"none", {}, {}, {}},
        {"the script's own", {"atelier", "3", "-v", "--verbose"}, {"atelier", "3", "-v", "--verbose"}, {}},
        {"an option and its value", {"--png", "x.png"}, {"--png", "x.png"}, {Hint("--png", "--png")}},
        {"an option with =", {"--size=640x480"}, {"--size=640x480"}, {Hint("--size=640x480", "--size")}},
        {"a short one", {"-h"}, {"-h"}, {Hint("-h", "-h")}},
        {"not an option's prefix", {"--pngs", "--sizes=1"}, {"--pngs", "--sizes=1"}, {}},
        {"two",
         {"--events", "a", "--help"},
         {"--events", "a", "--help"},
         {Hint("--events", "--events"), Hint("--help", "--help")}},

        {"after --, unremarked", {"--", "--png", "x.png"}, {"--png", "x.png"}, {}},
        {"before -- only",
         {"--events", "--", "--events", "--"},
         {"--events", "--events", "--"},
         {Hint("--events", "--events")}},
    };
    for (const ArgumentsRow& row : rows) {
        SCOPED_TRACE(row.note);
        const ScriptArguments sorted = SortScriptArguments("duvo-run", kOptions, row.args);
        EXPECT_EQ(sorted.passed, row.passed);
        EXPECT_EQ(sorted.hints, row.hints);
    }
}

}  // namespace
}  // namespace duvo::checks
