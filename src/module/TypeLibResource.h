// The type library the build wrote from the control's tables
// (TypeLibWriter.cpp), as the bytes of a source the build generates:
// resource TYPELIB 1 of the module.
#pragma once

#include <cstddef>

extern const unsigned char kDuvoTypeLib[];
extern const std::size_t kDuvoTypeLibSize;
