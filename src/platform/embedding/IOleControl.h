// What a container tells a control: that one of its ambient properties
// changed. Ambient properties are the container's own, which a control reads
// through its site's IDispatch (property gets of the DISPID_AMBIENT_ below),
// and follows: the name the container knows it by, its background, whether
// the form is being designed or run, whether the control must ignore input.
#pragma once

#include "platform/ole/IDispatch.h"

// {551102DC-4B9C-4F23-A11E-88B5B1EEC15E}
inline constexpr IID IID_IOleControl = {
    0x551102DC, 0x4B9C, 0x4F23, {0xA1, 0x1E, 0x88, 0xB5, 0xB1, 0xEE, 0xC1, 0x5E}};

// Ambient properties, by the DISPIDs every container serves them under.
inline constexpr DISPID DISPID_AMBIENT_BACKCOLOR = -701;    // OLE_COLOR (long)
inline constexpr DISPID DISPID_AMBIENT_DISPLAYNAME = -702;  // BSTR: the control's name in the container
inline constexpr DISPID DISPID_AMBIENT_FORECOLOR = -704;    // OLE_COLOR (long)
inline constexpr DISPID DISPID_AMBIENT_LOCALEID = -705;     // long
inline constexpr DISPID DISPID_AMBIENT_USERMODE = -709;     // BOOL: the form runs (TRUE) or is designed
inline constexpr DISPID DISPID_AMBIENT_UIDEAD = -710;       // BOOL: the control ignores its user's input

struct IOleControl : IUnknown {
    static constexpr const IID& iid = IID_IOleControl;

    // The ambient property dispid changed; DISPID_UNKNOWN: several did, or
    // the control cannot be told which.
    virtual HRESULT OnAmbientPropertyChange(DISPID dispid) = 0;

protected:
    ~IOleControl() = default;
};
