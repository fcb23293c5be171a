// chart-window: the screen tests' chart (Chart.h) on a form of the screen's
// display, in a real window, until the window is closed or the program is
// asked to stop (SIGTERM). It tells on standard output, one line each,
// flushed at once:
//
//   ready WINDOW WxH     once, after the chart's first paints are presented:
//                        the window's X11 id (decimal) and the form's size
//   EVENT ARGS...        every event the control fires (Chart.h, EventLine)
//   scroll N             after a presentation, when the scroll position changed
//   size WxH             after a presentation, when the form's size changed
//   tip TEXT             after a presentation, when the tooltip shown changed
//                        ("tip" alone: none shows any more)
//
// Without a screen it writes one line on standard error and ends with 1.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Cp1252.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/window/CToolTipCtrl.h"
#include "platform/window/ModalLoop.h"
#include "sdl/Chart.h"

namespace {

// The program's loop: everything reaches its window until the form is gone.
class WhileOpen : public duvo::window::ModalLoop {
public:
    explicit WhileOpen(const CWnd& form) : m_form(form) {}
    duvo::window::ModalAction OnMessage(const MSG&) override { return duvo::window::ModalAction::Dispatch; }
    bool KeepGoing() const override { return m_form.GetSafeHwnd() != nullptr; }

private:
    const CWnd& m_form;
};

// What the lines after a presentation tell, as last told.
struct Told {
    int scroll = 0;
    CSize size;
    std::string tip;
};

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string error;
    std::unique_ptr<duvo::sdl::SdlDisplay> screen = duvo::sdl::SdlDisplay::Open("chart-window", &error);
    if (!screen) {
        std::fprintf(stderr, "chart-window: %s\n", error.c_str());
        return 1;
    }
    duvo::window::WindowSystem system(*screen);
    duvo::window::Form form(system, duvo::test::kChartWidth, duvo::test::kChartHeight);
    if (!screen->WindowError().empty()) {
        std::fprintf(stderr, "chart-window: %s\n", screen->WindowError().c_str());
        return 1;
    }
    CDUVOCtrl ctrl;
    duvo::test::EventLineSink events(ctrl,
                                     [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    duvo::test::PlaceChart(form, ctrl);

    bool presented = false;
    screen->OnPresented([&](HWND) { presented = true; });
    duvo::test::PaintChart(system, ctrl);
    const auto ready = [&] {
        CRect client;
        form.GetClientRect(&client);
        std::printf("ready %llu %dx%d\n",
                    static_cast<unsigned long long>(screen->NativeWindow(form.GetSafeHwnd())), client.Width(),
                    client.Height());
    };

    Told told{ctrl.m_scrollBar.GetScrollPos(), CSize(duvo::test::kChartWidth, duvo::test::kChartHeight), ""};
    screen->OnPresented([&](HWND) {
        if (!presented) {
            presented = true;
            ready();
        }
        const int scroll = ctrl.m_scrollBar.GetScrollPos();
        if (scroll != told.scroll) std::printf("scroll %d\n", scroll);
        CRect client;
        form.GetClientRect(&client);
        if (client.Size() != told.size) std::printf("size %dx%d\n", client.Width(), client.Height());
        const CToolTipCtrl* tips = CToolTipCtrl::ShownOn(&form);
        const std::string tip = tips ? duvo::cp1252::ToUtf8(tips->GetShownText().c_str()) : std::string();
        if (tip != told.tip) std::printf("%s\n", tip.empty() ? "tip" : ("tip " + tip).c_str());
        told = Told{scroll, client.Size(), tip};
    });
    if (presented) ready();

    WhileOpen loop(form);
    system.RunModalLoop(loop);
    return 0;
}
