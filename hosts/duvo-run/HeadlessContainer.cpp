/*
 * Keeps one control on a headless form and lets callers paint it, read it, resize it and swap its
 * state. A class factory, looked up or handed in, makes the control, which then gets a window over
 * the form's client area. Painting, pixel reads, resizing and saving first run the window system
 * until it is idle, so that they see the effect of input already queued. Paint leaves a recorded
 * trace behind, which WriteTrace and WritePdf use.
 */
#include "HeadlessContainer.h"

#include <fstream>

#include "platform/control/COleControl.h"
#include "platform/gdi/Recorder.h"
#include "platform/print/PagePdf.h"

namespace duvo::run {

HeadlessContainer::HeadlessContainer(int width, int height) : m_form(m_system, width, height) {
    m_factory = RegisteredClassFactory(&m_error);
    Start();
}

HeadlessContainer::HeadlessContainer(int width, int height, ole::ComPtr<IClassFactory> factory)
    : m_form(m_system, width, height), m_factory(std::move(factory)) {
    // Start returns at once without a factory, so this reason stays in m_error, where LoadState
    // picks it up.
    if (!m_factory) m_error = "no class factory for the control";
    Start();
}

// On failure the container stays usable but empty: m_control.window is null, which is why the
// other methods test it before they use it.
void HeadlessContainer::Start() {
    if (!m_factory) return;
    CreatedControl control = CreateControl(m_factory.get(), &m_error);
    if (control.dispatch) Place(control);
    m_control = std::move(control);
}

HeadlessContainer::~HeadlessContainer() { Remove(); }

void HeadlessContainer::Place(const CreatedControl& control) {
    // The control starts at (0, 0) and fills the client area, so form and control coordinates
    // agree. The window has to exist before it can take the focus.
    control.window->CreateControlWindow(&m_form, CRect(0, 0, Width(), Height()));
    control.window->SetFocus();
}

void HeadlessContainer::Remove() {
    // The window goes first, while m_control.dispatch still holds the object that the raw window
    // pointer points to. Clearing both afterwards makes a second call do nothing.
    if (m_control.window) m_control.window->DestroyWindow();
    m_control = {};
}

void HeadlessContainer::Run() { m_system.RunUntilIdle(); }

void HeadlessContainer::Paint() {
    // Input still waiting is delivered before the recorder is attached, so paints it causes stay
    // out of the trace.
    Run();
    auto trace = std::make_shared<gdi::Recorder>();
    m_form.RecordEveryWindow(trace);
    // This only marks the whole control as dirty; the painting happens in the run that follows,
    // while the recorder is attached.
    if (m_control.window) m_control.window->Invalidate(TRUE);
    m_system.RunUntilIdle();
    m_form.RecordEveryWindow(nullptr);
    m_trace = std::move(trace);
}

bool HeadlessContainer::WritePng(const std::string& path, std::string* error) {
    Run();
    return m_form.WritePng(path, error);
}

bool HeadlessContainer::WriteTrace(const std::string& path, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Without an earlier Paint there is no trace, and the file is written empty.
    if (out) out << (m_trace ? m_trace->dump() : std::string());
    // Closing flushes the stream, so the test below also catches a write that fails only at that
    // point.
    out.close();
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

bool HeadlessContainer::WritePdf(const std::string& path, std::string* error) {
    Run();
    // The surface is taken before Paint draws over it, to serve as the base under the recorded
    // paint.
    const gdi::Surface& before = m_form.GetSurface();
    const gdi::PixelBlock base{std::make_shared<gdi::Surface>(before),
                               {0, 0, before.width(), before.height()}};
    // Paint must come before the page is written: it sets m_trace, which is dereferenced below.
    Paint();
    // A form is at the screen's 96 pixels per inch.
    constexpr int kDpi = 96;
    const CSize size(Width(), Height());
    const gdi::PrinterGeometry page{size, size, CPoint(), kDpi};
    // The title is the path's last part: "out/chart.pdf" gives "chart.pdf", and a path without a
    // slash is used whole.
    const std::size_t slash = path.rfind('/');
    const std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
    return print::WritePdfPage(path, title, *m_trace, m_trace->FindSurface(m_form.GetSurface()), page, &base,
                               error);
}

COLORREF HeadlessContainer::Pixel(int x, int y) {
    Run();
    return m_form.GetSurface().GetColor(x, y);
}

int HeadlessContainer::Width() const {
    CRect client;
    m_form.GetClientRect(&client);
    return client.Width();
}

int HeadlessContainer::Height() const {
    CRect client;
    m_form.GetClientRect(&client);
    return client.Height();
}

void HeadlessContainer::Resize(int width, int height) {
    // Queued input was meant for the old size, so it is delivered before the form changes; the
    // last run handles what the resize itself causes.
    Run();
    m_form.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    if (m_control.window) m_control.window->MoveWindow(0, 0, width, height);
    Run();
}

std::uint64_t HeadlessContainer::Now() {
    Run();
    return m_display.Now();
}

std::vector<BYTE> HeadlessContainer::SaveState() {
    Run();
    return m_control.window ? m_control.window->SavePropertySet() : std::vector<BYTE>();
}

bool HeadlessContainer::LoadState(std::span<const BYTE> state, std::string* error) {
    // The old control's window goes: not while a window handles a message
    // (an event handler run by input), since that handler's window may be it.
    if (CWnd::GetCurrentMessage()) {
        *error = "not while a window is handling a message, as in a handler of an event fired by input";
        return false;
    }
    if (!m_factory) {
        *error = m_error;
        return false;
    }
    Run();
    // The new control is created and loaded before the old one is touched, so a failure up to here
    // leaves the old control in place.
    CreatedControl fresh = CreateControl(m_factory.get(), error);
    if (!fresh.dispatch) return false;
    if (!fresh.window->LoadPropertySet(state)) {
        *error = "not a saved property set";
        return false;
    }
    Remove();
    Place(fresh);
    m_control = std::move(fresh);
    // The callback gets the new pointer once m_control holds it and before the queue runs again.
    if (m_onChanged) m_onChanged(m_control.dispatch.get());
    Run();
    return true;
}

}  // namespace duvo::run
