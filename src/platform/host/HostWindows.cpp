/*
 * Lets one host exist at a time, routes what the display presents to the control on that form, and
 * drains the queue that the controls share.
 */
#include "platform/host/HostWindows.h"

#include <atomic>
#include <vector>

#include "platform/host/HostedControl.h"
#include "platform/host/Value.h"
#include "platform/window/CWnd.h"

namespace duvo::host {
namespace {

std::atomic<bool> g_hostAlive{false};

}  // namespace

bool HostWindows::Claim() {
    // The exchange tests and claims in one step; a second Host throws before it is constructed, so
    // its destructor does not run and the first one's claim stays.
    if (g_hostAlive.exchange(true)) throw Error("a Host exists already: one Host a process, on one thread");
    return true;
}

HostWindows::HostWindows() {
    m_display.OnPresent([this](HWND form, const gdi::Surface&, const CRect& area) {
        const auto found = m_controls.find(form);
        if (found != m_controls.end()) found->second->Presented(area);
    });
}

HostWindows::~HostWindows() { g_hostAlive = false; }

void HostWindows::CheckThread() const {
    if (std::this_thread::get_id() != m_thread)
        throw Error("the runtime is used from the thread that made the Host, and from no other");
}

void HostWindows::RunAll() {
    std::vector<HWND> forms;
    for (const auto& [form, control] : m_controls) forms.push_back(form);
    // A handler may destroy a control: each is looked up when its turn comes.
    for (HWND form : forms) {
        const auto found = m_controls.find(form);
        // The empty call still runs Start and Finish, unless that control is already inside a
        // call.
        if (found != m_controls.end()) found->second->Within([] {});
    }
    Run();
}

void HostWindows::Run() {
    if (CWnd::GetCurrentMessage()) return;
    m_system.RunUntilIdle();
}

}  // namespace duvo::host
