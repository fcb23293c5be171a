/*
 * Passes the application's calls on to the shared window system, delivering queued input first
 * where the order with the clock matters.
 */
#include "Host.h"

#include "platform/host/HostWindows.h"

namespace duvo::host {

Host::Host() : m_windows(std::make_unique<HostWindows>()) {}

Host::~Host() = default;

void Host::Run() {
    m_windows->CheckThread();
    m_windows->RunAll();
}

void Host::OnWait(std::function<bool(std::optional<std::uint64_t>)> handler) {
    m_windows->Display().OnWait(std::move(handler));
}

void Host::SetTime(std::uint64_t ms) {
    m_windows->CheckThread();
    // The input handed before is the user's at the time before.
    m_windows->RunAll();
    m_windows->Display().SetTime(ms);
    // This second run works under the new time, so timers due by it fire before the call returns.
    m_windows->RunAll();
}

std::uint64_t Host::Time() const { return m_windows->Display().Now(); }

std::optional<std::uint64_t> Host::NextTimerDue() const { return m_windows->System().NextTimerDue(); }

}  // namespace duvo::host
