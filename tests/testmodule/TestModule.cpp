// A small module of its own beside the control's, for the tests of the
// loader, the resources and the registration: two strings and a version
// block.
#include <array>

#include "platform/kernel/ResourceTable.h"
#include "testmodule/TestModule.h"

namespace {

constexpr char kName[] = "Module d'essai";
constexpr char kEmpty[] = "";

constexpr std::array kVersionStrings{
    DUVO_VERSION_STRING{"FileDescription", "Module d'essai"},
    DUVO_VERSION_STRING{"Comments", ""},
};
constexpr DUVO_VERSION_INFO kVersion{
    .fileVersionMS = 0x00020003,
    .fileVersionLS = 0x00040005,
    .productVersionMS = 0x00020000,
    .productVersionLS = 0,
    .fileFlagsMask = 0x3F,
    .fileFlags = 0,
    .fileOS = DUVO_VOS_WINDOWS32,
    .fileType = DUVO_VFT_DLL,
    .fileSubtype = 0,
    .translation = "040c04e4",
    .stringCount = kVersionStrings.size(),
    .strings = kVersionStrings.data(),
};

constexpr std::array kResources{
    DUVO_RESOURCE{DUVO_RT_STRING, test_module::kIdsName, DUVO_LANG_FRENCH, kName, sizeof kName - 1},
    DUVO_RESOURCE{DUVO_RT_STRING, test_module::kIdsEmpty, DUVO_LANG_FRENCH, kEmpty, 0},
    DUVO_RESOURCE{DUVO_RT_VERSION, 1, DUVO_LANG_FRENCH, &kVersion, sizeof kVersion},
};

constexpr DUVO_RESOURCE_TABLE kTable{DUVO_RESOURCE_TABLE_VERSION, kResources.size(), kResources.data()};

}  // namespace

extern "C" const DUVO_RESOURCE_TABLE* DllGetResourceTable() { return &kTable; }
