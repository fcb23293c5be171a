// Every test of this program runs with the module, linked into the program,
// registered in a registry of the program's own (a temporary file named by
// DUVO_REGISTRY), so that the control's type information is found as a
// container finds it: through the registry, read from the module.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "module/Module.h"
#include "platform/kernel/LastError.h"

namespace {

class RegisteredModule : public ::testing::Environment {
public:
    void SetUp() override {
        const char* output = std::getenv("DUVO_TEST_OUTPUT");
        std::string pattern = std::string(output ? output : "/tmp") + "/registry-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        ::setenv("DUVO_REGISTRY", (m_folder + "/registry").c_str(), 1);
        ASSERT_EQ(DllRegisterServer(), S_OK) << duvo::kernel::GetLastErrorText();
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

private:
    std::string m_folder;
};

[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new RegisteredModule);

}  // namespace
