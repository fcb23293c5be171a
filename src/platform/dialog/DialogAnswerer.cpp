/*
 * Turns an open dialog into a description and turns an answer into input for it. Both work on the
 * list from dialog.Controls(), so an id is matched only among those controls. The current answerer
 * is a per-thread pointer that nested scopes save and restore. Answer hands over the values at
 * once, but only posts the button press, which takes effect when the message loop runs.
 */
#include "platform/dialog/DialogAnswerer.h"

#include "platform/dialog/CButton.h"
#include "platform/dialog/CDialog.h"
#include "platform/window/WindowNode.h"

namespace duvo::dialog {

namespace {

thread_local DialogAnswerer* t_answerer = nullptr;

// r (client coordinates of control) in those of dialog.
CRect InDialog(const CWnd& control, const CDialog& dialog) {
    CRect r;
    control.GetWindowRect(&r);
    // Goes through screen coordinates because a control's parent need not be the dialog itself.
    CPoint corners[2] = {r.TopLeft(), r.BottomRight()};
    dialog.ScreenToClient(&corners[0]);
    dialog.ScreenToClient(&corners[1]);
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

DialogControl* Find(const CDialog& dialog, int id) {
    for (DialogControl* control : dialog.Controls())
        if (control->GetDlgCtrlID() == id) return control;
    return nullptr;
}

}  // namespace

// m_outer is initialized before the body replaces t_answerer. Scopes must end in the reverse order
// of their making and on the same thread, or the wrong answerer is restored.
AnswererScope::AnswererScope(DialogAnswerer& answerer) : m_outer(t_answerer) { t_answerer = &answerer; }

AnswererScope::~AnswererScope() { t_answerer = m_outer; }

DialogAnswerer* CurrentAnswerer() { return t_answerer; }

DialogDescription Describe(const CDialog& dialog) {
    DialogDescription d;
    dialog.GetWindowText(d.title);
    CRect client;
    dialog.GetClientRect(&client);
    d.size = client.Size();
    d.units = dialog.GetUnits();
    if (const CWnd* button = dialog.GetDefaultButton()) d.defaultButton = button->GetDlgCtrlID();
    for (DialogControl* control : dialog.Controls()) {
        ControlState state;
        state.id = control->GetDlgCtrlID();
        state.kind = control->Kind();
        state.rect = InDialog(*control, dialog);
        state.enabled = control->IsWindowEnabled() != FALSE;
        state.focused = CWnd::GetFocus() == control;
        // Called after the common fields are filled, so a control's own Describe can add to them.
        control->Describe(state);
        if (state.focused) d.focus = state.id;
        d.controls.push_back(std::move(state));
    }
    return d;
}

const gdi::Surface* SurfaceOf(const CDialog& dialog) {
    const CWnd* frame = dialog.GetFrame();
    HWND h = frame ? frame->GetSafeHwnd() : nullptr;
    // The handle is checked to be live before its node is read. The surface still belongs to the
    // window, so the pointer must not be kept beyond it.
    return h && window::WindowNode::IsLive(h) ? h->surface.get() : nullptr;
}

bool Answer(CDialog& dialog, const DialogAnswer& answer, std::string* error) {
    for (const auto& [id, value] : answer.values) {
        DialogControl* control = Find(dialog, id);
        if (!control) {
            *error = "no control " + std::to_string(id);
            return false;
        }
        if (!control->TakeValue(value, error)) {
            *error = "control " + std::to_string(id) + ": " + *error;
            return false;
        }
    }
    // Looked for once the values are given: they may show a page, enable a
    // button.
    CWnd* button = nullptr;
    if (answer.button == IDCANCEL && dialog.CanCancel()) {
        // May be null: a cancel needs no button, and whether one found is enabled is not asked.
        button = Find(dialog, IDCANCEL);
    } else {
        auto* found = dynamic_cast<CButton*>(Find(dialog, answer.button));
        if (!found || !found->IsPushButton() || !found->IsWindowEnabled()) {
            *error = "no button " + std::to_string(answer.button) + " to press";
            return false;
        }
        button = found;
    }
    // The button's own parent gets the command, as with a real click; without a button the dialog
    // does.
    CWnd* target = button ? button->GetParent() : &dialog;
    // The id goes in the low word and the notification in the high one: IDOK (1) with BN_CLICKED
    // (0) gives 1. True means the press was queued, not that the dialog has closed.
    target->PostMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(answer.button), BN_CLICKED),
                        reinterpret_cast<LPARAM>(button ? button->GetSafeHwnd() : nullptr));
    return true;
}

}  // namespace duvo::dialog
