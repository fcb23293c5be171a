/*
 * Holds one control on a form: Embed makes a site with a new control in it, and Place makes that
 * site the form's own and activates it. The constructors (through Start) and LoadState take this
 * same path, and since Embed changes no member but the error it is handed, a failed attempt leaves
 * the form as it was. A resize of the form reaches the control through the handler set in Start.
 * Paint leaves its recording in m_trace, where WriteTrace and WritePdf pick it up.
 */
#include "FormContainer.h"

#include <fstream>

#include "ControlFactory.h"
#include "platform/gdi/Recorder.h"
#include "platform/ole/MemoryStream.h"
#include "platform/print/PagePdf.h"

namespace duvo::container {

FormContainer::FormContainer(window::WindowSystem& system, int width, int height)
    : m_system(system), m_form(system, width, height) {
    // Without a class nothing is made: m_site and m_control stay null, Failed() answers true, and
    // m_error keeps the reason, which LoadState hands out again later.
    if (FindControlClass(&m_clsid, &m_error)) Start();
}

FormContainer::FormContainer(window::WindowSystem& system, int width, int height, const CLSID& clsid)
    : m_system(system), m_form(system, width, height), m_clsid(clsid) {
    Start();
}

void FormContainer::Start() {
    // The form can change size while it has no control, hence the test of m_site. The handler
    // captures this, so the destructor has to take it off the form.
    m_form.SetResizeHandler([this](CSize size) {
        if (m_site) m_site->MoveWindow(CRect(0, 0, size.cx, size.cy));
    });
    if (std::unique_ptr<COleControlSite> site = Embed(nullptr, &m_error)) Place(std::move(site));
}

FormContainer::~FormContainer() {
    // The handler goes first, as it uses m_site. The control's reference is then dropped before
    // the site that holds the control, and both are gone while m_form still exists.
    m_form.SetResizeHandler(nullptr);
    m_control = nullptr;
    m_site.reset();
}

std::unique_ptr<COleControlSite> FormContainer::Embed(IStream* state, std::string* error) {
    auto site = std::make_unique<COleControlSite>(m_form, CRect(0, 0, Width(), Height()));
    const HRESULT hr = state ? site->CreateControl(m_clsid, state) : site->CreateControl(m_clsid);
    // E_FAIL is read as bad bytes only when a state was given; with no state it is an ordinary
    // creation failure and is put in words like the others.
    if (FAILED(hr)) {
        *error = state && hr == E_FAIL ? "not a saved property set" : CreationError(hr);
        return nullptr;
    }
    return site;
}

void FormContainer::Place(std::unique_ptr<COleControlSite> site) {
    // The control is asked for before the move, which leaves site empty. m_site is set before the
    // verb runs, so a resize during the activation would already find it.
    m_control = ole::ComPtr<IUnknown>(site->GetControlUnknown()).As<IDispatch>();
    m_site = std::move(site);
    m_site->DoVerb(OLEIVERB_UIACTIVATE);
}

void FormContainer::Run() { m_system.RunUntilIdle(); }

void FormContainer::Paint() {
    // Work still pending is finished before the recorder is attached, so that it does not end up
    // in the trace.
    Run();
    auto trace = std::make_shared<gdi::Recorder>();
    m_form.RecordEveryWindow(trace);
    if (CWnd* window = m_site ? CWnd::FromHandle(m_site->GetControlWindow()) : nullptr)
        window->Invalidate(TRUE);
    // Invalidate only marks the window; the painting happens in this run, so the recorder must
    // stay attached until it ends. It is detached right after, or later paints would add to the
    // kept trace.
    m_system.RunUntilIdle();
    m_form.RecordEveryWindow(nullptr);
    m_trace = std::move(trace);
}

bool FormContainer::WritePng(const std::string& path, std::string* error) {
    Run();
    return m_form.WritePng(path, error);
}

bool FormContainer::WriteTrace(const std::string& path, std::string* error) {
    // The queue is not run here: the file gets the trace as the last Paint left it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << (m_trace ? m_trace->dump() : std::string());
    // Closing flushes what is buffered, so the one test below catches a failed open, a failed
    // write and a failed flush.
    out.close();
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

bool FormContainer::WritePdf(const std::string& path, std::string* error) {
    Run();
    const gdi::Surface& before = m_form.GetSurface();
    // GetSurface gives a reference to the form's own surface, which Paint is about to draw on, so
    // the pixels shown until now are copied first.
    const gdi::PixelBlock base{std::make_shared<gdi::Surface>(before),
                               {0, 0, before.width(), before.height()}};
    Paint();
    // A form is at the screen's 96 pixels per inch.
    constexpr int kDpi = 96;
    const CSize size(Width(), Height());
    // Paper and printable area are both the form's size with no offset: at 96 per inch, a form 960
    // pixels wide gives a page 10 inches wide.
    const gdi::PrinterGeometry page{size, size, CPoint(), kDpi};
    // The title is the file's name alone: "out/form.pdf" gives "form.pdf", and a path without a
    // slash is used whole.
    const std::size_t slash = path.rfind('/');
    const std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
    return print::WritePdfPage(path, title, *m_trace, m_trace->FindSurface(m_form.GetSurface()), page, &base,
                               error);
}

COLORREF FormContainer::Pixel(int x, int y) {
    Run();
    return m_form.GetSurface().GetColor(x, y);
}

int FormContainer::Width() const {
    CRect client;
    m_form.GetClientRect(&client);
    return client.Width();
}

int FormContainer::Height() const {
    CRect client;
    m_form.GetClientRect(&client);
    return client.Height();
}

void FormContainer::Resize(int width, int height) {
    Run();
    // SWP_NOMOVE makes the two zeros for the position count for nothing. The control is not sized
    // here; it follows through the form's resize handler.
    m_form.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    Run();
}

std::uint64_t FormContainer::Now() {
    Run();
    return m_system.GetDisplay().Now();
}

std::vector<BYTE> FormContainer::SaveState() {
    Run();
    const auto stream = ole::MakeCom<ole::MemoryStream>();
    // An empty result stands both for having no control and for a save that failed.
    if (!m_site || FAILED(m_site->Save(stream.get()))) return {};
    return stream->Bytes();
}

bool FormContainer::LoadState(std::span<const BYTE> state, std::string* error) {
    // The old control's window goes: not while a window handles a message
    // (an event handler run by input), since that handler's window may be it.
    if (CWnd::GetCurrentMessage()) {
        *error = "not while a window is handling a message, as in a handler of an event fired by input";
        return false;
    }
    if (!m_site) {
        *error = m_error;
        return false;
    }
    Run();
    const auto stream = ole::MakeCom<ole::MemoryStream>(state);
    // The fresh control is made while the old one still stands, so that bytes it cannot load cost
    // nothing. Only after that does the old site go, and Place then replaces m_control.
    std::unique_ptr<COleControlSite> fresh = Embed(stream.get(), error);
    if (!fresh) return false;
    m_site.reset();
    Place(std::move(fresh));
    // Told after Place, so the listener gets the new control; a pointer taken from Control()
    // earlier is out of date from here on.
    if (m_onChanged) m_onChanged(m_control.get());
    Run();
    return true;
}

bool FormContainer::ShowProperties(std::string* error) {
    const HRESULT hr = m_site ? m_site->DoVerb(OLEIVERB_PROPERTIES) : E_UNEXPECTED;
    if (FAILED(hr)) *error = "the property frame did not show: " + ole::DescribeHResult(hr);
    return SUCCEEDED(hr);
}

}  // namespace duvo::container
