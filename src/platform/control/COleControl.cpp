/*
 * Holds together the control's window, extent, repaint requests and type information. Requests go
 * straight to the window when there is one and otherwise gather in m_pending, which
 * CreateControlWindow drops. Type information is looked up through the module's cache, locked by
 * InitializeIIDs and unlocked by the destructor. A derived class supplies the drawing, the class
 * id and the library; without them the base draws nothing and answers with a failure or an empty
 * result.
 */
#include "platform/control/COleControl.h"

#include <algorithm>

#include "platform/gdi/CDC.h"
#include "platform/kernel/Resources.h"
#include "platform/window/CPaintDC.h"

COleControl::COleControl(AFX_MODULE_STATE* pModuleState)
    : ComObject(pModuleState->m_lock), m_pModuleState(pModuleState) {}

COleControl::~COleControl() {
    if (m_pTypeLibCache) m_pTypeLibCache->Unlock();
}

BOOL COleControl::CreateControlWindow(CWnd* pParentWnd, const CRect& rcPos) {
    if (m_hWnd) return FALSE;
    // Set before Create, so that code run while the window is being made already reads the new
    // extent. A reversed rectangle counts as empty: left 50 and right 30 give a width of -20, kept
    // as 0.
    m_cx = std::max(rcPos.Width(), 0);
    m_cy = std::max(rcPos.Height(), 0);
    if (!Create(nullptr, WS_CHILD | WS_VISIBLE, rcPos, pParentWnd, 0)) return FALSE;
    // The new window waits to be painted whole.
    m_pending.reset();
    return TRUE;
}

void COleControl::OnDraw(CDC*, const CRect&, const CRect&) {}

void COleControl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    OnDraw(&dc, client, dc.m_ps.rcPaint);
}

void COleControl::OnSize(UINT, int, int) {
    // From the client area: the message's 16-bit sizes wrap above 65535.
    CRect client;
    GetClientRect(&client);
    m_cx = client.Width();
    m_cy = client.Height();
}

CDC* COleControl::GetDC(LPCRECT lprcRect, DWORD) {
    CDC* pDC = CWnd::GetDC();
    if (pDC && lprcRect) pDC->IntersectClipRect(lprcRect);
    return pDC;
}

void COleControl::InvalidateControl(const CRect* rect, BOOL erase) {
    if (rect && rect->IsRectEmpty()) return;
    if (m_hWnd) {
        InvalidateRect(rect, erase);
        return;
    }
    if (!m_pending) m_pending = Invalidation{};
    Invalidation& pending = *m_pending;
    // Erasing is only ever turned on: one request that wants it makes the merged repaint erase.
    pending.erase = pending.erase || erase;
    if (!rect) {
        // Once the whole control is asked for, later rectangles add nothing and are passed over.
        pending.wholeControl = TRUE;
    } else if (!pending.wholeControl) {
        // An empty rect means that none was gathered yet; merging with it would stretch the result
        // to the origin.
        if (pending.rect.IsRectEmpty()) {
            pending.rect = *rect;
        } else {
            // The union may cover ground that nobody asked for: (10, 10, 20, 20) and (30, 5, 40,
            // 15) give (10, 5, 40, 20).
            pending.rect.SetRect(
                std::min(pending.rect.left, rect->left), std::min(pending.rect.top, rect->top),
                std::max(pending.rect.right, rect->right), std::max(pending.rect.bottom, rect->bottom));
        }
    }
}

std::optional<COleControl::Invalidation> COleControl::GetPendingInvalidation() const {
    if (!m_hWnd) return m_pending;
    CRect update, client;
    if (!GetUpdateRect(&update)) return std::nullopt;
    GetClientRect(&client);
    Invalidation pending;
    pending.wholeControl = update == client;
    pending.rect = update;
    pending.erase = GetUpdateErase();
    return pending;
}

std::optional<COleControl::Invalidation> COleControl::TakePendingInvalidation() {
    // Read before the two clears, because with a window the answer comes from the update region
    // that ValidateRect empties.
    std::optional<Invalidation> taken = GetPendingInvalidation();
    m_pending.reset();
    if (m_hWnd) ValidateRect(nullptr);
    return taken;
}

void COleControl::InitializeIIDs(const IID* dispatch, const IID* events) {
    m_iidDispatch = dispatch ? *dispatch : GUID_NULL;
    m_iidEvents = events ? *events : GUID_NULL;
    // A repeated call drops the former event interface's connection point; with no event interface
    // none takes its place.
    m_eventPoint.reset();
    if (m_iidEvents != GUID_NULL) m_eventPoint.emplace(*GetControllingUnknown(), m_iidEvents);
    // Locked once however often this method runs, to match the single Unlock in the destructor.
    if (!m_pTypeLibCache) {
        m_pTypeLibCache = GetTypeLibCache();
        if (m_pTypeLibCache) m_pTypeLibCache->Lock();
    }
}

CString COleControl::GetUserTypeName() {
    const UINT id = GetUserTypeNameID();
    char name[256];
    if (id == 0 || LoadString(m_pModuleState->m_hCurrentInstanceHandle, id, name, sizeof name) == 0)
        return {};
    return name;
}

const CLSID* COleControl::GetPropPageIDs(ULONG& cPropPages) {
    cPropPages = 0;
    return nullptr;
}

HRESULT COleControl::GetClassID(CLSID* pclsid) {
    if (pclsid) *pclsid = GUID_NULL;
    return E_NOTIMPL;
}

HRESULT COleControl::GetTypeLib(LCID, ITypeLib** library) {
    if (library) *library = nullptr;
    return TYPE_E_LIBNOTREGISTERED;
}

// Searches from the cheapest source to the dearest: the cached type information, then the cached
// library, then GetTypeLib. Without a cache both lookups are skipped and the library is loaded at
// each call.
HRESULT COleControl::GetTypeInfoOfGuid(LCID lcid, REFGUID guid, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    CTypeLibCache* cache = GetTypeLibCache();
    if (cache) {
        if (duvo::ole::ComPtr<ITypeInfo> kept = cache->LookupTypeInfo(lcid, guid)) {
            *info = kept.Detach();
            return S_OK;
        }
    }
    duvo::ole::ComPtr<ITypeLib> library = cache ? cache->Lookup(lcid) : nullptr;
    if (!library) {
        const HRESULT hr = GetTypeLib(lcid, library.Out());
        if (FAILED(hr)) return hr;
        // Kept only after a successful load, so a failure is not remembered and the next call
        // tries again.
        if (cache) cache->Cache(lcid, library);
    }
    duvo::ole::ComPtr<ITypeInfo> found;
    const HRESULT hr = library->GetTypeInfoOfGuid(guid, found.Out());
    if (FAILED(hr)) return hr;
    // Must come before Detach, which empties found and passes its reference to the caller.
    if (cache) cache->CacheTypeInfo(lcid, guid, found);
    *info = found.Detach();
    return S_OK;
}

HRESULT COleControl::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT COleControl::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT COleControl::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
    if (!ids) return E_POINTER;
    std::fill(ids, ids + count, DISPID_UNKNOWN);
    return DISP_E_UNKNOWNNAME;
}

HRESULT COleControl::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT COleControl::GetClassInfo(ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    CLSID clsid;
    const HRESULT hr = GetClassID(&clsid);
    if (FAILED(hr)) return hr;
    // Reached only when a derived class overrides GetClassID; the base's E_NOTIMPL has already
    // returned above.
    return GetTypeInfoOfGuid(0, clsid, info);
}

void* COleControl::FindPartInterface(REFIID iid) {
    // The braced list is built first, so all six parts are asked before the loop returns the first
    // that matched.
    for (void* part : {m_xOleObject.Match(iid), m_xInPlaceObject.Match(iid), m_xOleControl.Match(iid),
                       m_xViewObject.Match(iid), m_xPersistStream.Match(iid), m_xPersistBag.Match(iid)}) {
        if (part) return part;
    }
    return nullptr;
}

// The fields are set first, so the extent also holds without a window and a later activation can
// replace it. The zero position is ignored because of SWP_NOMOVE.
void COleControl::SetControlSize(int cx, int cy) {
    m_cx = cx;
    m_cy = cy;
    if (m_hWnd) SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COleControl::GetControlSize(int* cx, int* cy) const {
    if (cx) *cx = m_cx;
    if (cy) *cy = m_cy;
}
