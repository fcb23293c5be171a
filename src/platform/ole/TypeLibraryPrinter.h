// A type library as readable interface definitions, in the style of an
// interface definition file: the library with its attributes, each dispatch
// interface with its properties and methods (DISPIDs, parameter types and
// names, help strings), each class with the interfaces it implements.
#pragma once

#include <string>

#include "TypeLibrary.h"

namespace duvo::ole {

std::string PrintTypeLibrary(const TypeLibrary& library);

// How a definition writes a type: "long", "BSTR", "VARIANT_BOOL",
// "IDispatch*", "SAFEARRAY(unsigned char)*", "void" for VT_EMPTY.
std::string TypeName(VARTYPE type);

}  // namespace duvo::ole
