// Objects created by class, as a container creates a control: the class
// found by its ProgID and its class id in the registry, its in-process
// server (a module, platform/kernel/Module.h) loaded and asked for the
// class factory, and the modules no longer used unloaded.
//
// The registry keys read, under HKEY_CLASSES_ROOT:
//   <ProgID>\CLSID                   @ = "{class id}"
//   CLSID\{class id}\InprocServer32  @ = the absolute path of the module
// A module loaded here stays loaded, one reference, until
// CoFreeUnusedLibraries finds that its DllCanUnloadNow agrees. A class
// object the program registered itself (CoRegisterClassObject) comes
// before the registry.
//
// Failures tell their reason in GetLastErrorText too.
#pragma once

#include "Bstr.h"
#include "Guid.h"
#include "HResult.h"
#include "IUnknown.h"

// Where a class's objects may live; only in-process servers are served.
inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_ALL = 0x17;

// The class id registered for progID. CO_E_CLASSSTRING when no class has
// that ProgID (or the registry holds no class id for it), REGDB_E_READREGDB
// when the registry cannot be read.
HRESULT CLSIDFromProgID(LPCOLESTR progID, CLSID* clsid);

// The class factory of clsid from its in-process server, its interface iid
// in *object. REGDB_E_CLASSNOTREG when the class has no in-process server
// registered (or clsContext does not ask for one), REGDB_E_READREGDB when
// the registry cannot be read, CO_E_DLLNOTFOUND when its module cannot be
// loaded, CO_E_ERRORINDLL when the module has no DllGetClassObject; else
// what DllGetClassObject returns. serverInfo must be null.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD clsContext, void* serverInfo, REFIID iid, void** object);

// A new object of clsid from its factory (CoGetClassObject), its interface
// iid in *object.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD clsContext, REFIID iid, void** object);

// How a registered class object serves: once, or for every creation.
inline constexpr DWORD REGCLS_SINGLEUSE = 0;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 1;

// Makes classObject (a class factory, which gets a reference) the class
// object of clsid for this process, before what the registry names, until
// CoRevokeClassObject(*cookie). clsContext must ask for an in-process
// server and flags must be REGCLS_MULTIPLEUSE: E_INVALIDARG otherwise.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD clsContext, DWORD flags,
                              DWORD* cookie);
// Ends a registration and releases its class object; CO_E_OBJNOTREG for a
// cookie that names none.
HRESULT CoRevokeClassObject(DWORD cookie);

// Unloads every module loaded by CoGetClassObject whose DllCanUnloadNow
// returns S_OK: no object of its classes and no lock on its factories is
// left.
void CoFreeUnusedLibraries();
