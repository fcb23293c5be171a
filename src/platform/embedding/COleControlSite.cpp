/*
 * Holds one in-process control on a container window and passes verbs, size changes, drawing and
 * saving on to it, through IOleObject or an interface queried for the call. Calls from the control
 * arrive at SiteObject, which writes the activation flags and the saved stream straight into
 * COleControlSite and reads the rectangle and the ambient values from there. Verbs, drawing and
 * saving fail until a control has been created, and Close makes room for another. The destructor
 * closes the control before it cuts SiteObject's back pointer.
 */
#include "platform/embedding/COleControlSite.h"

#include <algorithm>
#include <iterator>

#include "platform/embedding/IOleControl.h"
#include "platform/embedding/IOleInPlace.h"
#include "platform/embedding/IViewObject.h"
#include "platform/gdi/CDC.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/ComObject.h"
#include "platform/ole/IPersist.h"
#include "platform/ole/MemoryStream.h"
#include "platform/ole/OleMisc.h"
#include "platform/window/CWnd.h"

namespace duvo::embedding {

// The COM object the control knows its site by. It acts for its
// COleControlSite until the site closes (Forget), and refuses everything
// after.
class SiteObject final : public ole::ComObject<IOleClientSite, IOleInPlaceSite, IDispatch> {
public:
    explicit SiteObject(COleControlSite& site) : m_site(&site) {}
    void Forget() { m_site = nullptr; }

    // ---- IOleClientSite
    HRESULT SaveObject() override {
        // m_object is set only at the end of Create, so a control that asks to be saved while it
        // is still loading gets E_UNEXPECTED.
        if (!m_site || !m_site->m_object) return E_UNEXPECTED;
        const auto persist = m_site->m_object.As<IPersistStreamInit>();
        if (!persist) return E_NOTIMPL;
        // Each save goes to a fresh stream that replaces m_saved only on success, so a failed save
        // keeps the previous state. Close does not clear m_saved, which lets the container fetch
        // it afterwards.
        const auto stream = ole::MakeCom<ole::MemoryStream>();
        const HRESULT hr = persist->Save(stream.get(), TRUE);
        if (SUCCEEDED(hr)) m_site->m_saved = stream;
        return hr;
    }
    // The site's rectangle lies in its container's client area, which shows
    // whole: there is nothing to scroll into view.
    HRESULT ShowObject() override { return m_site ? S_OK : E_UNEXPECTED; }

    // ---- IOleInPlaceSite
    HRESULT GetWindow(HWND* phwnd) override {
        if (!phwnd) return E_POINTER;
        *phwnd = m_site ? m_site->m_container.GetSafeHwnd() : nullptr;
        return *phwnd ? S_OK : E_FAIL;
    }
    // S_FALSE is a success code too: a caller must compare with S_OK, as SUCCEEDED would take a
    // refusal for consent.
    HRESULT CanInPlaceActivate() override {
        return m_site && m_site->m_container.GetSafeHwnd() ? S_OK : S_FALSE;
    }
    HRESULT OnInPlaceActivate() override { return Note(m_site ? &m_site->m_inPlaceActive : nullptr, true); }
    HRESULT OnUIActivate() override { return Note(m_site ? &m_site->m_uiActive : nullptr, true); }
    HRESULT GetWindowContext(RECT* lprcPosRect, RECT* lprcClipRect) override {
        if (!lprcPosRect || !lprcClipRect) return E_POINTER;
        if (!m_site) return E_UNEXPECTED;
        *lprcPosRect = m_site->m_rect;
        *lprcClipRect = m_site->ClipRect();
        return S_OK;
    }
    HRESULT OnUIDeactivate(BOOL) override { return Note(m_site ? &m_site->m_uiActive : nullptr, false); }
    HRESULT OnInPlaceDeactivate() override {
        return Note(m_site ? &m_site->m_inPlaceActive : nullptr, false);
    }

    // ---- IDispatch: the ambient properties, read by DISPID or by name
    HRESULT GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override {
        if (!m_site) return E_UNEXPECTED;
        // A property the container has not set is reported as missing, even when GetIDsOfNames
        // knows its name: there are no defaults.
        const ole::ComVariant* value = m_site->FindAmbientProperty(id);
        if (!value) return DISP_E_MEMBERNOTFOUND;
        if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
        if (params && params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
        return result ? VariantCopy(result, &value->get()) : S_OK;
    }

private:
    // The notifications pass a null flag once the site is forgotten, which gives E_UNEXPECTED
    // instead of a write through a dead pointer.
    HRESULT Note(bool* flag, bool value) {
        if (!flag) return E_UNEXPECTED;
        *flag = value;
        return S_OK;
    }

    COleControlSite* m_site;
};

namespace {

struct AmbientName {
    const char16_t* name;
    DISPID id;
};

constexpr AmbientName kAmbientNames[] = {
    {u"BackColor", DISPID_AMBIENT_BACKCOLOR}, {u"DisplayName", DISPID_AMBIENT_DISPLAYNAME},
    {u"ForeColor", DISPID_AMBIENT_FORECOLOR}, {u"LocaleID", DISPID_AMBIENT_LOCALEID},
    {u"UserMode", DISPID_AMBIENT_USERMODE},   {u"UIDead", DISPID_AMBIENT_UIDEAD},
};

// Folds ASCII letters only, so the result does not depend on a locale: "backcolor" matches
// BackColor.
bool SameName(std::u16string_view a, std::u16string_view b) {
    const auto lower = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

// Only names[0] can resolve. BackColor alone gives ids[0] = -701 and S_OK; with a second name
// after it, ids[0] is still -701, but ids[1] stays DISPID_UNKNOWN and the result is
// DISP_E_UNKNOWNNAME.
HRESULT SiteObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (!names || !ids) return E_POINTER;
    std::fill(ids, ids + count, DISPID_UNKNOWN);
    if (count == 0) return S_OK;
    // An ambient property has no parameters: any name after its own is
    // unknown.
    const auto it =
        std::find_if(std::begin(kAmbientNames), std::end(kAmbientNames),
                     [&](const AmbientName& a) { return names[0] && SameName(names[0], a.name); });
    if (it != std::end(kAmbientNames)) ids[0] = it->id;
    return it != std::end(kAmbientNames) && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

}  // namespace duvo::embedding

COleControlSite::COleControlSite(CWnd& container, const CRect& rect)
    : m_container(container), m_rect(rect), m_site(duvo::ole::MakeCom<duvo::embedding::SiteObject>(*this)) {}

// The back pointer has to outlast Close, during which the control may still call the site; Forget
// then covers a control that kept a reference.
COleControlSite::~COleControlSite() {
    Close();
    m_site->Forget();
}

// Shared path of the CreateControl overloads, which differ only in start: it receives the new
// object and initialises or loads it. m_object stays null until the site and start steps succeed,
// so a failure leaves room for another attempt.
template <class Start>
HRESULT COleControlSite::Create(REFCLSID clsid, Start start) {
    if (m_object) return E_UNEXPECTED;
    duvo::ole::ComPtr<IOleObject> object;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                  reinterpret_cast<void**>(object.Out()));
    if (FAILED(hr)) return hr;
    DWORD status = 0;
    object->GetMiscStatus(DVASPECT_CONTENT, &status);
    IOleClientSite* site = m_site.get();
    const bool siteFirst = (status & OLEMISC_SETCLIENTSITEFIRST) != 0;
    // With the site in hand before start runs, the control can already read ambient properties
    // while it initialises or loads.
    if (siteFirst) hr = object->SetClientSite(site);
    if (SUCCEEDED(hr)) hr = start(object);
    if (SUCCEEDED(hr) && !siteFirst) hr = object->SetClientSite(site);
    if (FAILED(hr)) {
        // Takes back a site the object may have been given before start failed; the local pointer
        // then releases the object.
        object->SetClientSite(nullptr);
        return hr;
    }
    SIZEL extent{m_rect.Width(), m_rect.Height()};
    object->SetExtent(DVASPECT_CONTENT, &extent);
    m_object = std::move(object);
    return S_OK;
}

HRESULT COleControlSite::CreateControl(REFCLSID clsid) {
    return Create(clsid, [](const duvo::ole::ComPtr<IOleObject>& object) {
        const auto persist = object.As<IPersistStreamInit>();
        return persist ? persist->InitNew() : E_NOINTERFACE;
    });
}

HRESULT COleControlSite::CreateControl(REFCLSID clsid, IStream* state) {
    if (!state) return E_POINTER;
    return Create(clsid, [state](const duvo::ole::ComPtr<IOleObject>& object) {
        const auto persist = object.As<IPersistStreamInit>();
        return persist ? persist->Load(state) : E_NOINTERFACE;
    });
}

HRESULT COleControlSite::CreateControl(REFCLSID clsid, IPropertyBag* state) {
    if (!state) return E_POINTER;
    return Create(clsid, [state](const duvo::ole::ComPtr<IOleObject>& object) {
        const auto persist = object.As<IPersistPropertyBag>();
        return persist ? persist->Load(state) : E_NOINTERFACE;
    });
}

HWND COleControlSite::GetControlWindow() const {
    const auto window = m_object.As<IOleInPlaceObject>();
    HWND hwnd = nullptr;
    if (window) window->GetWindow(&hwnd);
    return hwnd;
}

HRESULT COleControlSite::DoVerb(LONG iVerb, const MSG* lpMsg) {
    if (!m_object) return E_UNEXPECTED;
    // Held while the verb runs: what it shows may close the site.
    const duvo::ole::ComPtr<IOleObject> object = m_object;
    return object->DoVerb(iVerb, lpMsg, m_site.get(), 0, m_container.GetSafeHwnd(), &m_rect);
}

HRESULT COleControlSite::MoveWindow(const CRect& rect) {
    // Stored first, so it holds even without a control or when SetExtent fails: the next Create
    // takes its size from it, and an activation reads it through GetWindowContext.
    m_rect = rect;
    if (!m_object) return S_OK;
    SIZEL extent{rect.Width(), rect.Height()};
    HRESULT hr = m_object->SetExtent(DVASPECT_CONTENT, &extent);
    if (FAILED(hr) || !m_inPlaceActive) return hr;
    const auto window = m_object.As<IOleInPlaceObject>();
    const CRect clip = ClipRect();
    return window ? window->SetObjectRects(&m_rect, &clip) : E_NOINTERFACE;
}

HRESULT COleControlSite::Draw(CDC* pDC, const CRect& bounds) {
    if (!pDC) return E_POINTER;
    const auto view = m_object.As<IViewObject2>();
    // Without a control the query gives null as well, so m_object tells the two failures apart.
    if (!view) return m_object ? E_NOINTERFACE : E_UNEXPECTED;
    return view->Draw(DVASPECT_CONTENT, -1, pDC->GetSafeHdc(), &bounds);
}

HRESULT COleControlSite::Save(IStream* state, BOOL fClearDirty) {
    const auto persist = m_object.As<IPersistStreamInit>();
    if (!persist) return m_object ? E_NOINTERFACE : E_UNEXPECTED;
    return persist->Save(state, fClearDirty);
}

HRESULT COleControlSite::Save(IPropertyBag* state, BOOL fClearDirty) {
    const auto persist = m_object.As<IPersistPropertyBag>();
    if (!persist) return m_object ? E_NOINTERFACE : E_UNEXPECTED;
    return persist->Save(state, fClearDirty);
}

void COleControlSite::SetAmbientProperty(DISPID dispid, const duvo::ole::ComVariant& value) {
    // Stored before the notification, since the control may read the new value through Invoke from
    // inside OnAmbientPropertyChange.
    m_ambient[dispid] = value;
    if (const auto control = m_object.As<IOleControl>()) control->OnAmbientPropertyChange(dispid);
}

// The pointer leads into the map, whose nodes do not move and are not erased here: a later
// SetAmbientProperty for the same dispid changes the value behind it.
const duvo::ole::ComVariant* COleControlSite::FindAmbientProperty(DISPID dispid) const {
    const auto it = m_ambient.find(dispid);
    return it == m_ambient.end() ? nullptr : &it->second;
}

void COleControlSite::Close(DWORD dwSaveOption) {
    if (!m_object) return;
    // Held while it closes: the control may save itself through the site.
    const duvo::ole::ComPtr<IOleObject> object = m_object;
    object->Close(dwSaveOption);
    // The control's reference on the site object and the site's on the control form a cycle; both
    // are dropped here.
    object->SetClientSite(nullptr);
    m_object = nullptr;
    // Reset here too, so that a control that closed without reporting its deactivation does not
    // leave the site marked active.
    m_inPlaceActive = false;
    m_uiActive = false;
}

// Read from the window at each call, so it follows a resized container; it is not cut to m_rect.
CRect COleControlSite::ClipRect() const {
    CRect client;
    m_container.GetClientRect(&client);
    return client;
}
