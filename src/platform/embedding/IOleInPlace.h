// In-place activation: the object shows in a window of its own, a child of
// the container's window, at the place its site gives; the container moves
// it there (IOleInPlaceObject::SetObjectRects) when its layout changes.
//
// The object asks its site (IOleInPlaceSite) whether it may activate
// (CanInPlaceActivate), tells it that it does (OnInPlaceActivate), asks for
// the parent window (GetWindow) and its place (GetWindowContext), makes its
// window; to become UI-active (to take the focus and the keyboard) it tells
// the site again (OnUIActivate). Deactivation runs the same steps back:
// OnUIDeactivate, then, its window gone, OnInPlaceDeactivate.
#pragma once

#include "platform/gdi/PointerTypes.h"
#include "platform/ole/IUnknown.h"
#include "platform/window/WindowTypes.h"

// {1706E6BD-EA1C-458A-BEB7-5AC3068C2A45}
inline constexpr IID IID_IOleWindow = {
    0x1706E6BD, 0xEA1C, 0x458A, {0xBE, 0xB7, 0x5A, 0xC3, 0x06, 0x8C, 0x2A, 0x45}};
// {A0830A3B-3150-470B-BB6C-C7DB7888534E}
inline constexpr IID IID_IOleInPlaceObject = {
    0xA0830A3B, 0x3150, 0x470B, {0xBB, 0x6C, 0xC7, 0xDB, 0x78, 0x88, 0x53, 0x4E}};
// {2A63D045-716A-4B4A-A8A9-CE2B8870241F}
inline constexpr IID IID_IOleInPlaceSite = {
    0x2A63D045, 0x716A, 0x4B4A, {0xA8, 0xA9, 0xCE, 0x2B, 0x88, 0x70, 0x24, 0x1F}};

struct IOleWindow : IUnknown {
    static constexpr const IID& iid = IID_IOleWindow;

    // The window: the object's own (E_FAIL while it has none), or the
    // site's, which the object's window is a child of.
    virtual HRESULT GetWindow(HWND* phwnd) = 0;

protected:
    ~IOleWindow() = default;
};

struct IOleInPlaceObject : IOleWindow {
    static constexpr const IID& iid = IID_IOleInPlaceObject;
    using Parent = IOleWindow;

    // Leaves in-place activation (and UI activation first): the window goes.
    // S_OK also when the object was not active.
    virtual HRESULT InPlaceDeactivate() = 0;
    // Leaves UI activation only; the window stays.
    virtual HRESULT UIDeactivate() = 0;
    // The object's new place (lprcPosRect) in the site's window, and the part
    // of that window it may show in (lprcClipRect), both in its client
    // coordinates.
    virtual HRESULT SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect) = 0;

protected:
    ~IOleInPlaceObject() = default;
};

struct IOleInPlaceSite : IOleWindow {
    static constexpr const IID& iid = IID_IOleInPlaceSite;
    using Parent = IOleWindow;

    // S_OK when the object may activate in place now, S_FALSE when not.
    virtual HRESULT CanInPlaceActivate() = 0;
    virtual HRESULT OnInPlaceActivate() = 0;
    virtual HRESULT OnUIActivate() = 0;
    // Where the object shows: its place and the part of the site's window it
    // may show in, in that window's client coordinates.
    virtual HRESULT GetWindowContext(RECT* lprcPosRect, RECT* lprcClipRect) = 0;
    // fUndoable: whether the object could undo what it did while active
    // (never, here).
    virtual HRESULT OnUIDeactivate(BOOL fUndoable) = 0;
    virtual HRESULT OnInPlaceDeactivate() = 0;

protected:
    ~IOleInPlaceSite() = default;
};
