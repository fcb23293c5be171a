// An interface implemented by a member object of the object that serves it
// (its owner), as a class implements interfaces whose method names would
// clash with its own: the part's references and QueryInterface are the
// owner's, so it lives exactly as long as the owner and leads back to the
// owner's identity. The owner hands it out from FindPartInterface
// (ComObject.h).
#pragma once

#include "IUnknown.h"
#include "InterfaceMatch.h"

namespace duvo::ole {

template <class I>
class InterfacePart : public I {
public:
    explicit InterfacePart(IUnknown& owner) : m_owner(owner) {}
    InterfacePart(const InterfacePart&) = delete;
    InterfacePart& operator=(const InterfacePart&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override { return m_owner.QueryInterface(iid, object); }
    ULONG AddRef() override { return m_owner.AddRef(); }
    ULONG Release() override { return m_owner.Release(); }

    // This part when iid is its interface's (or one it derives from), else
    // null.
    void* Match(REFIID iid) { return MatchInterface<I>(this, iid); }

private:
    IUnknown& m_owner;
};

}  // namespace duvo::ole
