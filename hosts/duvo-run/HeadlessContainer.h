// The headless container: one form of a given size on the headless display,
// holding one control in a site (platform/embedding/COleControlSite.h) that
// covers the whole form, as an application's form holds a control: made by
// its ProgID, activated in place and for its user, and known through its
// interfaces only.
//
// Input is a script (InputInjector): actions and waits are scripted at the
// script's time and reach the control only when the queue runs (Run), all in
// order, through the window system's loop, so that a drag started by a press
// sees the moves and the release that follow it. Everything that paints or
// reads the form runs the queue first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ControlFactory.h"
#include "platform/embedding/COleControlSite.h"
#include "platform/ole/IStream.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "platform/window/WindowSystem.h"

namespace duvo::gdi {
class Recorder;
}

namespace duvo::run {

class HeadlessContainer {
public:
    // A form of width x height pixels (IsValidSize) with a new control on it,
    // of the class registered for the control's ProgID. Failed() tells when
    // the control could not be made.
    HeadlessContainer(int width, int height);
    // The same with the control's class given, as a program that serves it
    // itself has it (its module linked in, its class object registered with
    // CoRegisterClassObject): every control the container makes (the first,
    // those LoadState makes) comes from that class, without the registry.
    HeadlessContainer(int width, int height, const CLSID& clsid);
    HeadlessContainer(const HeadlessContainer&) = delete;
    HeadlessContainer& operator=(const HeadlessContainer&) = delete;
    ~HeadlessContainer();

    bool Failed() const { return !m_control; }
    const std::string& Error() const { return m_error; }

    // The control's automation object.
    IDispatch* Control() const { return m_control.get(); }
    // Called with the new control each time one takes the place of the old.
    void OnControlChanged(std::function<void(IDispatch*)> listener) { m_onChanged = std::move(listener); }

    // The hands that script input on the form (form coordinates, which are
    // the control's: it covers the form from (0, 0)).
    window::InputInjector& Hands() { return m_hands; }
    // The display the form and the dialogs the control opens are on.
    window::HeadlessDisplay& Display() { return m_display; }
    // Delivers every scripted action and wait, and everything they cause
    // (events, paints), until nothing is left; the clock ends at the end of
    // the last wait.
    void Run();
    // Runs the queue, then repaints the control whole while recording every
    // drawing call of that paint, the trace kept for WriteTrace.
    void Paint();

    // FALSE with the reason in *error when the file cannot be written.
    bool WritePng(const std::string& path, std::string* error);
    // The drawing calls of the last Paint, one line each (gdi/Recorder.h);
    // empty before the first.
    bool WriteTrace(const std::string& path, std::string* error);
    // Paints as Paint does and writes that paint as a one-page PDF of the
    // form's size, a pixel a 96th of an inch: the bands with their clips,
    // the scroll bar and any tooltip as drawn, over what the form showed
    // where the paint leaves it.
    bool WritePdf(const std::string& path, std::string* error);
    // The form's colour at (x, y) after running the queue, or CLR_INVALID
    // outside the form.
    COLORREF Pixel(int x, int y);
    int Width() const;
    int Height() const;
    // New size of the form and the control (IsValidSize); runs the queue.
    void Resize(int width, int height);
    // The clock after running the queue, in milliseconds.
    std::uint64_t Now();

    // The control's persisted property set, after running the queue.
    std::vector<BYTE> SaveState();
    // A fresh control from the factory, loaded from state, takes the old
    // one's place on the form. False with the reason in *error, the old
    // control staying, when the bytes are no property set or a window is
    // handling a message.
    bool LoadState(std::span<const BYTE> state, std::string* error);

    // The control's Properties verb: its property frame, modal, answered as
    // any dialog of the control. False with the reason in *error when the
    // frame could not show.
    bool ShowProperties(std::string* error);

private:
    // Makes the first control and puts it on the form.
    void Start();
    // A site over the whole form holding a new control, started from state
    // (anew when null); null with the reason in *error.
    std::unique_ptr<COleControlSite> Embed(IStream* state, std::string* error);
    // The site's control becomes the form's: activated for its user (its
    // window covers the form and has the focus).
    void Place(std::unique_ptr<COleControlSite> site);

    window::HeadlessDisplay m_display;
    window::WindowSystem m_system{m_display};
    window::Form m_form;
    window::InputInjector m_hands{m_display, m_form};
    CLSID m_clsid{};  // the control's class; none when it could not be found
    std::unique_ptr<COleControlSite> m_site;
    ole::ComPtr<IDispatch> m_control;
    std::shared_ptr<gdi::Recorder> m_trace;
    std::function<void(IDispatch*)> m_onChanged;
    std::string m_error;
};

}  // namespace duvo::run
