// Every test of this program runs with the control registered, by
// duvo-regsvr, in a registry of the program's own (a temporary file named by
// DUVO_REGISTRY, which the programs it starts inherit), as a user registers
// it before running duvo-run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DuvoRun.h"

namespace {

class RegisteredControl : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = run_test::OutputPath("registry-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        ::setenv("DUVO_REGISTRY", (m_folder + "/registry").c_str(), 1);
        const run_test::Result r = run_test::RunRegsvr({"-s", DUVO_MODULE});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

private:
    std::string m_folder;
};

[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new RegisteredControl);

}  // namespace
