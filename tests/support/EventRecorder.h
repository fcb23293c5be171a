// A host's event sink for the tests: records every event a control fires and
// can run a host action from inside the handler, as a host's handler would.
#pragma once

#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "model/DUVOCtrl.h"

struct RecordedEvent {
    DISPID id;
    std::vector<EventArg> args;

    LONG Long(size_t k) const { return std::get<LONG>(args.at(k)); }
    CString Text(size_t k) const { return std::get<CString>(args.at(k)); }
};

class EventRecorder : public IEventSink {
public:
    explicit EventRecorder(CDUVOCtrl& ctrl) : m_ctrl(ctrl) { m_ctrl.ConnectEventSink(this); }
    ~EventRecorder() override { m_ctrl.DisconnectEventSink(this); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Runs action inside the handler of every event, after recording it.
    void SetAction(std::function<void(CDUVOCtrl&, const RecordedEvent&)> action) {
        m_action = std::move(action);
    }

    void OnEvent(DISPID id, const std::vector<EventArg>& args) override {
        const RecordedEvent event{id, args};
        events.push_back(event);
        // A copy: the action may fire more events, which grow the list.
        if (m_action) m_action(m_ctrl, event);
    }

    // The first argument (IdPlage) of every event, in the order fired.
    std::vector<LONG> FirstArgs() const {
        std::vector<LONG> ids;
        for (const RecordedEvent& e : events) ids.push_back(e.Long(0));
        return ids;
    }

    std::vector<RecordedEvent> events;

private:
    CDUVOCtrl& m_ctrl;
    std::function<void(CDUVOCtrl&, const RecordedEvent&)> m_action;
};
