// Outgoing (event) interfaces. An object that fires events is a connection
// point container; each of its connection points is one event interface, to
// which sinks (dispatch objects of the container) are advised.
#pragma once

#include "IUnknown.h"

// {304F0DCD-2A59-4AF7-B711-09A8F9E1B0FB}
inline constexpr IID IID_IConnectionPoint = {
    0x304F0DCD, 0x2A59, 0x4AF7, {0xB7, 0x11, 0x09, 0xA8, 0xF9, 0xE1, 0xB0, 0xFB}};
// {38940757-93E1-4847-AFC7-50502CEAD813}
inline constexpr IID IID_IConnectionPointContainer = {
    0x38940757, 0x93E1, 0x4847, {0xAF, 0xC7, 0x50, 0x50, 0x2C, 0xEA, 0xD8, 0x13}};

struct IConnectionPoint : IUnknown {
    static constexpr const IID& iid = IID_IConnectionPoint;

    // The id of the event interface this point fires.
    virtual HRESULT GetConnectionInterface(IID* iid) = 0;
    // Connects sink, which must answer that interface or IDispatch
    // (CONNECT_E_CANNOTCONNECT otherwise); *cookie names the connection.
    virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
    // Disconnects; CONNECT_E_NOCONNECTION for a cookie that names none.
    virtual HRESULT Unadvise(DWORD cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

struct IConnectionPointContainer : IUnknown {
    static constexpr const IID& iid = IID_IConnectionPointContainer;

    // The connection point of event interface iid, or CONNECT_E_NOCONNECTION.
    virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};
