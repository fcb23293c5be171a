#include "ViewLoop.h"

#include "Commands.h"
#include "lua/Session.h"

namespace duvo::view {

window::ModalAction ViewLoop::OnMessage(const MSG& msg) {
    // A close of the chart's window ends the loop; the container then takes
    // the control down in order.
    if (msg.message == WM_CLOSE && msg.hwnd == m_form.Form().GetSafeHwnd()) {
        m_closed = true;
        return window::ModalAction::Consume;
    }
    if (const std::optional<Command> command = CommandOf(msg)) {
        Run(*command, m_form, m_out);
        return window::ModalAction::Consume;
    }
    return window::ModalAction::Dispatch;
}

bool ViewLoop::KeepGoing() const {
    return !m_closed && m_form.Form().GetSafeHwnd() && !lua::Session::HasPendingError(m_state);
}

}  // namespace duvo::view
