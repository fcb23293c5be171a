// Host scripts that check themselves (scripts/*.lua): each ends normally, and
// what it leaves in the file it is given shows what it drew.
#include <gtest/gtest.h>

#include "DuvoRun.h"
#include "platform/gdi/Png.h"

using namespace run_test;

namespace {

// Runs scripts/<name> with one argument, the path of an output file, and
// returns that file's contents.
std::string RunChecked(const std::string& name, const std::string& output) {
    const std::string path = OutputPath(output);
    const Result r = RunDuvo({TestScript(name), path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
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

TEST(DuvoRunScripts, TextsCrossAsWindows1252) {
    const std::string trace = RunChecked("strings.lua", "strings.trace");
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
