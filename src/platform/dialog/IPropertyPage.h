// A property page as the property frame knows it: an object of its own
// class (created by class id) that shows a child dialog of the frame for
// the objects it edits, and tells the frame when its user changed something
// through its page site.
//
// The frame gives the page its site (SetPageSite) and its objects
// (SetObjects), reads its title and size (GetPageInfo), makes its window
// (Activate) and shows the page of the chosen tab (Show); on OK and Apply it
// applies every page that says it is dirty (IsPageDirty, Apply); at the end
// it takes the window (Deactivate), the objects and the site back.
#pragma once

#include "platform/base/CPoint.h"
#include "platform/base/CString.h"
#include "platform/gdi/PointerTypes.h"
#include "platform/ole/IUnknown.h"
#include "platform/window/WindowTypes.h"

// What OnStatusChange tells: the page's values changed (Apply becomes
// possible).
inline constexpr DWORD PROPPAGESTATUS_DIRTY = 0x1;

// {B7C70D6F-2B43-4D6A-B9B8-CA4A84CF8EA5}
inline constexpr IID IID_IPropertyPage = {
    0xB7C70D6F, 0x2B43, 0x4D6A, {0xB9, 0xB8, 0xCA, 0x4A, 0x84, 0xCF, 0x8E, 0xA5}};
// {1570A50E-BC62-4574-A8DC-66BB1BBCB67C}
inline constexpr IID IID_IPropertyPageSite = {
    0x1570A50E, 0xBC62, 0x4574, {0xA8, 0xDC, 0x66, 0xBB, 0x1B, 0xBC, 0xB6, 0x7C}};

// A page's title (its tab's text) and the size of its window in pixels.
struct PROPPAGEINFO {
    CString title;
    SIZE size{};
};

struct IPropertyPageSite : IUnknown {
    static constexpr const IID& iid = IID_IPropertyPageSite;

    // The page's status changed (PROPPAGESTATUS_).
    virtual HRESULT OnStatusChange(DWORD dwFlags) = 0;

protected:
    ~IPropertyPageSite() = default;
};

struct IPropertyPage : IUnknown {
    static constexpr const IID& iid = IID_IPropertyPage;

    // The site the page tells its status to; null takes it back.
    virtual HRESULT SetPageSite(IPropertyPageSite* pPageSite) = 0;
    // Makes the page's window, a child of hWndParent at pRect (its client
    // coordinates), hidden; bModal: the frame is modal.
    virtual HRESULT Activate(HWND hWndParent, LPCRECT pRect, BOOL bModal) = 0;
    // Destroys the window.
    virtual HRESULT Deactivate() = 0;
    virtual HRESULT GetPageInfo(PROPPAGEINFO* pPageInfo) = 0;
    // The objects the page edits (cObjects of them, each holding the
    // automation interface its properties are read and set through); 0 and
    // null take them back.
    virtual HRESULT SetObjects(ULONG cObjects, IUnknown** ppUnk) = 0;
    // SW_SHOW or SW_HIDE.
    virtual HRESULT Show(UINT nCmdShow) = 0;
    virtual HRESULT Move(LPCRECT pRect) = 0;
    // S_OK when the user changed the page since it was last applied, else
    // S_FALSE.
    virtual HRESULT IsPageDirty() = 0;
    // The page's values to its objects; a page that refuses them (a value
    // that does not validate) fails, and stays dirty.
    virtual HRESULT Apply() = 0;

protected:
    ~IPropertyPage() = default;
};
