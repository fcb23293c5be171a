// A set of named values an object saves its properties to and loads them
// from one by one, as a container keeps them in a readable form (the
// parameters of a control on a page, a form's text file).
#pragma once

#include "IUnknown.h"
#include "Variant.h"

// {5E2C8B1D-3F47-4A6E-8D19-7B0C4E5F2A63}
inline constexpr IID IID_IPropertyBag = {
    0x5E2C8B1D, 0x3F47, 0x4A6E, {0x8D, 0x19, 0x7B, 0x0C, 0x4E, 0x5F, 0x2A, 0x63}};

struct IPropertyBag : IUnknown {
    static constexpr const IID& iid = IID_IPropertyBag;

    // The value named pszPropName (names ignore case) into *pVar, which the
    // caller initialized: of the type pVar->vt asks for (converted as
    // VariantChangeType converts), or as kept when pVar->vt is VT_EMPTY.
    // E_INVALIDARG when the bag holds no such value, DISP_E_TYPEMISMATCH
    // (or DISP_E_OVERFLOW) when it does not convert; *pVar stays as it was
    // then.
    virtual HRESULT Read(LPCOLESTR pszPropName, VARIANT* pVar) = 0;
    // Keeps a copy of *pVar under pszPropName, in place of any value of that
    // name.
    virtual HRESULT Write(LPCOLESTR pszPropName, VARIANT* pVar) = 0;

protected:
    ~IPropertyBag() = default;
};
