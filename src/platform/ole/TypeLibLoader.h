// Type libraries read from files: a type library file (TypeLibFormat.h), or
// a module whose resource TYPELIB 1 holds one.
#pragma once

#include "ITypeLib.h"

// The type library of the file at path into *library. Failures, with the
// reason in GetLastErrorText: TYPE_E_CANTLOADLIBRARY for a file that cannot
// be read or loaded as a module, or a module without a type library;
// TYPE_E_UNSUPFORMAT and TYPE_E_INVDATAREAD for bytes that are no type
// library (TypeLibFormat.h).
HRESULT LoadTypeLib(LPCSTR path, ITypeLib** library);
