// An object's picture drawn where a container asks: into a device context
// of the container's own (a print preview, an export), not into the
// object's window.
#pragma once

#include "platform/embedding/IOleObject.h"
#include "platform/gdi/GdiHandles.h"
#include "platform/gdi/PointerTypes.h"
#include "platform/ole/IUnknown.h"

// {D9333D87-7787-4A21-860D-9AFEAC0F5BF6}
inline constexpr IID IID_IViewObject = {
    0xD9333D87, 0x7787, 0x4A21, {0x86, 0x0D, 0x9A, 0xFE, 0xAC, 0x0F, 0x5B, 0xF6}};
// {60FD0F1A-73EB-4A44-9887-31D698C07203}
inline constexpr IID IID_IViewObject2 = {
    0x60FD0F1A, 0x73EB, 0x4A44, {0x98, 0x87, 0x31, 0xD6, 0x98, 0xC0, 0x72, 0x03}};

struct IViewObject : IUnknown {
    static constexpr const IID& iid = IID_IViewObject;

    // Draws the aspect dwDrawAspect (DVASPECT_CONTENT; DV_E_DVASPECT for
    // another) of the whole object (lindex -1; DV_E_LINDEX for another) on
    // hdcDraw, in lprcBounds (logical coordinates of that context).
    virtual HRESULT Draw(DWORD dwDrawAspect, LONG lindex, HDC hdcDraw, LPCRECT lprcBounds) = 0;

protected:
    ~IViewObject() = default;
};

struct IViewObject2 : IViewObject {
    static constexpr const IID& iid = IID_IViewObject2;
    using Parent = IViewObject;

    // The size the object draws at, in pixels; arguments as Draw's.
    virtual HRESULT GetExtent(DWORD dwDrawAspect, LONG lindex, SIZEL* lpsizel) = 0;

protected:
    ~IViewObject2() = default;
};
