// The embedding of an object in a container: the object (IOleObject) and
// the container's place for it, its client site (IOleClientSite).
//
// A container makes the object, gives it its site (SetClientSite, first for
// a control: OLEMISC_SETCLIENTSITEFIRST), starts it (IPersistStreamInit or
// IPersistPropertyBag: Load or InitNew), runs a verb on it (DoVerb, which
// activates it in place in the container's window) and, when it is done
// with it, closes it (Close) and takes the site back (SetClientSite(null)),
// which breaks the references the two hold on each other.
//
// Extents are in pixels of the container's window: this platform's windows
// have no other unit.
#pragma once

#include "platform/base/CPoint.h"
#include "platform/gdi/PointerTypes.h"
#include "platform/ole/IUnknown.h"
#include "platform/window/WindowTypes.h"

using SIZEL = SIZE;

// The verbs of DoVerb that every object knows.
inline constexpr LONG OLEIVERB_PRIMARY = 0;
inline constexpr LONG OLEIVERB_SHOW = -1;
inline constexpr LONG OLEIVERB_OPEN = -2;
inline constexpr LONG OLEIVERB_HIDE = -3;
inline constexpr LONG OLEIVERB_UIACTIVATE = -4;
inline constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;
inline constexpr LONG OLEIVERB_DISCARDUNDOSTATE = -6;
inline constexpr LONG OLEIVERB_PROPERTIES = -7;

// What Close does with a state that changed since it was saved.
inline constexpr DWORD OLECLOSE_SAVEIFDIRTY = 0;
inline constexpr DWORD OLECLOSE_NOSAVE = 1;
inline constexpr DWORD OLECLOSE_PROMPTSAVE = 2;

// The aspect of an object an extent or a drawing is of: its content.
inline constexpr DWORD DVASPECT_CONTENT = 1;

// {21B93A1D-0EB5-4EEC-9128-2A5CD383349E}
inline constexpr IID IID_IOleClientSite = {
    0x21B93A1D, 0x0EB5, 0x4EEC, {0x91, 0x28, 0x2A, 0x5C, 0xD3, 0x83, 0x34, 0x9E}};
// {8EAE5517-2967-48EA-A413-A0E44456709A}
inline constexpr IID IID_IOleObject = {
    0x8EAE5517, 0x2967, 0x48EA, {0xA4, 0x13, 0xA0, 0xE4, 0x44, 0x56, 0x70, 0x9A}};

struct IOleClientSite : IUnknown {
    static constexpr const IID& iid = IID_IOleClientSite;

    // Saves the object's state where the container keeps it (the object
    // asks when it closes with OLECLOSE_SAVEIFDIRTY and its state changed).
    virtual HRESULT SaveObject() = 0;
    // The object is shown: the container makes it visible, as far as it can.
    virtual HRESULT ShowObject() = 0;

protected:
    ~IOleClientSite() = default;
};

struct IOleObject : IUnknown {
    static constexpr const IID& iid = IID_IOleObject;

    // The object's site, or null to take it back; the object holds a
    // reference on the site it was given.
    virtual HRESULT SetClientSite(IOleClientSite* pClientSite) = 0;
    // The site, with a reference; null (and S_OK) when it has none.
    virtual HRESULT GetClientSite(IOleClientSite** ppClientSite) = 0;
    // Ends the object's activation (its window goes); dwSaveOption
    // (OLECLOSE_) says whether its site saves it first. The object lives on
    // while references on it remain.
    virtual HRESULT Close(DWORD dwSaveOption) = 0;
    // Runs verb iVerb (OLEIVERB_ or one of the object's own) for the message
    // that asked for it (lpmsg, or null), in the window hwndParent of the
    // container at lprcPosRect (its client coordinates) where the verb
    // shows something there. pActiveSite and lindex are the site's and the
    // part's in a container of several views: null and 0 here.
    virtual HRESULT DoVerb(LONG iVerb, const MSG* lpmsg, IOleClientSite* pActiveSite, LONG lindex,
                           HWND hwndParent, LPCRECT lprcPosRect) = 0;
    // The class the object is of, for the container's user.
    virtual HRESULT GetUserClassID(CLSID* pClsid) = 0;
    // The object's size in the aspect DVASPECT_CONTENT (DV_E_DVASPECT for
    // another).
    virtual HRESULT SetExtent(DWORD dwDrawAspect, SIZEL* psizel) = 0;
    virtual HRESULT GetExtent(DWORD dwDrawAspect, SIZEL* psizel) = 0;
    // The object's class's OLEMISC_ bits (platform/ole/OleMisc.h).
    virtual HRESULT GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) = 0;

protected:
    ~IOleObject() = default;
};
