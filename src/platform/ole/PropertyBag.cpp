/*
 * Keeps named values in a vector searched from the front, ignoring the case of ASCII letters. A
 * conversion in Read and the copy in Write are made in a separate variant first, so a failure
 * there changes neither the caller's value nor the bag.
 */
#include "PropertyBag.h"

#include <algorithm>

namespace duvo::ole {
namespace {

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char16_t x, char16_t y) { return Lower(x) == Lower(y); });
}

}  // namespace

PropertyBag::Entry* PropertyBag::Find(std::u16string_view name) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return SameName(e.name, name); });
    return it == m_entries.end() ? nullptr : &*it;
}

HRESULT PropertyBag::Read(LPCOLESTR pszPropName, VARIANT* pVar) {
    if (!pszPropName || !pVar) return E_POINTER;
    const Entry* entry = Find(pszPropName);
    if (!entry) return E_INVALIDARG;
    if (pVar->vt == VT_EMPTY) return VariantCopy(pVar, &entry->value.get());
    ComVariant converted;
    const HRESULT hr = VariantChangeType(&converted.get(), &entry->value.get(), 0, pVar->vt);
    if (FAILED(hr)) return hr;
    // Frees what the caller's variant held before it is overwritten. This must follow the
    // conversion, which takes the wanted type from pVar->vt; clearing resets that to VT_EMPTY.
    VariantClear(pVar);
    *pVar = converted.Detach();
    return S_OK;
}

HRESULT PropertyBag::Write(LPCOLESTR pszPropName, VARIANT* pVar) {
    if (!pszPropName || !pVar) return E_POINTER;
    // A reference points at the caller's storage, which may be gone by the time the entry is read.
    if (pVar->vt & VT_BYREF) return DISP_E_BADVARTYPE;
    ComVariant copy;
    const HRESULT hr = VariantCopy(&copy.get(), pVar);
    if (FAILED(hr)) return hr;
    // An existing entry keeps its place and its first spelling: writing "Width" and then "WIDTH"
    // leaves one entry, named "Width", with the second value.
    if (Entry* entry = Find(pszPropName)) {
        entry->value = std::move(copy);
    } else {
        m_entries.push_back({pszPropName, std::move(copy)});
    }
    return S_OK;
}

}  // namespace duvo::ole
