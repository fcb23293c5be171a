// Type libraries in the registry, under HKEY_CLASSES_ROOT:
//
//   TypeLib\{LIBID}\1.0                 @ = the library's help string (its
//                                           name when it has none)
//   TypeLib\{LIBID}\1.0\409\linux       @ = the absolute path of the file
//                                           holding the library
//   TypeLib\{LIBID}\1.0\FLAGS           @ = its LIBFLAG_ bits, in decimal
//   TypeLib\{LIBID}\1.0\HELPDIR         @ = the folder of its help file
//
// The version is major.minor in hexadecimal and the locale its LCID in
// hexadecimal, as on the platform the names come from; "linux" stands where
// that platform writes the kind of its system.
#pragma once

#include <string>

#include "ITypeLib.h"

// Registers library as held by the file fullPath, its help file in helpDir
// (null: no HELPDIR). TYPE_E_REGISTRYACCESS when the registry cannot be
// written; the reason is then in GetLastErrorText.
HRESULT RegisterTypeLib(ITypeLib* library, LPCSTR fullPath, LPCSTR helpDir);

// The file of the library libid registered with the major version wMajor and
// the highest minor version at least wMinor, in the locale lcid, else in a
// locale of its language (lcid & 0x3FF), else in the neutral locale 0, else
// in any registered locale (so that a container asking in its own language
// still finds a library registered in one other). TYPE_E_LIBNOTREGISTERED
// when there is none, TYPE_E_REGISTRYACCESS when the registry cannot be
// read.
HRESULT QueryPathOfRegTypeLib(REFGUID libid, WORD wMajor, WORD wMinor, LCID lcid, std::string* path);

// The library found as QueryPathOfRegTypeLib finds it, read from its file
// (LoadTypeLib). TYPE_E_LIBNOTREGISTERED too when that file holds another
// library or another major version.
HRESULT LoadRegTypeLib(REFGUID libid, WORD wMajor, WORD wMinor, LCID lcid, ITypeLib** library);
