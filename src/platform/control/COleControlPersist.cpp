// The control's persistent property set: saved and loaded as bytes, through
// a stream (IPersistStreamInit: the same bytes) and through a property bag
// (IPersistPropertyBag: each property a long under its name). Loading
// clears the modified flag; so does a save that asks for it.
#include "platform/control/COleControl.h"

std::vector<BYTE> COleControl::SavePropertySet() {
    CPropExchange px = CPropExchange::ForSaving();
    DoPropExchange(&px);
    return px.GetBytes();
}

BOOL COleControl::LoadPropertySet(std::span<const BYTE> bytes) {
    std::optional<CPropExchange> px = CPropExchange::ForLoading(bytes);
    // The bytes are parsed whole before the control is touched, so a malformed set leaves its
    // properties and modified flag alone.
    if (!px) return FALSE;
    DoPropExchange(&*px);
    // Comes after the exchange, so that a flag set while the values were being applied does not
    // outlast the load.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void COleControl::DoPropExchange(CPropExchange* pPX) {
    // Loading fills these copies, and SetControlSize then takes both at once. The default is the
    // present size: a set holding only _ExtentX = 300, loaded into a control of 100 by 50, gives
    // 300 by 50.
    LONG cx = m_cx;
    LONG cy = m_cy;
    pPX->ExchangeLong("_ExtentX", cx, m_cx);
    pPX->ExchangeLong("_ExtentY", cy, m_cy);
    if (pPX->IsLoading()) SetControlSize(cx, cy);
}

void COleControl::OnResetState() {
    // The empty set always parses, so the result can be used unchecked. Every property asked for
    // takes its default, which for the extents is the present size.
    std::optional<CPropExchange> px = CPropExchange::ForLoading({});
    DoPropExchange(&*px);
}

namespace duvo::control {

// ---- IPersistStreamInit

PersistStreamPart::PersistStreamPart(COleControl& control)
    : InterfacePart(*control.GetControllingUnknown()), m_control(control) {}

HRESULT PersistStreamPart::GetClassID(CLSID* pClassID) { return m_control.GetClassID(pClassID); }

HRESULT PersistStreamPart::IsDirty() { return m_control.IsModified() ? S_OK : S_FALSE; }

HRESULT PersistStreamPart::Load(IStream* pStm) {
    HRESULT hr = S_OK;
    std::optional<CPropExchange> px = CPropExchange::ForLoadingStream(pStm, &hr);
    if (!px) return hr;
    m_control.DoPropExchange(&*px);
    m_control.SetModifiedFlag(FALSE);
    return S_OK;
}

HRESULT PersistStreamPart::Save(IStream* pStm, BOOL fClearDirty) {
    if (!pStm) return E_POINTER;
    const std::vector<BYTE> bytes = m_control.SavePropertySet();
    ULONG written = 0;
    const HRESULT hr = pStm->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    if (FAILED(hr)) return hr;
    // A stream may report success after taking only part of the bytes, and a cut set would not
    // load again.
    if (written != bytes.size()) return STG_E_MEDIUMFULL;
    // Reached only after a whole write, so a failed save leaves the control modified.
    if (fClearDirty) m_control.SetModifiedFlag(FALSE);
    return S_OK;
}

// Saves once to measure, so the size is exact for the present values. The two extents alone take 8
// + 2 * (2 + 8 + 4) = 36 bytes.
HRESULT PersistStreamPart::GetSizeMax(ULONGLONG* pcbSize) {
    if (!pcbSize) return E_POINTER;
    *pcbSize = m_control.SavePropertySet().size();
    return S_OK;
}

HRESULT PersistStreamPart::InitNew() {
    m_control.OnResetState();
    m_control.SetModifiedFlag(FALSE);
    return S_OK;
}

// ---- IPersistPropertyBag

PersistBagPart::PersistBagPart(COleControl& control)
    : InterfacePart(*control.GetControllingUnknown()), m_control(control) {}

HRESULT PersistBagPart::GetClassID(CLSID* pClassID) { return m_control.GetClassID(pClassID); }

HRESULT PersistBagPart::InitNew() {
    m_control.OnResetState();
    m_control.SetModifiedFlag(FALSE);
    return S_OK;
}

HRESULT PersistBagPart::Load(IPropertyBag* pPropBag) {
    if (!pPropBag) return E_POINTER;
    // No parse comes first: each value is read from the bag as the exchange asks for it, and one
    // that is missing takes its default.
    CPropExchange px = CPropExchange::ForLoadingBag(pPropBag);
    m_control.DoPropExchange(&px);
    m_control.SetModifiedFlag(FALSE);
    return S_OK;
}

HRESULT PersistBagPart::Save(IPropertyBag* pPropBag, BOOL fClearDirty) {
    if (!pPropBag) return E_POINTER;
    CPropExchange px = CPropExchange::ForSaving();
    m_control.DoPropExchange(&px);
    // A failure midway leaves the properties already written in the bag, and the control still
    // modified.
    const HRESULT hr = px.WriteTo(pPropBag);
    if (FAILED(hr)) return hr;
    if (fClearDirty) m_control.SetModifiedFlag(FALSE);
    return S_OK;
}

}  // namespace duvo::control
