#include "ConnectionPoint.h"

#include <algorithm>

#include "ComDispParams.h"

namespace duvo::ole {

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint) return E_NOINTERFACE;
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
    if (!iid) return E_POINTER;
    *iid = m_events;
    return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    void* p = nullptr;
    if (FAILED(sink->QueryInterface(m_events, &p)) && FAILED(sink->QueryInterface(IID_IDispatch, &p))) {
        return CONNECT_E_CANNOTCONNECT;
    }
    auto dispatch = ComPtr<IDispatch>::Attach(static_cast<IDispatch*>(p));
    // Cookies are never reused, so a stale one cannot disconnect a newer sink.
    if (m_lastCookie == 0xFFFFFFFFu) return CONNECT_E_ADVISELIMIT;
    m_connections.push_back({++m_lastCookie, std::move(dispatch)});
    *cookie = m_lastCookie;
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
    const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                 [cookie](const Connection& c) { return c.cookie == cookie; });
    if (it == m_connections.end()) return CONNECT_E_NOCONNECTION;
    // The sink may be released here; take it out of the list first.
    ComPtr<IDispatch> sink = std::move(it->sink);
    m_connections.erase(it);
    return S_OK;
}

HRESULT ConnectionPoint::Find(REFIID iid, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    if (iid != m_events) return CONNECT_E_NOCONNECTION;
    *point = this;
    AddRef();
    return S_OK;
}

bool ConnectionPoint::IsConnected(DWORD cookie) const {
    return std::any_of(m_connections.begin(), m_connections.end(),
                       [cookie](const Connection& c) { return c.cookie == cookie; });
}

void ConnectionPoint::Fire(DISPID id, std::span<const ComVariant> args) {
    // Destroyed last: when a sink dropped the owner's last other reference,
    // the owner (and this point) go only after the firing is done.
    const ComPtr<IUnknown> keepOwner(&m_owner);
    const std::vector<Connection> snapshot = m_connections;
    for (const Connection& c : snapshot) {
        if (!IsConnected(c.cookie)) continue;
        // Each sink gets its own copy of the arguments.
        ComDispParams params(std::vector<ComVariant>(args.begin(), args.end()));
        c.sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, params.get(), nullptr, nullptr, nullptr);
    }
}

}  // namespace duvo::ole
