// The container's ambient properties, read through the site's IDispatch,
// and what the base follows of them: while the user interface is dead, the
// window ignores its user.
#include "platform/control/COleControl.h"
#include "platform/embedding/IOleControl.h"
#include "platform/ole/ComBstr.h"
#include "platform/ole/ComVariant.h"

// Fails with FALSE and leaves *pvProp as it was, so callers set their default first. The type
// behind pvProp must match vtProp: BOOL for VT_BOOL, LONG for VT_I4, CString for VT_BSTR.
BOOL COleControl::GetAmbientProperty(DISPID dwDispid, VARTYPE vtProp, void* pvProp) {
    if (!pvProp || !m_pClientSite) return FALSE;
    const auto ambient = duvo::ole::ComPtr<IOleClientSite>(m_pClientSite).As<IDispatch>();
    if (!ambient) return FALSE;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    duvo::ole::ComVariant value;
    if (FAILED(ambient->Invoke(dwDispid, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value.get(), nullptr,
                               nullptr)))
        return FALSE;
    duvo::ole::ComVariant converted;
    // The container may answer in another type: a VT_I4 of 1 asked for as VT_BOOL converts to
    // VARIANT_TRUE (-1), and the comparison below stores TRUE (1).
    if (FAILED(VariantChangeType(&converted.get(), &value.get(), 0, vtProp))) return FALSE;
    switch (vtProp) {
        case VT_BOOL:
            *static_cast<BOOL*>(pvProp) = converted.get().boolVal != VARIANT_FALSE;
            return TRUE;
        case VT_I4:
            *static_cast<LONG*>(pvProp) = converted.get().lVal;
            return TRUE;
        case VT_BSTR:
            *static_cast<CString*>(pvProp) = duvo::ole::BstrToCString(converted.get().bstrVal);
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL COleControl::AmbientUIDead() {
    // Stands when the site does not answer: the interface then counts as alive.
    BOOL dead = FALSE;
    GetAmbientProperty(DISPID_AMBIENT_UIDEAD, VT_BOOL, &dead);
    return dead;
}

CString COleControl::AmbientDisplayName() {
    CString name;
    GetAmbientProperty(DISPID_AMBIENT_DISPLAYNAME, VT_BSTR, &name);
    return name;
}

void COleControl::OnAmbientPropertyChange(DISPID) {}

LRESULT COleControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The ranges rest on the messages' numeric order: the mouse range takes in the left and right
    // buttons, the key range WM_KEYUP.
    const bool input = (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP) ||
                       (message >= WM_KEYDOWN && message <= WM_CHAR) || message == WM_SETCURSOR;
    // Goes past CWnd::WindowProc, so the control's own handling of the input does not run.
    if (m_bUIDead && input) return DefWindowProc(message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

namespace duvo::control {

OleControlPart::OleControlPart(COleControl& control)
    : InterfacePart(*control.GetControllingUnknown()), m_control(control) {}

HRESULT OleControlPart::OnAmbientPropertyChange(DISPID dispid) {
    const ole::ComPtr<IUnknown> self(this);
    // DISPID_UNKNOWN says that several properties may have changed, so the flag is read again then
    // too. It is set before the hook below, which sees the new state.
    if (dispid == DISPID_AMBIENT_UIDEAD || dispid == DISPID_UNKNOWN)
        m_control.m_bUIDead = m_control.AmbientUIDead();
    m_control.OnAmbientPropertyChange(dispid);
    return S_OK;
}

}  // namespace duvo::control
