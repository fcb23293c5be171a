// Host scripts that check themselves (scripts/*.lua): each ends normally, and
// what it leaves in the file it is given shows what it drew.
#include <gtest/gtest.h>

#include "DuvoRun.h"
#include "platform/gdi/Png.h"

using namespace run_test;

namespace {

// Runs scripts/<name> with one argument, the path of an output file, and
// returns that file's contents; the script's warnings are these lines
// (after "<script>:").
std::string RunChecked(const std::string& name, const std::string& output,
                       const std::vector<std::string>& warnings = {}) {
    const std::string path = OutputPath(output);
    const Result r = RunDuvo({TestScript(name), path});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string expected;
    for (const std::string& warning : warnings) expected += TestScript(name) + ":" + warning + "\n";
    EXPECT_EQ(r.err, expected);
    return ReadFile(path);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(DuvoRunScripts, EveryMemberIsReachedByNameWithItsDispid) {
    const std::string trace = RunChecked("members.lua", "members.trace");
    EXPECT_TRUE(Has(trace, "\"Quatre\"")) << "AddItem with four arguments";
    EXPECT_TRUE(Has(trace, "\"Sept\"")) << "AddItem with seven arguments";
    EXPECT_TRUE(Has(trace, "topleft=#FF0000 bottomright=#0000FF"))
        << "the borders given to the item of seven";
    EXPECT_TRUE(Has(trace, "topleft=#000000 bottomright=#000000")) << "the borders 0 of the item of four";
    EXPECT_TRUE(Has(trace, "\"Pose\""));
}

TEST(DuvoRunScripts, WrongCallsGiveTheStandardErrorsAndChangeNothing) {
    RunChecked("wrongcalls.lua", "wrongcalls.out");
}

// The texts go through iniPremierJour, the one text property: each is told
// as no date, and passed on all the same.
TEST(DuvoRunScripts, TextsCrossAsWindows1252) {
    std::vector<std::string> warnings;
    for (const char* text : {"\xC3\x89quipe d'\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC \xC5\x92uvre \xE2\x80\x99",
                             "a \xE2\x86\x92 b", "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"}) {
        warnings.push_back(std::string("11: iniPremierJour: \"") + text +
                           "\" is not a date YYYYMMDD: the control reads no day from it");
    }
    const std::string trace = RunChecked("strings.lua", "strings.trace", warnings);
    EXPECT_TRUE(Has(trace, "\"\xC3\x89quipe Lef\xC3\xA8vre\""));
    EXPECT_TRUE(Has(trace,
                    "\"Four ? n\xC2\xB0"
                    "2\""));
    EXPECT_TRUE(Has(trace, "\"Fen\xC3\xAAtres ?\""));
}

TEST(DuvoRunScripts, AReloadedControlStartsFromTheDefaults) { RunChecked("reload.lua", "reload.out"); }

TEST(DuvoRunScripts, HandlersCallBackIntoTheFiringControl) { RunChecked("callbacks.lua", "callbacks.out"); }

TEST(DuvoRunScripts, InputReachesTheControlThroughTheQueue) {
    RunChecked("input.lua", "input.png");
    const auto image = duvo::gdi::ReadPng(OutputPath("input.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 400);
    EXPECT_EQ(image->height(), 300);
}
