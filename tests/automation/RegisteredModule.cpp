// Every test of this program runs with the module, linked into the program,
// registered in a registry of the program's own (a temporary file named by
// DUVO_REGISTRY), so that the control's type information is found as a
// container finds it: through the registry, read from the module.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "kernel/TempFolder.h"
#include "module/Module.h"
#include "platform/kernel/LastError.h"

namespace {

class RegisteredModule : public ::testing::Environment {
public:
    void SetUp() override {
        m_folder = std::make_unique<kernel_test::TempFolder>("registry");
        ::setenv("DUVO_REGISTRY", (*m_folder / "registry").c_str(), 1);
        ASSERT_EQ(DllRegisterServer(), S_OK) << duvo::kernel::GetLastErrorText();
    }
    void TearDown() override { m_folder.reset(); }

private:
    std::unique_ptr<kernel_test::TempFolder> m_folder;
};

[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new RegisteredModule);

}  // namespace
