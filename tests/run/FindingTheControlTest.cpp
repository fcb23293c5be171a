// How duvo-run finds the control: by its ProgID through the registry, from
// any folder; when the registry does not know it, through the module it
// registers for the run only, saying so unless DUVO_RUN_QUIET is set; a
// registry that cannot be read ends the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DuvoRun.h"
#include "kernel/ScopedVariable.h"

using namespace run_test;

namespace {

// Runs one small script under three states of the registry named by DUVO_REGISTRY: holding the
// control, absent, and unreadable. The script sets nothing, so its output is what a newly created
// control holds, and the same line in the first two cases shows that both ways of finding it work.
const std::string kScript = "print(ctl.iniNbJours, ctl.iniPremierJour)\n";

}  // namespace

TEST(FindingTheControl, ARegisteredControlIsCreatedFromAnyFolder) {
    const std::string script = WriteScript("finding.lua", kScript);
    // mkdtemp writes the folder's final name over the X's, so the string must be modifiable.
    std::string folder = OutputPath("elsewhere-XXXXXX");
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const Result r = RunProgram(DUVO_RUN, {script}, {.folder = folder, .fileSizeLimit = -1});
    std::filesystem::remove_all(folder);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "20\t20050220\n");
    EXPECT_EQ(r.err, "") << "registered: nothing to say";
}

TEST(FindingTheControl, AnUnregisteredControlIsRegisteredForTheRunOnly) {
    const std::string script = WriteScript("finding.lua", kScript);
    // No file is created under this name; the process id keeps simultaneous runs apart.
    const std::string empty = OutputPath(std::to_string(::getpid()) + "-empty-registry");
    const kernel_test::ScopedVariable other("DUVO_REGISTRY", empty.c_str());
    const std::string module = std::filesystem::canonical(DUVO_MODULE).string();

    Result r = RunDuvo({script});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "20\t20050220\n");
    EXPECT_EQ(r.err, "duvo-run: DUVO.DUVOCtrl.1 is not registered; using " + module + " for this run only\n");
    EXPECT_FALSE(std::filesystem::exists(empty)) << "the registry named stays untouched";

    {
        // The inner block limits the variable to this second run.
        const kernel_test::ScopedVariable quiet("DUVO_RUN_QUIET", "1");
        r = RunDuvo({script});
    }
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "silenced";
}

TEST(FindingTheControl, ARegistryThatCannotBeReadEndsTheRun) {
    const std::string damaged = OutputPath(std::to_string(::getpid()) + "-damaged-registry");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // duvo-run starts. Unlike an absent registry, one that exists but does not parse gives no
    // fallback to the module.
    std::ofstream(damaged, std::ios::trunc) << "not a registry\n";
    const kernel_test::ScopedVariable other("DUVO_REGISTRY", damaged.c_str());
    const Result r = RunDuvo({WriteScript("finding.lua", kScript)});
    std::filesystem::remove(damaged);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "duvo-run: cannot look DUVO.DUVOCtrl.1 up: cannot read the registry: the registry " + damaged +
                  " does not parse at line 1: the first line is not \"DUVO REGISTRY 1\"; it is left as "
                  "it is\n");
}
