// Attributes of the types, implemented interfaces and libraries that type
// information describes, with their usual values.
#pragma once

#include "platform/base/WinTypes.h"

enum TYPEKIND { TKIND_DISPATCH = 4, TKIND_COCLASS = 5 };

// Of a type.
inline constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
inline constexpr WORD TYPEFLAG_FHIDDEN = 0x10;
inline constexpr WORD TYPEFLAG_FCONTROL = 0x20;
inline constexpr WORD TYPEFLAG_FDISPATCHABLE = 0x1000;

// Of an interface a class implements.
inline constexpr WORD IMPLTYPEFLAG_FDEFAULT = 0x1;
inline constexpr WORD IMPLTYPEFLAG_FSOURCE = 0x2;

// Of a library.
inline constexpr WORD LIBFLAG_FCONTROL = 0x2;
