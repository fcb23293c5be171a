/*
 * Implements the part of a class factory that does not depend on the class made, leaving the
 * making to Create. References and server locks are counted separately, yet each also takes one
 * lock on the module, so the module's count covers both. GetClassObject picks a factory by class
 * id and returns it through QueryInterface, which adds the caller's reference.
 */
#include "ClassFactory.h"

#include <exception>

namespace duvo::ole {

HRESULT ClassFactoryBase::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG ClassFactoryBase::AddRef() {
    m_module.Lock();
    return ++m_refs;
}

ULONG ClassFactoryBase::Release() {
    // A surplus release stops here, so it cannot undo a module lock held for something else.
    if (m_refs == 0) return 0;
    m_module.Unlock();
    return --m_refs;
}

HRESULT ClassFactoryBase::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // Exceptions derived from std::exception become result codes, since a COM caller expects an
    // HRESULT.
    try {
        return Create(iid, object);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception&) {
        return E_FAIL;
    }
}

HRESULT ClassFactoryBase::LockServer(BOOL lock) {
    if (lock) {
        m_module.Lock();
        ++m_locks;
    } else {
        if (m_locks == 0) return E_UNEXPECTED;
        m_module.Unlock();
        --m_locks;
    }
    return S_OK;
}

HRESULT GetClassObject(std::initializer_list<ClassFactoryBase*> factories, REFCLSID clsid, REFIID iid,
                       void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    for (ClassFactoryBase* f : factories) {
        if (f->Clsid() == clsid) return f->QueryInterface(iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace duvo::ole
