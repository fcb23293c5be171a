// The root of every automation interface: identity by interface id and
// lifetime by reference count. An object lives while it has references; the
// last Release destroys it. Every interface pointer an operation hands out
// carries one reference for the receiver.
#pragma once

#include "Guid.h"
#include "HResult.h"

// {33040650-3CD7-4B1B-AE01-9A02521F87F8}
inline constexpr IID IID_IUnknown = {
    0x33040650, 0x3CD7, 0x4B1B, {0xAE, 0x01, 0x9A, 0x02, 0x52, 0x1F, 0x87, 0xF8}};

struct IUnknown {
    static constexpr const IID& iid = IID_IUnknown;

    // Stores in *object the object's interface of id iid, with a reference,
    // or null with E_NOINTERFACE. Asking for IID_IUnknown gives the same
    // pointer whichever interface is asked: the object's identity.
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Objects are destroyed through Release, never through an interface.
    ~IUnknown() = default;
};
