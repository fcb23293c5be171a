// The control's events: to the container's C++ sinks, and through the
// connection point of the event interface to every sink a container advised
// there, as variants. Both are synchronous: a sink's handler runs, and may
// call back into the control, before FireEvent returns.
#include <algorithm>
#include <type_traits>
#include <variant>

#include "platform/control/COleControl.h"

namespace {

duvo::ole::ComVariant ToVariant(const EventArg& arg) {
    return std::visit(
        [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, SHORT>) {
                return duvo::ole::ComVariant::Short(v);
            } else if constexpr (std::is_same_v<V, LONG>) {
                return duvo::ole::ComVariant::Long(v);
            } else {
                return duvo::ole::ComVariant::String(v);
            }
        },
        arg);
}

}  // namespace

void COleControl::ConnectEventSink(IEventSink* sink) {
    if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end()) m_sinks.push_back(sink);
}

void COleControl::DisconnectEventSink(IEventSink* sink) { std::erase(m_sinks, sink); }

void COleControl::FireEvent(DISPID id, const std::vector<EventArg>& args) {
    // A handler may connect or disconnect sinks: deliver to the sinks connected
    // when the event was fired that are still connected when their turn comes.
    const std::vector<IEventSink*> sinks = m_sinks;
    for (IEventSink* sink : sinks) {
        if (std::find(m_sinks.begin(), m_sinks.end(), sink) != m_sinks.end()) sink->OnEvent(id, args);
    }
    // No conversion for a control nobody advised.
    if (!m_eventPoint || m_eventPoint->SinkCount() == 0) return;
    std::vector<duvo::ole::ComVariant> values;
    values.reserve(args.size());
    for (const EventArg& arg : args) values.push_back(ToVariant(arg));
    m_eventPoint->Fire(id, values);
}

HRESULT COleControl::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    return m_eventPoint ? m_eventPoint->Find(iid, point) : CONNECT_E_NOCONNECTION;
}
