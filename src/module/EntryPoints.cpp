// The module's entry points, each in the module's own framework state
// (platform/control/AfxModuleState.h).
#include "module/ClassIds.h"
#include "module/DUVOIdentity.h"
#include "module/Module.h"
#include "platform/control/COleObjectFactory.h"

extern "C" HRESULT DllRegisterServer() {
    if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), LIBID_DUVOLib)) return SELFREG_E_TYPELIB;
    // Goes through the module's COleObjectFactory objects and their UpdateRegistry overrides, so a
    // new class needs a factory object of its own rather than a line here.
    if (!COleObjectFactory::UpdateRegistryAll(TRUE)) return SELFREG_E_CLASS;
    return S_OK;
}

extern "C" HRESULT DllUnregisterServer() {
    // A failure here returns before the factories are reached, so the classes stay registered.
    if (!AfxOleUnregisterTypeLib(LIBID_DUVOLib, kVerMajorDUVOLib, kVerMinorDUVOLib)) return SELFREG_E_TYPELIB;
    if (!COleObjectFactory::UpdateRegistryAll(FALSE)) return SELFREG_E_CLASS;
    return S_OK;
}

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    // The lookup runs over the same factory objects that registration uses.
    return AfxDllGetClassObject(clsid, iid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return AfxDllCanUnloadNow(); }
