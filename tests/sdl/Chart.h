// The chart of the screen tests, built in the same way by the program that
// shows it in a real window (ChartWindow.cpp) and by the tests' headless
// twin, so that both paint the same pixels and fire the same events: two
// groups of items, more rows than fit (the scroll bar shows), bars with
// labels and tooltips, on a form of kWidth x kHeight.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/DUVOCtrl.h"
#include "platform/window/Form.h"
#include "platform/window/WindowSystem.h"

namespace duvo::test {

inline constexpr int kChartWidth = 600;
inline constexpr int kChartHeight = 400;

// The bars, by id: a four-day order on the second item, a delivery on the
// fifth, a one-day check on the first.
inline constexpr LONG kCommande = 501;
inline constexpr LONG kLivraison = 502;
inline constexpr LONG kControle = 503;
inline constexpr const char* kCommandeTip = "Commande 1047";

// Puts ctrl on form, covering it, fills it with the chart and gives it the
// focus; the form lays the control out again at each resize.
void PlaceChart(window::Form& form, CDUVOCtrl& ctrl);
// Paints the chart as a container's first paints do: twice, since the first
// paint of a control decides on the scroll bar with the visible rows of no
// paint yet.
void PaintChart(window::WindowSystem& system, CDUVOCtrl& ctrl);

// One event as a line: its name and its arguments, numbers in decimal and
// texts as UTF-8, separated by spaces ("MovePlage 501 20 20050222000000
// 20050225000000", "MouseDown 1 0 152 75").
std::string EventLine(DISPID id, const std::vector<EventArg>& args);

// A host's event sink that hands every event of a control on as its line.
class EventLineSink : public IEventSink {
public:
    EventLineSink(CDUVOCtrl& ctrl, std::function<void(const std::string&)> onLine)
        : m_ctrl(ctrl), m_onLine(std::move(onLine)) {
        m_ctrl.ConnectEventSink(this);
    }
    ~EventLineSink() override { m_ctrl.DisconnectEventSink(this); }
    EventLineSink(const EventLineSink&) = delete;
    EventLineSink& operator=(const EventLineSink&) = delete;

    void OnEvent(DISPID id, const std::vector<EventArg>& args) override { m_onLine(EventLine(id, args)); }

private:
    CDUVOCtrl& m_ctrl;
    std::function<void(const std::string&)> m_onLine;
};

// The index of the bar carrying id in ctrl's bars, or -1.
int BarIndex(const CDUVOCtrl& ctrl, LONG id);

}  // namespace duvo::test
