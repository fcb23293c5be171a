// The control's events on its connection point. FireEvent hands each event to
// the sinks connected to the control, among them the control itself, which
// converts the arguments to variants and fires them to every sink advised on
// _DDUVOEvents, synchronously: a sink's handler runs, and may call back into
// the control, before FireEvent returns.
#include <type_traits>
#include <variant>

#include "model/DUVOCtrl.h"

// The control connects itself as the first container asks for the point, so
// that a control no container listens to converts nothing.
HRESULT CDUVOCtrl::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    const HRESULT hr = m_events.Find(iid, point);
    if (SUCCEEDED(hr)) ConnectEventSink(this);
    return hr;
}

void CDUVOCtrl::OnEvent(DISPID id, const std::vector<EventArg>& args) {
    if (m_events.SinkCount() == 0) return;
    std::vector<duvo::ole::ComVariant> values;
    values.reserve(args.size());
    for (const EventArg& arg : args) {
        values.push_back(std::visit(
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
            arg));
    }
    m_events.Fire(id, values);
}
