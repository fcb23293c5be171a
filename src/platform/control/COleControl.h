// The base of a control that a container places on a form: what the control
// class relies on from its framework.
//
// - Window: the container gives the control its window on a form
//   (CreateControlWindow); the control draws on it through GetDC / ReleaseDC,
//   and every paint of the window runs OnDraw with the bounds (0, 0, width,
//   height) and the update rectangle.
// - Persistence: the modified flag the container reads to know that the
//   persistent state is dirty, and the property set saved and loaded through
//   DoPropExchange.
// - Repaint requests: InvalidateControl invalidates the window, which the
//   window system then paints; before the control has a window the requests
//   add up as a pending request (GetPendingInvalidation), which the new
//   window, painted whole at its first paint, makes needless.
// - Identity: the dispatch and event interface ids given by InitializeIIDs.
// - Events: FireEvent delivers synchronously to every connected IEventSink.
// - Input: a press of a button fires the stock event MouseDown
//   (COleControlInput.cpp) after the control's own handling, which calls the
//   base handler last; the other input handlers are CWnd's.
//
// - Identity: what the control's class reports to its container (user type
//   name, miscellaneous status, property pages, class id), each the class's
//   own, nothing from the base.
// - Type information: the control's type library, loaded by GetTypeLib and
//   kept in the module's cache (TypeLibCache.h), which InitializeIIDs locks
//   for the control's life.
//
// The base persists one item of its own: the control's extent in pixels, as
// "_ExtentX" and "_ExtentY".
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"
#include "platform/control/CPropExchange.h"
#include "platform/control/EventSink.h"
#include "platform/control/TypeLibCache.h"
#include "platform/ole/Guid.h"
#include "platform/ole/ITypeLib.h"
#include "platform/window/CWnd.h"

// Flags of COleControl::GetDC. A windowed control's window is opaque, so
// there is no container background to paint under it and no off-screen
// surface to ask for: the flags are taken and change nothing.
constexpr DWORD OLEDC_NODRAW = 0x01;
constexpr DWORD OLEDC_PAINTBKGND = 0x02;
constexpr DWORD OLEDC_OFFSCREEN = 0x04;

class COleControl : public CWnd {
public:
    // Flags of GetControlFlags.
    enum ControlFlags : DWORD {
        // The container need not restore the device context's drawing objects
        // after the control painted.
        canOptimizeDraw = 0x20,
    };

    // A repaint the control asked for and the window layer has not yet done.
    struct Invalidation {
        BOOL wholeControl = FALSE;  // repaint everything; rect is then unused
        CRect rect;                 // otherwise the smallest rectangle holding every request
        BOOL erase = FALSE;         // the background is erased first
    };

    COleControl() = default;
    // Unlocks the type library cache InitializeIIDs locked.
    ~COleControl() override;
    COleControl(const COleControl&) = delete;
    COleControl& operator=(const COleControl&) = delete;

    // The control's window: a visible child of pParentWnd at rcPos (the
    // parent's client coordinates); the control's extent becomes rcPos's
    // size. WM_CREATE reaches OnCreate. FALSE when the control already has a
    // window, the parent has none or OnCreate refused.
    BOOL CreateControlWindow(CWnd* pParentWnd, const CRect& rcPos);

    // Paints the control: rcBounds is (0, 0, width, height) for a paint of
    // the window, rcInvalid the part to paint. The base draws nothing.
    virtual void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid);

    // A device context on the control's window (see OLEDC_ above), clipped
    // to lprcRect (client coordinates) when given; null without a window.
    // Give it back with ReleaseDC.
    CDC* GetDC(LPCRECT lprcRect = nullptr, DWORD dwFlags = OLEDC_PAINTBKGND);

    // The persistent state is dirty (TRUE) or saved (FALSE).
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified != FALSE; }
    BOOL IsModified() const { return m_bModified; }

    // Asks for a repaint of rect (client coordinates), or of the whole control
    // when rect is null; an empty rectangle asks for nothing. With a window
    // this invalidates it; without one the requests add up.
    void InvalidateControl(const CRect* rect = nullptr, BOOL erase = TRUE);
    // What waits to be repainted: the window's update (the whole control
    // when it covers the client area), or the requests made without a
    // window.
    std::optional<Invalidation> GetPendingInvalidation() const;
    // Returns what waits and clears it (a window is validated).
    std::optional<Invalidation> TakePendingInvalidation();

    // Records the control's dispatch and event interface ids; a null pointer
    // gives GUID_NULL. Locks the control's type library cache, once.
    void InitializeIIDs(const IID* dispatch, const IID* events);
    const IID& GetDispatchIID() const { return m_iidDispatch; }
    const IID& GetEventsIID() const { return m_iidEvents; }

    // Sinks are not owned; a sink disconnects before it is destroyed.
    // Connecting a sink twice delivers to it once.
    void ConnectEventSink(IEventSink* sink);
    void DisconnectEventSink(IEventSink* sink);
    // Delivers the event to every connected sink, in connection order, and
    // returns when all have handled it. A sink disconnected by an earlier
    // sink's handler is skipped.
    void FireEvent(DISPID id, const std::vector<EventArg>& args);
    // The stock event MouseDown (DISPID_MOUSEDOWN): Button (short: 1 left,
    // 2 right, 4 middle), Shift (short: 1 Shift, 2 Ctrl, 4 Alt held, as
    // GetKeyState tells), x and y (LONG, client pixels).
    void FireMouseDown(SHORT nButton, SHORT nShiftState, LONG x, LONG y);

    // The control's extent in pixels; with a window, its size follows.
    void SetControlSize(int cx, int cy);
    void GetControlSize(int* cx, int* cy) const;

    // Saves the persistent property set through DoPropExchange.
    std::vector<BYTE> SavePropertySet();
    // Loads a saved property set through DoPropExchange and clears the
    // modified flag. Bytes that are not a property set change nothing and
    // give FALSE.
    BOOL LoadPropertySet(std::span<const BYTE> bytes);

    // Exchanges the base's own items (the extent; when loading a set without
    // it, the current extent stays).
    virtual void DoPropExchange(CPropExchange* pPX);
    // Gives every persistent property its default: DoPropExchange loading
    // from an empty set.
    virtual void OnResetState();
    // The base asks for nothing special: 0.
    virtual DWORD GetControlFlags() { return 0; }

    // The string resource of the control's user type name; 0, none, from the
    // base.
    virtual UINT GetUserTypeNameID() { return 0; }
    // The control's OLEMISC_ bits; 0 from the base.
    virtual DWORD GetMiscStatus() { return 0; }
    // The class ids of the control's property pages, their count in
    // cPropPages; none from the base.
    virtual const CLSID* GetPropPageIDs(ULONG& cPropPages);
    // The control's class id; E_NOTIMPL from the base.
    virtual HRESULT GetClassID(CLSID* pclsid);

    // The control's type library in the locale lcid, loaded anew;
    // TYPE_E_LIBNOTREGISTERED from the base, which has none.
    virtual HRESULT GetTypeLib(LCID lcid, ITypeLib** library);
    // The module's cache of that library; null from the base.
    virtual CTypeLibCache* GetTypeLibCache() { return nullptr; }
    // The type information of guid in the control's library, from the cache
    // or loaded and kept there.
    HRESULT GetTypeInfoOfGuid(LCID lcid, REFGUID guid, ITypeInfo** info);

protected:
    // Runs OnDraw on the paint's context.
    void OnPaint() override;
    // The extent follows the window's size.
    void OnSize(UINT nType, int cx, int cy) override;

    // A press of the left, right or middle button: FireMouseDown with
    // Button 1, 2 or 4, the keys held and the point, then, while the window
    // still lives, Default(). The second press of a double click is not a
    // press here: OnLButtonDblClk stays CWnd's and fires nothing.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnMButtonDown(UINT nFlags, CPoint point) override;
    // The Shift argument of the stock mouse events now.
    static SHORT ShiftState();

private:
    bool m_bModified = false;
    std::optional<Invalidation> m_pending;
    IID m_iidDispatch = GUID_NULL;
    IID m_iidEvents = GUID_NULL;
    CTypeLibCache* m_pTypeLibCache = nullptr;  // locked by InitializeIIDs, not owned
    std::vector<IEventSink*> m_sinks;
    int m_cx = 0;
    int m_cy = 0;
};
