/*
 * Holds the module's version block as constant data, built at compile time and returned by
 * reference.
 */
#include "resources/VersionInfo.h"

#include <array>

namespace duvo::resources {
namespace {

// The version texts are not derived from the numbers in kVersion, so change both together.
constexpr std::array kStrings{
    DUVO_VERSION_STRING{"FileDescription", "DUVO ActiveX Control Module"},
    DUVO_VERSION_STRING{"FileVersion", "1, 0, 0, 1"},
    DUVO_VERSION_STRING{"InternalName", "DUVO"},
    DUVO_VERSION_STRING{"OriginalFilename", "DUVO.OCX"},
    DUVO_VERSION_STRING{"ProductName", "DUVO ActiveX Control Module"},
    DUVO_VERSION_STRING{"ProductVersion", "1, 0, 0, 1"},
    DUVO_VERSION_STRING{"OLESelfRegister", ""},
};

// Each version is packed in 16-bit halves: 0x00010000 holds 1 and 0, 0x00000001 holds 0 and 1,
// together 1.0.0.1.
constexpr DUVO_VERSION_INFO kVersion{
    .fileVersionMS = 0x00010000,
    .fileVersionLS = 0x00000001,
    .productVersionMS = 0x00010000,
    .productVersionLS = 0x00000001,
    .fileFlagsMask = 0x3F,
    .fileFlags = 0,
    .fileOS = DUVO_VOS_WINDOWS32,
    .fileType = DUVO_VFT_DLL,
    .fileSubtype = 0,
    .translation = "040904b0",
    .stringCount = kStrings.size(),
    .strings = kStrings.data(),
};

}  // namespace

const DUVO_VERSION_INFO& ModuleVersion() { return kVersion; }

}  // namespace duvo::resources
