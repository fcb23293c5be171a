// The module's version block: file and product version 1.0.0.1, and the
// strings of block "040904b0" (US English, Unicode): FileVersion and
// ProductVersion "1, 0, 0, 1", FileDescription and ProductName "DUVO ActiveX
// Control Module", InternalName "DUVO", OriginalFilename "DUVO.OCX", and
// OLESelfRegister with an empty value, which tells installers that the
// module registers itself; its file type a dynamic-link library and its
// system 32-bit Windows, the values the block was given, whatever system
// loads the module.
#pragma once

#include "platform/kernel/ResourceTable.h"

namespace duvo::resources {

const DUVO_VERSION_INFO& ModuleVersion();

}  // namespace duvo::resources
