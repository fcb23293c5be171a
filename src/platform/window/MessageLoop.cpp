// The turns of the message loop, for PumpOne and for modal loops alike:
//
//   1. the oldest posted message;
//   2. a timer that is due by the clock (the one due first, then the one
//      started first); with a scripted clock, also a timer due before the
//      script's next entry: the clock is moved on to it, so that a timer
//      fires at its time and not at the next action's;
//   3. the next input, translated into its message (InputDelivery.cpp);
//   4. one paint pass over the first form with a window waiting for one;
//   5. with nothing left to do, the part of each form drawn on since it was
//      last presented goes to the display (Display::Present), and the step
//      counts as idle.
//
// A timer fires again every interval after it fired (never, once that passes
// the clock's range). With the headless
// display the clock stands still once the script is over, so timers due
// later never fire and RunUntilIdle always returns.
#include <algorithm>

#include "platform/window/WindowNode.h"
#include "platform/window/WindowSystem.h"

namespace duvo::window {

namespace {

// A timer due at the clock's largest value never fires: the clock cannot
// pass it, and one that fired there would be due again at once.
constexpr std::uint64_t kNever = UINT64_MAX;

// now + ms, or kNever past the clock's range.
std::uint64_t Later(std::uint64_t now, std::uint64_t ms) { return ms >= kNever - now ? kNever : now + ms; }

}  // namespace

BOOL WindowSystem::PumpOne() { return StepOnce(nullptr) != Step::Idle; }

void WindowSystem::RunUntilIdle() {
    while (PumpOne()) {
    }
}

ModalEnd WindowSystem::RunModalLoop(ModalLoop& loop) {
    while (loop.KeepGoing()) {
        switch (StepOnce(&loop)) {
            case Step::LoopEnded:
                return ModalEnd::Ended;
            case Step::Done:
                break;
            case Step::Idle:
                if (!m_display.WaitForInput(NextTimerDue())) return ModalEnd::Cancelled;
                break;
        }
    }
    return ModalEnd::Ended;
}

WindowSystem::Step WindowSystem::StepOnce(ModalLoop* loop) {
    MSG msg;
    const Taken taken = TakeMessage(msg);
    if (taken == Taken::Dropped) return Step::Done;
    if (taken == Taken::Message) {
        if (loop) {
            switch (loop->OnMessage(msg)) {
                case ModalAction::End:
                    return Step::LoopEnded;
                case ModalAction::Consume:
                    return Step::Done;
                case ModalAction::Dispatch:
                    break;
            }
        }
        Dispatch(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        return Step::Done;
    }
    for (auto& form : m_forms) {
        if (WaitsForPaint(*form)) {
            PaintPass(*form);
            return Step::Done;
        }
    }
    PresentDrawn();
    return Step::Idle;
}

std::optional<std::uint64_t> WindowSystem::NextTimerDue() const {
    std::optional<std::uint64_t> due;
    for (const InputState::Timer& t : m_input.timers)
        if (t.due != kNever) due = due ? std::min(*due, t.due) : t.due;
    return due;
}

WindowSystem::Taken WindowSystem::TakeMessage(MSG& msg) {
    if (!m_posted.empty()) {
        const Posted p = m_posted.front();
        m_posted.pop_front();
        msg = MSG{p.hwnd, p.message, p.wParam, p.lParam, static_cast<DWORD>(Now()), m_pointer};
        return Taken::Message;
    }
    if (TakeTimer(msg)) return Taken::Message;
    if (std::optional<InputEvent> event = m_display.NextInput())
        return TranslateInput(*event, msg) ? Taken::Message : Taken::Dropped;
    return Taken::None;
}

bool WindowSystem::TakeTimer(MSG& msg) {
    auto& timers = m_input.timers;
    const auto first = std::min_element(timers.begin(), timers.end(),
                                        [](const auto& a, const auto& b) { return a.due < b.due; });
    if (first == timers.end() || first->due == kNever) return false;
    if (first->due > Now()) {
        const std::optional<std::uint64_t> next = m_display.NextScheduledTime();
        if (!next || first->due > *next) return false;
        m_display.AdvanceClock(first->due);
        if (first->due > Now()) return false;
    }
    first->due = Later(Now(), first->interval);
    msg = MSG{first->window, WM_TIMER, first->id, 0, static_cast<DWORD>(Now()), m_pointer};
    return true;
}

BOOL WindowSystem::SetTimer(HWND hwnd, UINT_PTR id, UINT interval) {
    if (!WindowNode::IsLive(hwnd)) return FALSE;
    const std::uint64_t every = std::max<std::uint64_t>(interval, 1);
    auto& timers = m_input.timers;
    const auto it = std::find_if(timers.begin(), timers.end(),
                                 [&](const auto& t) { return t.window == hwnd && t.id == id; });
    if (it != timers.end()) {
        it->interval = every;
        it->due = Later(Now(), every);
    } else {
        timers.push_back({hwnd, id, every, Later(Now(), every)});
    }
    return TRUE;
}

BOOL WindowSystem::KillTimer(HWND hwnd, UINT_PTR id) {
    return std::erase_if(m_input.timers, [&](const auto& t) { return t.window == hwnd && t.id == id; }) != 0;
}

}  // namespace duvo::window
