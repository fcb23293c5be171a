// The reference counting and QueryInterface of an object that implements the
// interfaces listed, written once. A class derives from
// ComObject<IFirst, ISecond, ...>, implements the interfaces' own methods,
// and is created with MakeCom; the last Release deletes it. The object
// answers for the interfaces the listed ones derive from too
// (InterfaceMatch.h), through the first listed that derives from each.
#pragma once

#include <type_traits>
#include <utility>

#include "ComPtr.h"
#include "InterfaceMatch.h"
#include "ModuleLock.h"

namespace duvo::ole {

template <class First, class... Rest>
class ComObject : public First, public Rest... {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown) {
            *object = Identity();
        } else {
            FindInterface<First, Rest...>(iid, object);
        }
        if (!*object) *object = FindPartInterface(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }

protected:
    // The object holds up the module whose code constructs it (ModuleLock.h).
    explicit ComObject(ModuleLock& module = ThisModuleLock()) : m_module(module) { m_module.Lock(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() { m_module.Unlock(); }

    // The IUnknown every QueryInterface(IID_IUnknown) gives.
    IUnknown* Identity() { return static_cast<IUnknown*>(static_cast<First*>(this)); }
    // An interface the class serves through a member object of its own, an
    // InterfacePart (InterfacePart.h), when none of those listed has id
    // iid; null when it has none either. QueryInterface takes the
    // reference.
    virtual void* FindPartInterface(REFIID) { return nullptr; }

private:
    template <class I, class... More>
    void FindInterface(REFIID iid, void** object) {
        *object = MatchInterface<I>(static_cast<I*>(this), iid);
        if constexpr (sizeof...(More) > 0) {
            if (!*object) FindInterface<More...>(iid, object);
        }
    }

    ModuleLock& m_module;
    ULONG m_refs = 0;
};

// A new object of class T, holding its first reference.
template <class T, class... Args>
ComPtr<T> MakeCom(Args&&... args) {
    return ComPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace duvo::ole
