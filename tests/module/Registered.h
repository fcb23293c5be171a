// The fixture of the module tests: a registry of the test's own (a
// temporary folder; DUVO_REGISTRY names its file for the test and for every
// program the test starts), read back as a tree, and the modules the tests
// register.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kernel/ScopedVariable.h"
#include "kernel/TempFolder.h"
#include "platform/kernel/RegistryTree.h"
#include "run/DuvoRun.h"

namespace module_test {

inline const std::string kControlModule = DUVO_MODULE;
inline const std::string kDamagedModule = DUVO_DAMAGED_MODULE;
inline const std::string kTestModule = DUVO_TEST_MODULE;

// The registry paths of the control's keys.
inline const std::string kControlClass = "HKEY_CLASSES_ROOT\\CLSID\\{F7E6101F-3097-472C-B4FB-BC8F7B0BC86D}";
inline const std::string kPageClass = "HKEY_CLASSES_ROOT\\CLSID\\{BCF78183-0A45-48C4-9942-4CF6307167CA}";
inline const std::string kControlProgID = "HKEY_CLASSES_ROOT\\DUVO.DUVOCtrl.1";
inline const std::string kTypeLib = "HKEY_CLASSES_ROOT\\TypeLib\\{3CC61ED0-7E1E-431C-9EB3-DAAEE2466561}";
inline const std::string kCompteurClass = "HKEY_CLASSES_ROOT\\CLSID\\{7694E937-3208-4373-BEC9-5A11A47D3976}";

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest();

    // The registry file as a tree; a failure of the test when it does not
    // parse.
    duvo::kernel::RegistryTree Tree() const;
    // The text value name ("" for the default) of the key at path, or
    // "(none)".
    std::string Value(const std::string& path, const std::string& name = "") const;
    std::string Contents() const;

    const kernel_test::TempFolder temporary{"registry"};
    const std::string folder = temporary.path;
    const std::string file = folder + "/registry";
    const kernel_test::ScopedVariable registry{"DUVO_REGISTRY", file.c_str()};
};

}  // namespace module_test
