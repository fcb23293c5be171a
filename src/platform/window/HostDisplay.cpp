/*
 * Hands out the host's input in the order posted and passes waits and presentations to handlers
 * that may be unset.
 */
#include "platform/window/HostDisplay.h"

#include <algorithm>

namespace duvo::window {

std::optional<InputEvent> HostDisplay::NextInput() {
    if (m_input.empty()) return std::nullopt;
    const InputEvent event = m_input.front();
    m_input.pop_front();
    return event;
}

bool HostDisplay::WaitForInput(std::optional<std::uint64_t> until) {
    // Input already queued answers at once; the handler runs only when the queue is empty.
    if (!m_input.empty()) return true;
    return m_onWait && m_onWait(until);
}

void HostDisplay::SetTime(std::uint64_t ms) { m_now = std::max(m_now, ms); }

void HostDisplay::Present(HWND form, const gdi::Surface& pixels, const CRect& area) {
    if (m_onPresent) m_onPresent(form, pixels, area);
}

}  // namespace duvo::window
