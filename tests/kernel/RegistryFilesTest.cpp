// Which files the registry reads and writes, as the environment and the
// process choose.
#include <gtest/gtest.h>

#include <optional>

#include "ScopedVariable.h"
#include "platform/kernel/RegistryFiles.h"

using duvo::kernel::RegistryFiles;

namespace {}  // namespace

// Sets the three environment variables row by row and compares the files chosen with those
// expected: the list to read, the user's file before the system's, then the one file to write. A
// second part checks that a choice made by the process hides the environment until it is
// withdrawn. The rows must run before that choice is made, because they expect the current files
// to equal the default ones.
TEST(RegistryFiles, FollowTheEnvironment) {
    const std::string system = duvo::kernel::SystemRegistryFile();
    EXPECT_TRUE(system.ends_with("/lib/duvo/registry")) << system;
    struct Row {
        const char* note;
        // In these three columns a null means the variable is not set, which is a different case
        // from an empty text.
        const char* registry;
        const char* dataHome;
        const char* home;
        RegistryFiles expected;
    };
    const Row rows[] = {
        {"DUVO_REGISTRY alone",
         "/tmp/r/registry",
         "/x/data",
         "/home/u",
         {{"/tmp/r/registry"}, "/tmp/r/registry", false}},
        {"the user's data folder",
         nullptr,
         "/x/data",
         "/home/u",
         {{"/x/data/duvo/registry", system}, "/x/data/duvo/registry", true}},
        {"an empty DUVO_REGISTRY counts as unset",
         "",
         "/x/data",
         "/home/u",
         {{"/x/data/duvo/registry", system}, "/x/data/duvo/registry", true}},
        {"no data folder: the home's",
         nullptr,
         nullptr,
         "/home/u",
         {{"/home/u/.local/share/duvo/registry", system}, "/home/u/.local/share/duvo/registry", true}},
        {"a relative data folder is ignored",
         nullptr,
         "data",
         "/home/u",
         {{"/home/u/.local/share/duvo/registry", system}, "/home/u/.local/share/duvo/registry", true}},
    };
    const kernel_test::ScopedVariable registry("DUVO_REGISTRY", nullptr);
    const kernel_test::ScopedVariable dataHome("XDG_DATA_HOME", nullptr);
    const kernel_test::ScopedVariable home("HOME", nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Every row sets all three variables, so nothing is carried over from the row before.
        registry.Set(row.registry);
        dataHome.Set(row.dataHome);
        home.Set(row.home);
        EXPECT_EQ(duvo::kernel::DefaultRegistryFiles(), row.expected);
        EXPECT_EQ(duvo::kernel::CurrentRegistryFiles(), row.expected);
    }

    const RegistryFiles chosen{{"/tmp/private/registry"}, "/tmp/private/registry"};
    duvo::kernel::SetRegistryFiles(chosen);
    registry.Set("/tmp/r/registry");
    EXPECT_EQ(duvo::kernel::CurrentRegistryFiles(), chosen) << "the process's choice wins";
    // Withdrawing the choice uncovers the DUVO_REGISTRY set above. It also keeps the choice, which
    // belongs to the whole process, from reaching later tests.
    duvo::kernel::SetRegistryFiles(std::nullopt);
    EXPECT_EQ(duvo::kernel::CurrentRegistryFiles().write, "/tmp/r/registry");
}
