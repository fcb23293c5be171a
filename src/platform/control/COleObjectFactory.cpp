/*
 * Keeps each factory listed in its module's state from construction to destruction, and registers
 * or unregisters a module's classes by walking that list.
 */
#include "platform/control/COleObjectFactory.h"

#include <algorithm>

// The base is built before m_state, so the lock is taken from the parameter.
COleObjectFactory::COleObjectFactory(REFCLSID clsid, CreateFunction create, BOOL bMultiInstance,
                                     LPCTSTR lpszProgID, AFX_MODULE_STATE* state)
    : duvo::ole::ClassFactoryBase(clsid, state->m_lock),
      m_state(state),
      m_create(create),
      m_bMultiInstance(bMultiInstance),
      m_lpszProgID(lpszProgID) {
    m_state->m_factories.push_back(this);
}

COleObjectFactory::~COleObjectFactory() { std::erase(m_state->m_factories, this); }

HRESULT COleObjectFactory::Create(REFIID iid, void** object) {
    return m_create ? m_create(iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL bRegister, AFX_MODULE_STATE* state) {
    if (state->m_bInitFailed) return FALSE;
    // Stops at the first failure without undoing the factories before it; an empty list gives
    // TRUE.
    return std::all_of(state->m_factories.begin(), state->m_factories.end(),
                       [bRegister](COleObjectFactory* f) { return f->UpdateRegistry(bRegister) != FALSE; });
}
