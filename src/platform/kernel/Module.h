// Modules: the program and the shared objects it loads, each one carrying a
// resource table (ResourceTable.h) that it exports as DllGetResourceTable. A
// module's handle is the address of its table, so that a module's own code
// knows its handle without asking the loader, and the resources of a handle
// are read straight from it.
//
// LoadLibrary loads a module with dlopen, its symbols kept to itself
// (RTLD_LOCAL) and all of them resolved at once (RTLD_NOW); the program's
// own file gives the program, which is a module when it exports a table.
// Sanitizer builds keep every module mapped after its last FreeLibrary
// (RTLD_NODELETE), so that leak and error reports found at exit still name
// its functions; the loader forgets it all the same.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/kernel/ResourceTable.h"

using HMODULE = const DUVO_RESOURCE_TABLE*;
using HINSTANCE = HMODULE;

// The module of the file at path, loaded when it is not yet; each call takes
// a reference that FreeLibrary gives back, and the last one unloads the
// module. Null when the file cannot be found or loaded, or when it exports no
// resource table of this version; GetLastError tells why.
HMODULE LoadLibrary(LPCSTR path);
// Gives back one reference taken by LoadLibrary. FALSE for a handle
// LoadLibrary did not give or that has no reference left.
BOOL FreeLibrary(HMODULE module);
// The function name that module (a handle LoadLibrary gave) exports, or null.
void* GetProcAddress(HMODULE module, LPCSTR name);
// The absolute path of module's file into buffer, cut to size - 1 bytes and
// NUL-terminated; the length written, or 0 (GetLastError tells why) when
// module is no loaded module. Works for every module, however it was
// loaded.
DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size);
// The module loaded from the file at path by LoadLibrary and still
// referenced, or null.
HMODULE GetModuleHandle(LPCSTR path);
