// The module's exports, with C linkage: what a container or a registration
// tool finds by name in libduvo.so (platform/kernel/Module.h), and what a
// program that links the module in calls directly.
#pragma once

#include "platform/kernel/ResourceTable.h"
#include "platform/ole/Guid.h"
#include "platform/ole/HResult.h"

// Registers the type library from the module's resources, then every class
// of the module. SELFREG_E_TYPELIB when the library could not be (no class
// is registered then), SELFREG_E_CLASS when a class could not; what was
// written stays.
extern "C" HRESULT DllRegisterServer();
// Unregisters the type library (DUVOLib 1.0), then every class; the same
// two failures.
extern "C" HRESULT DllUnregisterServer();
// The class factory of clsid (CLSID_DUVO, CLSID_DUVOPropPage), its interface
// iid in *object; CLASS_E_CLASSNOTAVAILABLE for any other class.
extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object);
// S_OK when no object of the module and no reference or lock on its
// factories is alive, else S_FALSE.
extern "C" HRESULT DllCanUnloadNow();
// The module's resource table (module/ResourceTable.cpp).
extern "C" const DUVO_RESOURCE_TABLE* DllGetResourceTable();
