// The framework's state of a module: its handle, its module object, its
// class factories, its type library caches, and the count of its objects
// and locks (platform/ole/ModuleLock.h).
//
// Each module (the program, and every shared object loaded into it) has its
// own state, AfxGetStaticModuleState(), compiled into each with hidden
// visibility; the module's code reaches it without switching anything, and
// the framework's functions that act for "this module" take it as a default
// argument, which is evaluated in the caller's code, so in the caller's
// module. The module's exported entry points are thus always in their own
// module's state.
#pragma once

#include <memory>
#include <vector>

#include "platform/control/TypeLibCache.h"
#include "platform/kernel/Module.h"
#include "platform/ole/HResult.h"
#include "platform/ole/ModuleLock.h"

class COleControlModule;
class COleObjectFactory;

struct AFX_MODULE_STATE {
    explicit AFX_MODULE_STATE(duvo::ole::ModuleLock& lock) : m_lock(lock) {}
    AFX_MODULE_STATE(const AFX_MODULE_STATE&) = delete;
    AFX_MODULE_STATE& operator=(const AFX_MODULE_STATE&) = delete;

    duvo::ole::ModuleLock& m_lock;
    // The module's handle: its resource table. Set when the module starts
    // (duvo::control::ModuleInit).
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    COleControlModule* m_pCurrentWinApp = nullptr;
    // Its InitInstance refused: the module serves no class.
    bool m_bInitFailed = false;
    // In the order they were constructed.
    std::vector<COleObjectFactory*> m_factories;
    std::vector<std::unique_ptr<CTypeLibCache>> m_typeLibCaches;
};

// The state of the module this call is compiled into.
[[gnu::visibility("hidden")]] inline AFX_MODULE_STATE* AfxGetStaticModuleState() {
    static AFX_MODULE_STATE state(duvo::ole::ThisModuleLock());
    return &state;
}

// The handle of the module this call is compiled into.
[[gnu::visibility("hidden")]] inline HINSTANCE AfxGetInstanceHandle() {
    return AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
}

// The module's DllGetClassObject: the factory of clsid among the module's,
// its interface iid in *object. CLASS_E_CLASSNOTAVAILABLE for a class the
// module does not make, E_UNEXPECTED when its InitInstance refused.
HRESULT AfxDllGetClassObject(REFCLSID clsid, REFIID iid, void** object,
                             AFX_MODULE_STATE* state = AfxGetStaticModuleState());
// The module's DllCanUnloadNow: S_OK when no object of the module and no
// reference or lock on its factories is alive, else S_FALSE.
HRESULT AfxDllCanUnloadNow(AFX_MODULE_STATE* state = AfxGetStaticModuleState());

// The module's cache of the type library tlid, made at the first call.
CTypeLibCache* AfxGetTypeLibCache(const GUID* tlid, AFX_MODULE_STATE* state = AfxGetStaticModuleState());
