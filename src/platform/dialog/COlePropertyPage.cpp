/*
 * Keeps a property page's window, its list of objects and its modified flag in step with the calls
 * of its frame. SetObjects comes before an exchange that loads, since GetPropertyValue searches
 * that list; Activate makes the window hidden, and Show reveals it. On Apply, UpdateData runs the
 * exchange: each DDP_Text only queues a way to obtain its value through Gather, and
 * DDP_PostProcessing then has SetGathered put the queued values on the objects.
 */
#include "platform/dialog/COlePropertyPage.h"

#include "platform/base/Cp1252.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/dialog/ResourceSource.h"
#include "platform/ole/ComBstr.h"
#include "platform/ole/ComDispParams.h"

COlePropertyPage::COlePropertyPage(UINT nIDTemplate, UINT nIDCaption,
                                   const duvo::dialog::ResourceSource& resources,
                                   duvo::ole::ModuleLock& module)
    : CDialog(nIDTemplate, resources), ComObject(module) {
    if (LPCTSTR caption = resources.FindString(nIDCaption)) m_caption = caption;
}

void COlePropertyPage::SetModifiedFlag(BOOL bModified) {
    m_bModified = bModified != FALSE;
    // The site hears of each call with TRUE, even when the page was already modified; clearing the
    // flag is silent.
    if (m_bModified && m_pageSite) m_pageSite->OnStatusChange(PROPPAGESTATUS_DIRTY);
}

IDispatch* const* COlePropertyPage::GetObjectArray(ULONG* pnObjects) const {
    if (pnObjects) *pnObjects = static_cast<ULONG>(m_objectPointers.size());
    // The pointers are borrowed from the references in m_objects, so the array holds only until
    // the next SetObjects.
    return m_objectPointers.data();
}

HRESULT COlePropertyPage::SetPageSite(IPropertyPageSite* pPageSite) {
    m_pageSite = duvo::ole::ComPtr<IPropertyPageSite>(pPageSite);
    return S_OK;
}

HRESULT COlePropertyPage::Activate(HWND hWndParent, LPCRECT pRect, BOOL) {
    // One window at a time: Deactivate has to come before a second Activate.
    if (GetSafeHwnd()) return E_UNEXPECTED;
    const duvo::dialog::DialogTemplate* t = GetTemplate();
    // The template and pRect are tested ahead of Create, so a bad argument never leaves a window
    // behind without a place.
    if (!t || !(t->style & WS_CHILD) || !pRect || !Create(CWnd::FromHandle(hWndParent))) return E_FAIL;
    // Hidden before it is moved, so the page does not show at the template's position first; it
    // waits for Show.
    ShowWindow(SW_HIDE);
    MoveWindow(pRect);
    return S_OK;
}

HRESULT COlePropertyPage::Deactivate() {
    // Only the window goes. The objects, the site and the modified flag stay for another Activate.
    DestroyWindow();
    return S_OK;
}

HRESULT COlePropertyPage::GetPageInfo(PROPPAGEINFO* pPageInfo) {
    if (!pPageInfo) return E_POINTER;
    const duvo::dialog::DialogTemplate* t = GetTemplate();
    if (!t || !(t->style & WS_CHILD)) return E_FAIL;
    // Worked out from the template alone, so the frame can ask for the size before any window
    // exists.
    const duvo::dialog::DialogUnits units = duvo::dialog::UnitsOf(*t);
    pPageInfo->title = m_caption;
    pPageInfo->size = SIZE{units.ToPixelsX(t->cx), units.ToPixelsY(t->cy)};
    return S_OK;
}

HRESULT COlePropertyPage::SetObjects(ULONG cObjects, IUnknown** ppUnk) {
    if (cObjects && !ppUnk) return E_POINTER;
    // Collected in a local list, so that an early return partway leaves m_objects and
    // m_objectPointers as they were.
    std::vector<duvo::ole::ComPtr<IDispatch>> objects;
    for (ULONG k = 0; k < cObjects; ++k) {
        auto object = duvo::ole::ComPtr<IUnknown>(ppUnk[k]).As<IDispatch>();
        if (!object) return E_NOINTERFACE;
        objects.push_back(std::move(object));
    }
    m_objects = std::move(objects);
    // The raw pointers mirror m_objects in order and count and must be rebuilt whenever it
    // changes. A count of 0 empties both.
    m_objectPointers.clear();
    for (const auto& object : m_objects) m_objectPointers.push_back(object.get());
    return S_OK;
}

HRESULT COlePropertyPage::Show(UINT nCmdShow) {
    if (!GetSafeHwnd()) return E_UNEXPECTED;
    ShowWindow(static_cast<int>(nCmdShow));
    return S_OK;
}

HRESULT COlePropertyPage::Move(LPCRECT pRect) {
    if (!pRect) return E_POINTER;
    if (!GetSafeHwnd()) return E_UNEXPECTED;
    MoveWindow(pRect);
    return S_OK;
}

HRESULT COlePropertyPage::IsPageDirty() { return m_bModified ? S_OK : S_FALSE; }

HRESULT COlePropertyPage::Apply() {
    if (!UpdateData(TRUE)) return E_FAIL;
    // Reached only when the exchange succeeded, so a failed Apply can be tried again with the page
    // still marked as modified.
    m_bModified = false;
    return S_OK;
}

BOOL COlePropertyPage::GetPropertyValue(LPCTSTR name, VARTYPE vt, duvo::ole::ComVariant& value) const {
    std::u16string wide = duvo::cp1252::ToUtf16(name ? name : "");
    // GetIDsOfNames takes non-const strings, hence the local copy; a null name is looked up as an
    // empty one.
    LPOLESTR names[] = {wide.data()};
    for (const auto& object : m_objects) {
        DISPID id = DISPID_UNKNOWN;
        if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id))) continue;
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        duvo::ole::ComVariant got;
        if (FAILED(
                object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &got.get(), nullptr, nullptr)))
            continue;
        // The first object that yields the property decides, even if its value does not convert.
        // With A lacking the name, B holding the text "12" and vt VT_I4, A is skipped, value
        // becomes 12 and a third object is not asked.
        return SUCCEEDED(VariantChangeType(&value.get(), &got.get(), 0, vt));
    }
    return FALSE;
}

void COlePropertyPage::Gather(LPCTSTR name, std::function<duvo::ole::ComVariant()> value) {
    m_gathered.push_back({duvo::cp1252::ToUtf16(name ? name : ""), std::move(value)});
}

BOOL COlePropertyPage::SetGathered() {
    // Taken out of the member before any object is called, so the queue is already empty for the
    // next exchange whatever the objects answer.
    const std::vector<Gathered> gathered = std::move(m_gathered);
    m_gathered.clear();
    BOOL all = TRUE;
    for (const Gathered& g : gathered) {
        // g.value() reads the page's member now, not when it was gathered. A refusal is
        // remembered, but the remaining properties are still tried.
        if (!SetPropertyValue(g.name, g.value())) all = FALSE;
    }
    return all;
}

BOOL COlePropertyPage::SetPropertyValue(const std::u16string& name,
                                        const duvo::ole::ComVariant& value) const {
    std::u16string wide = name;
    LPOLESTR names[] = {wide.data()};
    for (const auto& object : m_objects) {
        DISPID id = DISPID_UNKNOWN;
        if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id))) return FALSE;
        // A property put passes its value as a named argument, so the empty parameters that serve
        // for a get would not do here.
        duvo::ole::ComDispParams params = duvo::ole::ComDispParams::ForPut(value);
        if (FAILED(object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, params.get(), nullptr, nullptr,
                                  nullptr)))
            return FALSE;
    }
    return TRUE;
}

namespace {

COlePropertyPage* PageOf(CDataExchange* pDX) {
    // Null for a dialog that is not a property page; the bindings then do nothing.
    return pDX ? dynamic_cast<COlePropertyPage*>(pDX->m_pDlgWnd) : nullptr;
}

// Loading: the property into member, read as vt by read; saving: the
// property gathered, its value made from member by make at the end of the
// exchange.
template <class T, class Read, class Make>
void Bind(CDataExchange* pDX, T& member, LPCTSTR pszPropName, VARTYPE vt, Read read, Make make) {
    COlePropertyPage* page = PageOf(pDX);
    if (!page) return;
    if (pDX->m_bSaveAndValidate) {
        // The member is captured by reference because DDX_Text fills it after this call. If it
        // holds 5 and the control says 8, DDP_Text queues, DDX_Text stores 8, and SetGathered puts
        // 8. The member must therefore live until the exchange ends.
        page->Gather(pszPropName, [&member, make] { return make(member); });
        return;
    }
    duvo::ole::ComVariant value;
    // When no object gives a usable value, the member keeps what it had.
    if (page->GetPropertyValue(pszPropName, vt, value)) member = read(value.get());
}

}  // namespace

void DDP_Text(CDataExchange* pDX, int, CString& member, LPCTSTR pszPropName) {
    // The type asked for and the VARIANT field read must agree: VT_BSTR with bstrVal here, VT_I4
    // with lVal in the overload below.
    Bind(
        pDX, member, pszPropName, VT_BSTR,
        [](const VARIANT& v) { return duvo::ole::BstrToCString(v.bstrVal); },
        [](const CString& m) { return duvo::ole::ComVariant::String(m); });
}

void DDP_Text(CDataExchange* pDX, int, LONG& member, LPCTSTR pszPropName) {
    Bind(
        pDX, member, pszPropName, VT_I4, [](const VARIANT& v) { return v.lVal; },
        [](LONG m) { return duvo::ole::ComVariant::Long(m); });
}

void DDP_PostProcessing(CDataExchange* pDX) {
    COlePropertyPage* page = PageOf(pDX);
    // The tests run left to right, so SetGathered is not called while loading.
    if (page && pDX->m_bSaveAndValidate && !page->SetGathered()) pDX->Fail();
}
