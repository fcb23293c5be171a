// Every test of this program runs with the control registered, by
// duvo-regsvr, in a registry of the program's own (a temporary file named by
// DUVO_REGISTRY, which the programs it starts inherit), as a user registers
// it before running duvo-run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "DuvoRun.h"
#include "kernel/TempFolder.h"

namespace {

class RegisteredControl : public ::testing::Environment {
public:
    void SetUp() override {
        m_folder = std::make_unique<kernel_test::TempFolder>("registry");
        ::setenv("DUVO_REGISTRY", (*m_folder / "registry").c_str(), 1);
        const run_test::Result r = run_test::RunRegsvr({"-s", DUVO_MODULE});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    void TearDown() override { m_folder.reset(); }

private:
    std::unique_ptr<kernel_test::TempFolder> m_folder;
};

[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new RegisteredControl);

}  // namespace
