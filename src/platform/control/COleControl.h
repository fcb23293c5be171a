// The base of a control that a container places on a form: what the control
// class relies on from its framework.
//
// - Object: the control is the automation object its container holds, one
//   identity with a reference count (ComObject), made by its module's code,
//   whose count of live objects it holds up while it lives. Besides the
//   interfaces of its class (the dispatch interface, which a derived class
//   serves: DispatchFromTable), the base serves the embedding interfaces
//   (OleControlParts.h) through which a container knows it: IOleObject,
//   IOleInPlaceObject, IOleControl, IViewObject2, IPersistStreamInit,
//   IPersistPropertyBag, IConnectionPointContainer and IProvideClassInfo.
// - Embedding (COleControlActivation.cpp): the container gives the control
//   its client site and runs its verbs: in-place activation makes the
//   control's window at the place the site gives, in the site's window;
//   UI activation gives it the focus; the Properties verb shows its property
//   pages (OnProperties). Closing, or taking the site back, deactivates it:
//   its window goes.
// - Window: the control draws on its window through GetDC / ReleaseDC, and
//   every paint of the window runs OnDraw with the bounds (0, 0, width,
//   height) and the update rectangle. A container may also have it draw
//   into a context of its own (IViewObject2::Draw, DrawContent).
// - Ambient properties (COleControlAmbient.cpp): the container's own, read
//   from the site; while the container says the control's user interface is
//   dead (UIDead), the window ignores its user's pointer and keys.
// - Persistence (COleControlPersist.cpp): the modified flag the container
//   reads to know that the persistent state is dirty, and the property set
//   saved and loaded through DoPropExchange, as bytes, into a stream or
//   into a property bag.
// - Repaint requests: InvalidateControl invalidates the window, which the
//   window system then paints; before the control has a window the requests
//   add up as a pending request (GetPendingInvalidation), which the new
//   window, painted whole at its first paint, makes needless.
// - Identity: the dispatch and event interface ids given by InitializeIIDs;
//   what the control's class reports to its container (user type name,
//   miscellaneous status, property pages, class id), each the class's own,
//   nothing from the base.
// - Events (COleControlEvents.cpp): FireEvent delivers synchronously to
//   every connected IEventSink, then to every sink advised on the event
//   interface's connection point.
// - Input: a press of a button fires the stock event MouseDown
//   (COleControlInput.cpp) after the control's own handling, which calls the
//   base handler last; the other input handlers are CWnd's.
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
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/control/AfxModuleState.h"
#include "platform/control/CPropExchange.h"
#include "platform/control/EventSink.h"
#include "platform/control/OleControlParts.h"
#include "platform/control/TypeLibCache.h"
#include "platform/ole/ComObject.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/ConnectionPoint.h"
#include "platform/ole/Guid.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/ole/IDispatch.h"
#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeLib.h"
#include "platform/window/CWnd.h"

// Flags of COleControl::GetDC. A windowed control's window is opaque, so
// there is no container background to paint under it and no off-screen
// surface to ask for: the flags are taken and change nothing.
constexpr DWORD OLEDC_NODRAW = 0x01;
constexpr DWORD OLEDC_PAINTBKGND = 0x02;
constexpr DWORD OLEDC_OFFSCREEN = 0x04;

class COleControl : public CWnd,
                    public duvo::ole::ComObject<IDispatch, IConnectionPointContainer, IProvideClassInfo> {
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

    // pModuleState: the module whose code makes the control (the default
    // argument is evaluated there): the control holds up its count of live
    // objects while it lives, and reads its user type name from its
    // resources.
    explicit COleControl(AFX_MODULE_STATE* pModuleState = AfxGetStaticModuleState());
    // Unlocks the type library cache InitializeIIDs locked.
    ~COleControl() override;
    COleControl(const COleControl&) = delete;
    COleControl& operator=(const COleControl&) = delete;

    // The control's identity, the IUnknown every interface of it leads to.
    IUnknown* GetControllingUnknown() { return Identity(); }

    // The control's window: a visible child of pParentWnd at rcPos (the
    // parent's client coordinates); the control's extent becomes rcPos's
    // size. WM_CREATE reaches OnCreate. FALSE when the control already has a
    // window, the parent has none or OnCreate refused. In-place activation
    // makes the window this way.
    BOOL CreateControlWindow(CWnd* pParentWnd, const CRect& rcPos);

    // Paints the control: rcBounds is (0, 0, width, height) for a paint of
    // the window, rcInvalid the part to paint. The base draws nothing.
    virtual void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid);
    // The control's picture in a container's context (IViewObject2::Draw):
    // OnDraw on pDC as in a window of rcBounds' size, the bounds' top-left as
    // its origin and nothing drawn outside them; pDC's state (mapping, clip,
    // colours, objects) is as it was afterwards.
    void DrawContent(CDC* pDC, const CRect& rcBounds);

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

    // Records the control's dispatch and event interface ids (a null pointer
    // gives GUID_NULL) and makes the event interface's connection point.
    // Locks the control's type library cache, once.
    void InitializeIIDs(const IID* dispatch, const IID* events);
    const IID& GetDispatchIID() const { return m_iidDispatch; }
    const IID& GetEventsIID() const { return m_iidEvents; }

    // Sinks are not owned; a sink disconnects before it is destroyed.
    // Connecting a sink twice delivers to it once.
    void ConnectEventSink(IEventSink* sink);
    void DisconnectEventSink(IEventSink* sink);
    // Delivers the event to every connected sink, in connection order, then
    // to the sinks of the connection point with the arguments as variants
    // (short, long, text), and returns when all have handled it. A sink
    // disconnected by an earlier sink's handler is skipped.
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
    // That string from the resources of the control's module; empty when it
    // has none.
    CString GetUserTypeName();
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

    // ---- the base's automation: no member of its own (a derived class
    // serves its dispatch interface), the events' connection point, the
    // class information of GetClassID's class.
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;
    HRESULT GetClassInfo(ITypeInfo** info) override;

    // ---- embedding (COleControlActivation.cpp)
    // The site the container gave, or null.
    IOleClientSite* GetClientSite() const { return m_pClientSite.get(); }
    // Runs a verb (IOleObject::DoVerb): OLEIVERB_SHOW and
    // OLEIVERB_INPLACEACTIVATE activate the control in place,
    // OLEIVERB_UIACTIVATE and OLEIVERB_PRIMARY in place and for its user,
    // OLEIVERB_PROPERTIES runs OnProperties; E_NOTIMPL for any other verb.
    HRESULT DoVerb(LONG iVerb, LPMSG lpMsg = nullptr, HWND hWndParent = nullptr, LPCRECT lpRect = nullptr);
    // Activates the control in place, when it is not yet: the site's
    // IOleInPlaceSite allows it (CanInPlaceActivate), is told
    // (OnInPlaceActivate) and gives the parent window and the place, where
    // the window is made; the site then shows it (ShowObject). With
    // bUIActivate, also UI activation: the site is told (OnUIActivate) and
    // the window takes the focus. E_UNEXPECTED without a site or with a
    // window made another way, E_NOINTERFACE for a site that cannot hold a
    // control in place, OLE_E_NOT_INPLACEACTIVE when the site refuses,
    // E_FAIL when the window cannot be made.
    HRESULT OnActivateInPlace(BOOL bUIActivate, LPMSG pMsg);
    // Leaves UI activation (the site is told: OnUIDeactivate), then in-place
    // activation: the window goes and the site is told
    // (OnInPlaceDeactivate). Nothing when the control is not active.
    void OnInPlaceDeactivate();
    void OnUIDeactivate();
    // The Properties verb: the property frame (OleCreatePropertyFrame) over
    // hWndParent with the control's property pages for this control, titled
    // with the container's name for it (the ambient DisplayName), else its
    // user type name. FALSE when the frame could not show them.
    virtual BOOL OnProperties(LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect);

    // ---- ambient properties (COleControlAmbient.cpp), read from the site's
    // IDispatch
    // The property dispid as vtProp into pvProp: VT_BOOL into a BOOL, VT_I4
    // into a LONG, VT_BSTR into a CString. FALSE, pvProp untouched, when the
    // site has no such property or it does not convert.
    BOOL GetAmbientProperty(DISPID dwDispid, VARTYPE vtProp, void* pvProp);
    // Without an answer from the site: the control's user interface lives,
    // the control has no name.
    BOOL AmbientUIDead();
    CString AmbientDisplayName();
    // The container changed the ambient property dispid (DISPID_UNKNOWN: it
    // does not say which); after the base followed UIDead. The base's does
    // nothing.
    virtual void OnAmbientPropertyChange(DISPID dispid);

protected:
    friend class duvo::control::OleObjectPart;
    friend class duvo::control::OleControlPart;

    // Runs OnDraw on the paint's context.
    void OnPaint() override;
    // The extent follows the window's size.
    void OnSize(UINT nType, int cx, int cy) override;
    // While the user interface is dead, the pointer and key messages and the
    // cursor request get the window layer's own handling only.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A press of the left, right or middle button: FireMouseDown with
    // Button 1, 2 or 4, the keys held and the point, then, while the window
    // still lives, Default(). The second press of a double click is not a
    // press here: OnLButtonDblClk stays CWnd's and fires nothing.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnMButtonDown(UINT nFlags, CPoint point) override;
    // The Shift argument of the stock mouse events now.
    static SHORT ShiftState();

    // Called once the site changed (SetClientSite): the base reads UIDead.
    virtual void OnSetClientSite();

    void* FindPartInterface(REFIID iid) override;

private:
    // Gives the control its site (null: takes it back, deactivating it first).
    void SetClientSite(IOleClientSite* pClientSite);

    bool m_bModified = false;
    std::optional<Invalidation> m_pending;
    IID m_iidDispatch = GUID_NULL;
    IID m_iidEvents = GUID_NULL;
    CTypeLibCache* m_pTypeLibCache = nullptr;  // locked by InitializeIIDs, not owned
    std::vector<IEventSink*> m_sinks;
    std::optional<duvo::ole::ConnectionPoint> m_eventPoint;  // of m_iidEvents
    int m_cx = 0;
    int m_cy = 0;

    AFX_MODULE_STATE* m_pModuleState;
    duvo::ole::ComPtr<IOleClientSite> m_pClientSite;
    duvo::ole::ComPtr<IOleInPlaceSite> m_pInPlaceSite;  // while active in place
    bool m_bInPlaceActive = false;
    bool m_bUIActive = false;
    bool m_bUIDead = false;

    duvo::control::OleObjectPart m_xOleObject{*this};
    duvo::control::InPlaceObjectPart m_xInPlaceObject{*this};
    duvo::control::OleControlPart m_xOleControl{*this};
    duvo::control::ViewObjectPart m_xViewObject{*this};
    duvo::control::PersistStreamPart m_xPersistStream{*this};
    duvo::control::PersistBagPart m_xPersistBag{*this};
};
