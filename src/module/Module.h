// The module's entry points a container finds the control through. The
// containers link the module in for now, and call these directly.
#pragma once

#include "platform/ole/Guid.h"
#include "platform/ole/HResult.h"

// The class factory of clsid (CLSID_DUVO), its interface iid in *object;
// CLASS_E_CLASSNOTAVAILABLE for any other class.
extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object);
// S_OK when no object of the module and no lock on a factory is alive, else
// S_FALSE.
extern "C" HRESULT DllCanUnloadNow();
