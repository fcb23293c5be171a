// How an object saves its persistent state and loads it back: into a stream
// of bytes (IPersistStreamInit) or a bag of named values
// (IPersistPropertyBag). A container starts an object either way: it loads
// a saved state, or it calls InitNew for a new object; it saves whenever it
// keeps its document.
#pragma once

#include "IPropertyBag.h"
#include "IStream.h"

// {9B3E7D52-61C4-4F8A-A0D3-5C2E8B7F1946}
inline constexpr IID IID_IPersist = {
    0x9B3E7D52, 0x61C4, 0x4F8A, {0xA0, 0xD3, 0x5C, 0x2E, 0x8B, 0x7F, 0x19, 0x46}};
// {2C7F4A91-D85E-4B3C-9E16-A4F07B2D5C38}
inline constexpr IID IID_IPersistStreamInit = {
    0x2C7F4A91, 0xD85E, 0x4B3C, {0x9E, 0x16, 0xA4, 0xF0, 0x7B, 0x2D, 0x5C, 0x38}};
// {E8A15C3F-7B26-4D91-B4E0-3F9C6A2D8E17}
inline constexpr IID IID_IPersistPropertyBag = {
    0xE8A15C3F, 0x7B26, 0x4D91, {0xB4, 0xE0, 0x3F, 0x9C, 0x6A, 0x2D, 0x8E, 0x17}};

struct IPersist : IUnknown {
    static constexpr const IID& iid = IID_IPersist;

    // The class whose objects read the saved state.
    virtual HRESULT GetClassID(CLSID* pClassID) = 0;

protected:
    ~IPersist() = default;
};

struct IPersistStreamInit : IPersist {
    static constexpr const IID& iid = IID_IPersistStreamInit;
    using Parent = IPersist;

    // S_OK when the state changed since it was last saved, else S_FALSE.
    virtual HRESULT IsDirty() = 0;
    // Reads the state from pStm at its position, exactly what Save wrote,
    // leaving the position after it.
    virtual HRESULT Load(IStream* pStm) = 0;
    // Writes the state to pStm at its position; fClearDirty: the state
    // counts as saved afterwards.
    virtual HRESULT Save(IStream* pStm, BOOL fClearDirty) = 0;
    // The most bytes Save would write now.
    virtual HRESULT GetSizeMax(ULONGLONG* pcbSize) = 0;
    // The state of a new object.
    virtual HRESULT InitNew() = 0;

protected:
    ~IPersistStreamInit() = default;
};

struct IPersistPropertyBag : IPersist {
    static constexpr const IID& iid = IID_IPersistPropertyBag;
    using Parent = IPersist;

    // The state of a new object.
    virtual HRESULT InitNew() = 0;
    // Reads each persistent property from pPropBag; a property the bag does
    // not hold takes its default.
    virtual HRESULT Load(IPropertyBag* pPropBag) = 0;
    // Writes every persistent property to pPropBag; fClearDirty as
    // IPersistStreamInit::Save.
    virtual HRESULT Save(IPropertyBag* pPropBag, BOOL fClearDirty) = 0;

protected:
    ~IPersistPropertyBag() = default;
};
