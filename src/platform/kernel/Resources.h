// A module's resources, found by type and id in its resource table
// (ResourceTable.h):
//
//   HRSRC found = ::FindResource(module, MAKEINTRESOURCE(1), RT_TYPELIB);
//   const auto* bytes = static_cast<const BYTE*>(::LoadResource(module, found));
//   DWORD size = ::SizeofResource(module, found);
//
// A handle stays valid while its module is loaded.
#pragma once

#include <cstdint>

#include "platform/base/WinTypes.h"
#include "platform/kernel/Module.h"

using HRSRC = const DUVO_RESOURCE*;

// A resource id carried in a name pointer, as the classic interfaces take
// them.
inline LPCTSTR MAKEINTRESOURCE(UINT id) { return reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(id)); }
// Whether name is a resource id made by MAKEINTRESOURCE.
inline bool IS_INTRESOURCE(LPCTSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

inline const LPCSTR RT_STRING = DUVO_RT_STRING;
inline const LPCSTR RT_VERSION = DUVO_RT_VERSION;
inline const LPCSTR RT_TYPELIB = DUVO_RT_TYPELIB;
inline const LPCSTR RT_BITMAP = DUVO_RT_BITMAP;
inline const LPCSTR RT_CURSOR = DUVO_RT_CURSOR;
inline const LPCSTR RT_ICON = DUVO_RT_ICON;
inline const LPCSTR RT_DIALOG = DUVO_RT_DIALOG;

// The resource of type `type` (RT_...) whose id is name (MAKEINTRESOURCE),
// the first the table lists; null, GetLastError telling why, when the module
// has none.
HRSRC FindResource(HMODULE module, LPCTSTR name, LPCTSTR type);
// The resource's data and its size in bytes; null and 0 for a null handle.
const void* LoadResource(HMODULE module, HRSRC resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Copies string resource id into buffer, cut to size - 1 bytes and
// NUL-terminated; the number of bytes copied, 0 when the module has no
// such string or size is not positive.
int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size);
