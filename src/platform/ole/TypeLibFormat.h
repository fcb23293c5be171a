// The binary form of a type library: what the build writes from a module's
// dispatch and event tables as the module's resource TYPELIB 1 (and as a
// .tlb file beside it), and what LoadTypeLib reads back. Numbers are
// little-endian.
//
//   offset  size  field
//   0       4     "DTLB"
//   4       2     format version: 1
//   6       2     0
//   8       4     size of the body in bytes; the whole is 16 bytes more
//   12      4     CRC-32 of the body (the IEEE 802.3 polynomial, as zlib
//                 and PNG compute it)
//   16            the body: one library
//
//   library    guid libid, u16 major version, u16 minor version, u32 lcid,
//              u16 LIBFLAG_ bits, str name, str help, str help file,
//              u16 count, count * str imported library,
//              u16 count, count * interface,
//              u16 count, count * class
//   interface  guid iid, u16 TYPEFLAG_ bits, str name, str help,
//              u16 count, count * member
//   member     i32 DISPID, u8 kind (0 property, 1 method), u16 VARTYPE (the
//              property's type, the method's result, VT_EMPTY for none),
//              str name, str help, u16 count, count * parameter (none for a
//              property)
//   parameter  u16 VARTYPE, str name, str type name (empty: the type's own)
//   class      guid clsid, u16 TYPEFLAG_ bits, str name, str help,
//              u16 count, count * (guid iid, u16 IMPLTYPEFLAG_ bits)
//   str        u16 length in bytes, the UTF-8 bytes (no NUL)
//   guid       u32 Data1, u16 Data2, u16 Data3, 8 bytes Data4
//
// The body ends with the library's last class. Types are those of
// Variant.h, VT_VARIANT for a parameter of any type and the VT_BYREF forms.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "HResult.h"
#include "TypeLibrary.h"

namespace duvo::ole {

// The bytes of library into *bytes; E_INVALIDARG, *bytes empty, for a
// library the format cannot hold (more than 65535 of a thing, a text longer
// than 65535 bytes).
HRESULT WriteTypeLibrary(const TypeLibrary& library, std::vector<BYTE>* bytes);

// The library bytes hold into *library, every read checked against the
// bytes' end. Failures, *library then untouched and *reason (when given)
// saying what is wrong and at which offset:
//   TYPE_E_UNSUPFORMAT  not this format ("DTLB"), or another version of it
//   TYPE_E_INVDATAREAD  a size or a checksum that does not match the bytes,
//                       a record running past the body or bytes after the
//                       library, a kind or a type out of range, a name that
//                       is empty or not UTF-8, two members of an interface
//                       with one DISPID
HRESULT ReadTypeLibrary(std::span<const BYTE> bytes, TypeLibrary* library, std::string* reason = nullptr);

}  // namespace duvo::ole
