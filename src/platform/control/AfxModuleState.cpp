/*
 * Answers what the system asks of a module, which factory makes a class and whether the module may
 * be unloaded, and hands out the module's type library caches, all from the state passed in.
 */
#include "platform/control/AfxModuleState.h"

#include <algorithm>

#include "platform/control/COleObjectFactory.h"

HRESULT AfxDllGetClassObject(REFCLSID clsid, REFIID iid, void** object, AFX_MODULE_STATE* state) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (state->m_bInitFailed) return E_UNEXPECTED;
    for (COleObjectFactory* factory : state->m_factories) {
        if (factory->GetClassID() == clsid) return factory->QueryInterface(iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT AfxDllCanUnloadNow(AFX_MODULE_STATE* state) { return state->m_lock.CanUnload() ? S_OK : S_FALSE; }

CTypeLibCache* AfxGetTypeLibCache(const GUID* tlid, AFX_MODULE_STATE* state) {
    auto& caches = state->m_typeLibCaches;
    const auto it = std::find_if(caches.begin(), caches.end(),
                                 [&](const auto& cache) { return cache->GetTypeLibID() == *tlid; });
    if (it != caches.end()) return it->get();
    // The vector holds unique_ptrs, so growth moves the pointers and not the caches: an address
    // returned earlier stays good.
    return caches.emplace_back(std::make_unique<CTypeLibCache>(*tlid)).get();
}
