/*
 * Reads the test's registry file back as raw text, as a parsed tree or as one value. Value goes
 * through Tree and Tree through Contents, so each call reads the file again and sees what another
 * process has written in the meantime.
 */
#include "Registered.h"

#include <variant>

#include "platform/kernel/RegistryFiles.h"

namespace module_test {

// The members are built before this body runs, so DUVO_REGISTRY already names the test's file
// here.
RegistryTest::RegistryTest() { duvo::kernel::SetRegistryFiles(std::nullopt); }

duvo::kernel::RegistryTree RegistryTest::Tree() const {
    auto parsed = duvo::kernel::RegistryTree::Parse(Contents());
    if (const auto* error = std::get_if<duvo::kernel::RegistryParseError>(&parsed)) {
        // ADD_FAILURE records the failure without leaving the function. The empty tree returned
        // next lets the caller go on, with lookups that find nothing.
        ADD_FAILURE() << "the registry does not parse at line " << error->line << ": " << error->reason;
        return {};
    }
    return std::get<duvo::kernel::RegistryTree>(parsed);
}

std::string RegistryTest::Value(const std::string& path, const std::string& name) const {
    // The tree is kept in a local because value points into it until the text has been copied out.
    const duvo::kernel::RegistryTree tree = Tree();
    const duvo::kernel::RegistryValue* value = tree.FindValue(path, name);
    return value ? value->text : "(none)";
}

std::string RegistryTest::Contents() const { return run_test::ReadFile(file); }

}  // namespace module_test
