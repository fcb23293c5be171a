// A container's form: one form of the window system, of whatever display,
// holding one control in a site (platform/embedding/COleControlSite.h) that
// covers the whole form, as an application's form holds a control: made by
// its ProgID, activated in place and for its user, known through its
// interfaces only, and laid out again whenever the form's size changes (the
// program's Resize or the user's hand on a screen's window).
//
// Everything that paints or reads the form runs the window system's queue
// first (Run), so that what was asked before is done.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/embedding/COleControlSite.h"
#include "platform/ole/IStream.h"
#include "platform/window/Form.h"
#include "platform/window/WindowSystem.h"

namespace duvo::gdi {
class Recorder;
}

namespace duvo::container {

class FormContainer {
public:
    // A form of width x height pixels (IsValidSize) on system with a new
    // control on it, of the class registered for the control's ProgID.
    // Failed() tells when the control could not be made.
    FormContainer(window::WindowSystem& system, int width, int height);
    // The same with the control's class given, as a program that serves it
    // itself has it (its module linked in, its class object registered with
    // CoRegisterClassObject): every control the container makes (the first,
    // those LoadState makes) comes from that class, without the registry.
    FormContainer(window::WindowSystem& system, int width, int height, const CLSID& clsid);
    FormContainer(const FormContainer&) = delete;
    FormContainer& operator=(const FormContainer&) = delete;
    virtual ~FormContainer();

    bool Failed() const { return !m_control; }
    const std::string& Error() const { return m_error; }

    // The control's automation object.
    IDispatch* Control() const { return m_control.get(); }
    // Called with the new control each time one takes the place of the old.
    void OnControlChanged(std::function<void(IDispatch*)> listener) { m_onChanged = std::move(listener); }

    window::WindowSystem& System() const { return m_system; }
    window::Form& Form() { return m_form; }

    // Runs the window system's queue until nothing is left to do.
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
    // The display's clock after running the queue, in milliseconds.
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

    window::WindowSystem& m_system;
    window::Form m_form;
    CLSID m_clsid{};  // the control's class; none when it could not be found
    std::unique_ptr<COleControlSite> m_site;
    ole::ComPtr<IDispatch> m_control;
    std::shared_ptr<gdi::Recorder> m_trace;
    std::function<void(IDispatch*)> m_onChanged;
    std::string m_error;
};

}  // namespace duvo::container
