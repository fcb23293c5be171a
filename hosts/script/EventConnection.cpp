/*
 * Finds a control's default event interface through its type information and connects a sink that
 * forwards each event to the handler. Attach and Detach share m_point, m_sink and m_cookie; a null
 * m_point tells Detach that there is nothing to unadvise.
 */
#include "EventConnection.h"

#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeLib.h"

namespace duvo::script {
namespace {

// The class's default event interface, or an empty description.
ole::InterfaceDesc EventsOf(IDispatch* control) {
    const auto info = ole::ComPtr<IDispatch>(control).As<IProvideClassInfo>();
    ole::ComPtr<ITypeInfo> type;
    ole::ComPtr<ITypeLib> library;
    UINT index = 0;
    if (!info || FAILED(info->GetClassInfo(type.Out())) || !type->GetCoClassDesc() ||
        FAILED(type->GetContainingTypeLib(library.Out(), &index))) {
        return {};
    }
    const IID events = type->GetCoClassDesc()->Implemented(IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    const ole::InterfaceDesc* desc = library->GetLibrary().FindInterface(events);
    return desc ? *desc : ole::InterfaceDesc{};
}

}  // namespace

bool EventConnection::Attach(IDispatch* control) {
    Detach();
    m_events = EventsOf(control);
    const auto container = ole::ComPtr<IDispatch>(control).As<IConnectionPointContainer>();
    if (!container || FAILED(container->FindConnectionPoint(m_events.iid, m_point.Out()))) return false;
    // The sink captures this and reads m_events at each event, so the connection must end before
    // the object does; the destructor's Detach sees to that.
    m_sink = ole::MakeCom<ole::FunctionSink>(
        [this](DISPID id, std::span<const VARIANT> args) { m_handler(m_events, id, args); });
    if (FAILED(m_point->Advise(m_sink.get(), &m_cookie))) {
        // No cookie was obtained, so the point is dropped to keep a later Detach from unadvising.
        m_point = nullptr;
        return false;
    }
    return true;
}

void EventConnection::Detach() {
    if (m_point) m_point->Unadvise(m_cookie);
    m_point = nullptr;
    m_sink = nullptr;
}

}  // namespace duvo::script
