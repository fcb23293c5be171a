// The control in its container: its client site, its verbs, in-place and UI
// activation in the site's window, its extent and its status; closing.
#include "platform/control/COleControl.h"
#include "platform/embedding/IOleInPlace.h"

// Deactivation comes first, while the old site is still held, so the site's handlers run against a
// control that still has it. OnSetClientSite comes last because it reads the ambient UIDead from
// the site just stored.
void COleControl::SetClientSite(IOleClientSite* pClientSite) {
    if (!pClientSite) OnInPlaceDeactivate();
    m_pClientSite = duvo::ole::ComPtr<IOleClientSite>(pClientSite);
    OnSetClientSite();
}

void COleControl::OnSetClientSite() { m_bUIDead = AmbientUIDead(); }

HRESULT COleControl::DoVerb(LONG iVerb, LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect) {
    switch (iVerb) {
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE:
            return OnActivateInPlace(FALSE, lpMsg);
        case OLEIVERB_PRIMARY:
        case OLEIVERB_UIACTIVATE:
            return OnActivateInPlace(TRUE, lpMsg);
        case OLEIVERB_PROPERTIES:
            return OnProperties(lpMsg, hWndParent, lpRect) ? S_OK : E_FAIL;
        default:
            return E_NOTIMPL;
    }
}

// Asks the site, tells it, gets the parent and place from it, and makes the window. The control's
// own state changes only once the window exists, so a failure on the way leaves the control
// inactive.
HRESULT COleControl::OnActivateInPlace(BOOL bUIActivate, LPMSG) {
    if (!m_pClientSite) return E_UNEXPECTED;
    // An active control skips this block: a second OLEIVERB_SHOW does nothing, while
    // OLEIVERB_UIACTIVATE still goes on to the focus.
    if (!m_bInPlaceActive) {
        if (m_hWnd) return E_UNEXPECTED;
        const auto site = duvo::ole::ComPtr<IOleClientSite>(m_pClientSite).As<IOleInPlaceSite>();
        if (!site) return E_NOINTERFACE;
        // Compared with S_OK rather than tested with FAILED, because a site says no with S_FALSE,
        // which is a success code.
        if (site->CanInPlaceActivate() != S_OK) return OLE_E_NOT_INPLACEACTIVE;
        site->OnInPlaceActivate();
        HWND parent = nullptr;
        CRect pos, clip;
        if (FAILED(site->GetWindow(&parent)) || FAILED(site->GetWindowContext(&pos, &clip)) ||
            !CreateControlWindow(CWnd::FromHandle(parent), pos)) {
            // The site has already been told of the activation, so the failed attempt is taken
            // back with the matching call.
            site->OnInPlaceDeactivate();
            return E_FAIL;
        }
        // Both fields are set before ShowObject: its handler may call back, and
        // OnInPlaceDeactivate needs the flag to act and the site to notify.
        m_pInPlaceSite = site;
        m_bInPlaceActive = true;
        m_pClientSite->ShowObject();
    }
    // A site's handler may have deactivated the control meanwhile.
    if (bUIActivate && m_bInPlaceActive && !m_bUIActive) {
        // Set before the site is told, so a nested UI activation from its handler stops at the
        // test above.
        m_bUIActive = true;
        m_pInPlaceSite->OnUIActivate();
        // The handler of OnUIActivate may have deactivated the control, and then there is no
        // window left to focus.
        if (m_hWnd) SetFocus();
    }
    return S_OK;
}

void COleControl::OnUIDeactivate() {
    if (!m_bUIActive) return;
    // Cleared before the call, so a handler that comes back here does not notify the site twice.
    // The FALSE tells the site that there is no undo state to keep.
    m_bUIActive = false;
    if (m_pInPlaceSite) m_pInPlaceSite->OnUIDeactivate(FALSE);
}

// Undoes activation in reverse: UI activation first, while m_pInPlaceSite is still set, then the
// window, then the notice to the site.
void COleControl::OnInPlaceDeactivate() {
    if (!m_bInPlaceActive) return;
    OnUIDeactivate();
    // Cleared before the window goes, so a nested call made during DestroyWindow returns at once.
    m_bInPlaceActive = false;
    DestroyWindow();
    // Taken first: the site's handler may release its last reference.
    const duvo::ole::ComPtr<IOleInPlaceSite> site = std::move(m_pInPlaceSite);
    if (site) site->OnInPlaceDeactivate();
}

namespace duvo::control {

// ---- IOleObject

OleObjectPart::OleObjectPart(COleControl& control)
    : InterfacePart(*control.GetControllingUnknown()), m_control(control) {}

HRESULT OleObjectPart::SetClientSite(IOleClientSite* pClientSite) {
    m_control.SetClientSite(pClientSite);
    return S_OK;
}

HRESULT OleObjectPart::GetClientSite(IOleClientSite** ppClientSite) {
    if (!ppClientSite) return E_POINTER;
    *ppClientSite = m_control.GetClientSite();
    // The caller gets a reference of its own to release. Without a site the result is null and
    // still S_OK.
    if (*ppClientSite) (*ppClientSite)->AddRef();
    return S_OK;
}

// The control keeps no document of its own: a prompt to save has nobody to
// ask, and saves as OLECLOSE_SAVEIFDIRTY does.
HRESULT OleObjectPart::Close(DWORD dwSaveOption) {
    // OLECLOSE_PROMPTSAVE is the highest of the options, so this one test refuses each unknown
    // value, 3 for example.
    if (dwSaveOption > OLECLOSE_PROMPTSAVE) return E_INVALIDARG;
    // Held while closing: the site's handlers may release the container's
    // last reference.
    const ole::ComPtr<IUnknown> self(this);
    if (dwSaveOption != OLECLOSE_NOSAVE && m_control.IsModified() && m_control.GetClientSite()) {
        const HRESULT hr = m_control.GetClientSite()->SaveObject();
        // A failed save stops the closing: the control stays active and keeps its modified flag.
        if (FAILED(hr)) return hr;
    }
    m_control.OnInPlaceDeactivate();
    return S_OK;
}

HRESULT OleObjectPart::DoVerb(LONG iVerb, const MSG* lpmsg, IOleClientSite*, LONG, HWND hwndParent,
                              LPCRECT lprcPosRect) {
    // Held as in Close: a verb runs the site's handlers, which may release the last reference
    // while m_control is still in use.
    const ole::ComPtr<IUnknown> self(this);
    // The caller's message is const and the control's DoVerb takes a writable one, so it gets a
    // copy; null stays null.
    MSG msg{};
    if (lpmsg) msg = *lpmsg;
    return m_control.DoVerb(iVerb, lpmsg ? &msg : nullptr, hwndParent, lprcPosRect);
}

HRESULT OleObjectPart::GetUserClassID(CLSID* pClsid) { return m_control.GetClassID(pClsid); }

HRESULT OleObjectPart::SetExtent(DWORD dwDrawAspect, SIZEL* psizel) {
    if (!psizel) return E_POINTER;
    if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    // Zero is accepted. Negative sizes are refused here because SetControlSize stores what it is
    // given.
    if (psizel->cx < 0 || psizel->cy < 0) return E_INVALIDARG;
    m_control.SetControlSize(psizel->cx, psizel->cy);
    return S_OK;
}

HRESULT OleObjectPart::GetExtent(DWORD dwDrawAspect, SIZEL* psizel) {
    if (!psizel) return E_POINTER;
    if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    int cx = 0, cy = 0;
    m_control.GetControlSize(&cx, &cy);
    *psizel = SIZEL{cx, cy};
    return S_OK;
}

HRESULT OleObjectPart::GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) {
    if (!pdwStatus) return E_POINTER;
    *pdwStatus = 0;
    // Checked after the status was zeroed, so a refused aspect leaves 0 and not an old value.
    if (dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    *pdwStatus = m_control.GetMiscStatus();
    return S_OK;
}

// ---- IOleInPlaceObject

InPlaceObjectPart::InPlaceObjectPart(COleControl& control)
    : InterfacePart(*control.GetControllingUnknown()), m_control(control) {}

HRESULT InPlaceObjectPart::GetWindow(HWND* phwnd) {
    if (!phwnd) return E_POINTER;
    *phwnd = m_control.GetSafeHwnd();
    return *phwnd ? S_OK : E_FAIL;
}

HRESULT InPlaceObjectPart::InPlaceDeactivate() {
    // Keeps the control alive until OnInPlaceDeactivate returns, whatever the site releases in its
    // handler.
    const ole::ComPtr<IUnknown> self(this);
    m_control.OnInPlaceDeactivate();
    return S_OK;
}

// Gives up only the UI activation; the window and the in-place activation stay.
HRESULT InPlaceObjectPart::UIDeactivate() {
    m_control.OnUIDeactivate();
    return S_OK;
}

// The window layer shows a child window only within its parent's client
// area: the clip rectangle the site gives is that area, and needs nothing
// more.
HRESULT InPlaceObjectPart::SetObjectRects(LPCRECT lprcPosRect, LPCRECT) {
    if (!lprcPosRect) return E_POINTER;
    if (!m_control.GetSafeHwnd()) return OLE_E_NOT_INPLACEACTIVE;
    // The extent is not set here: it follows through OnSize when the window's size changes.
    m_control.MoveWindow(lprcPosRect);
    return S_OK;
}

}  // namespace duvo::control
