// A host of the control for the hostile-value table: a form with the control
// made by the module's class factory (the program's class object), a base planning filled through
// automation, a listener that writes down every event (and deletes a bar
// when the control asks, as a host does), and the table's gestures at the
// positions the base planning's bar has in the default layout.
//
// The base planning, on the default properties (margin 100, header 50, rows
// of 20, 20 days of 35 pixels on 800 x 500 from Sunday 20 February 2005):
//   group 1 "Atelier" on row 1, items 10 "Dupont" (row 2) and 11 "Martin"
//   (row 3) in it; bar 501 on item 10 from 22 to 24 February, at x 170 to
//   275 and y 71 to 90; day bar 502 on item 11, 23 February 08:00 to 12:00.
#pragma once

#include <string>
#include <vector>

#include "duvo-run/HeadlessContainer.h"
#include "platform/ole/ClassObjectRegistration.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/ComVariant.h"
#include "platform/ole/FunctionSink.h"
#include "platform/ole/IConnectionPoint.h"

class CDUVOCtrl;

namespace hostile {

class Host {
public:
    explicit Host(int width = 800, int height = 500);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    // A property put or a method call through IDispatch, by name. A call
    // that fails is written down among the events as "<name> failed".
    void Put(const char* name, duvo::ole::ComVariant value);
    void Call(const char* name, std::vector<duvo::ole::ComVariant> args = {});

    void Plan();
    // The whole control repainted now.
    void Paint();
    // A click on bar 501, a double click there, a drag of it one day to the
    // right and the Delete key, each a wait of 600 ms after the one before:
    // the events each caused, "MouseDown | MouseDown PlageSelec 501 | ...".
    std::string Gestures();

    duvo::run::HeadlessContainer& Container() { return m_container; }
    // The control's model, for the checks.
    const CDUVOCtrl& Model() const;

private:
    DISPID IdOf(const char* name) const;
    std::string Heard();

    // The module linked in serves the control's class while the host lives.
    duvo::ole::ClassObjectRegistration m_served;
    duvo::run::HeadlessContainer m_container;
    duvo::ole::ComPtr<IConnectionPoint> m_point;
    duvo::ole::ComPtr<duvo::ole::FunctionSink> m_sink;
    DWORD m_cookie = 0;
    std::vector<std::string> m_events;
};

}  // namespace hostile
