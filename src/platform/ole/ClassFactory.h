// Class factories: the module keeps one global factory per creatable class;
// a container finds it by class id (GetClassObject, behind the module's
// DllGetClassObject) and asks it for objects.
#pragma once

#include <initializer_list>
#include <new>

#include "ComObject.h"
#include "IClassFactory.h"

namespace duvo::ole {

// A factory that is a global object: nothing deletes it, and each reference
// on it holds its module loaded, as a LockServer(TRUE) does. Its module is
// the one whose code constructs it (ModuleLock.h).
class ClassFactoryBase : public IClassFactory {
public:
    explicit ClassFactoryBase(REFCLSID clsid, ModuleLock& module = ThisModuleLock())
        : m_clsid(clsid), m_module(module) {}
    ClassFactoryBase(const ClassFactoryBase&) = delete;
    ClassFactoryBase& operator=(const ClassFactoryBase&) = delete;

    const CLSID& Clsid() const { return m_clsid; }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    // An unlock without a lock is E_UNEXPECTED and changes nothing.
    HRESULT LockServer(BOOL lock) override;

protected:
    // A new object, its interface iid in *object.
    virtual HRESULT Create(REFIID iid, void** object) = 0;

private:
    CLSID m_clsid;
    ModuleLock& m_module;
    ULONG m_refs = 0;
    ULONG m_locks = 0;
};

// The factory of class T, a ComObject with a default constructor.
template <class T>
class ClassFactory final : public ClassFactoryBase {
public:
    using ClassFactoryBase::ClassFactoryBase;

protected:
    HRESULT Create(REFIID iid, void** object) override {
        const ComPtr<T> created = MakeCom<T>();
        return created->QueryInterface(iid, object);
    }
};

// The factory of clsid among factories, its interface iid in *object;
// CLASS_E_CLASSNOTAVAILABLE when none makes that class.
HRESULT GetClassObject(std::initializer_list<ClassFactoryBase*> factories, REFCLSID clsid, REFIID iid,
                       void** object);

}  // namespace duvo::ole
