// The connection point of one event interface, a member of the object that
// fires the events. Its references are its owner's (AddRef and Release go to
// the owner), so it lives exactly as long as the owner.
//
// Fire calls every connected sink synchronously, in the order they were
// advised. A sink may unadvise itself or another sink, advise a new one, or
// call back into the owner while it runs: the firing walks a copy of the
// connections taken when it starts, holds a reference on each sink and on the
// owner while it calls, and skips a sink that was unadvised meanwhile; a sink
// advised during a firing first hears the next one. The owner must not fire
// while it is being destroyed.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "ComPtr.h"
#include "ComVariant.h"
#include "IConnectionPoint.h"
#include "IDispatch.h"

namespace duvo::ole {

class ConnectionPoint : public IConnectionPoint {
public:
    ConnectionPoint(IUnknown& owner, REFIID events) : m_owner(owner), m_events(events) {}
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return m_owner.AddRef(); }
    ULONG Release() override { return m_owner.Release(); }

    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

    // The owner's FindConnectionPoint: this point when iid is its event
    // interface, else CONNECT_E_NOCONNECTION.
    HRESULT Find(REFIID iid, IConnectionPoint** point);

    // Calls event id on every sink with args in call order (args[0] first).
    // A sink's failure does not stop the others.
    void Fire(DISPID id, std::span<const ComVariant> args);
    void Fire(DISPID id, std::initializer_list<ComVariant> args) {
        Fire(id, std::span(args.begin(), args.size()));
    }

    std::size_t SinkCount() const { return m_connections.size(); }

private:
    struct Connection {
        DWORD cookie;
        ComPtr<IDispatch> sink;
    };

    bool IsConnected(DWORD cookie) const;

    IUnknown& m_owner;
    IID m_events;
    std::vector<Connection> m_connections;  // in the order advised
    DWORD m_lastCookie = 0;
};

}  // namespace duvo::ole
