/*
 * Plays a queue of timed entries in order, where taking an entry moves the virtual clock to its
 * time and new entries are timed from the last one queued.
 */
#include "platform/window/HeadlessDisplay.h"

#include <algorithm>
#include <cstdint>

namespace duvo::window {

std::optional<InputEvent> HeadlessDisplay::NextInput() {
    // The end of a wait only moves the clock, so the loop goes on to the next action.
    while (!m_script.empty()) {
        Entry entry = std::move(m_script.front());
        m_script.pop_front();
        m_now = std::max(m_now, entry.at);
        if (entry.event) return entry.event;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> HeadlessDisplay::NextScheduledTime() const {
    if (m_script.empty()) return std::nullopt;
    return m_script.front().at;
}

void HeadlessDisplay::AdvanceClock(std::uint64_t to) {
    // With the clock at 0 and the next entry at 100, a request for 250 stops at 100; an empty
    // script holds the clock still.
    const std::uint64_t limit = m_script.empty() ? m_now : std::max(m_now, m_script.front().at);
    m_now = std::clamp(to, m_now, limit);
}

void HeadlessDisplay::Inject(const InputEvent& event) { m_script.push_back({ScriptTime(), event}); }

void HeadlessDisplay::Wait(std::uint64_t ms) {
    const std::uint64_t from = ScriptTime();
    // Tested before adding, as the sum could wrap round to an earlier time.
    const std::uint64_t to = ms > UINT64_MAX - from ? UINT64_MAX : from + ms;
    m_script.push_back({to, std::nullopt});
}

// The time of the last entry, or the clock when the script is empty.
std::uint64_t HeadlessDisplay::ScriptTime() const { return m_script.empty() ? m_now : m_script.back().at; }

}  // namespace duvo::window
