// CDialog::DoModal and its modal loop.
//
//   message                                  the loop
//   a key for a window of the dialog         the dialog's keys first
//                                            (PreTranslateMessage), then
//                                            TranslateMessage and the window
//   a key for a window of another form       the same, for the dialog's
//                                            focused control (or the dialog)
//   a pointer message, a scroll of the       to its window
//   wheel or a close of the window on the
//   dialog's form
//   the same on another form                 lost: the owner takes no input
//                                            while the dialog runs
//   anything else (paints, timers, posted)   to its window
//
// The loop goes on while the dialog lives and EndDialog has not run.
#include <memory>

#include "platform/dialog/CDialog.h"
#include "platform/dialog/DialogAnswerer.h"
#include "platform/dialog/DialogFrame.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/ModalLoop.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/WindowNode.h"
#include "platform/window/WindowSystem.h"

using duvo::window::ModalAction;
using duvo::window::ModalEnd;
using duvo::window::WindowNode;
using duvo::window::WindowSystem;

namespace {

bool IsKey(UINT message) { return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR; }

// What the user does on a form with the pointer: the pointer's own messages,
// the wheel's scrolls (only the wheel posts them) and a close of the form's
// window.
bool IsPointerInput(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP) || message == WM_VSCROLL ||
           message == WM_HSCROLL || message == WM_CLOSE;
}

class DialogLoop : public duvo::window::ModalLoop {
public:
    DialogLoop(CDialog& dialog, WindowSystem& system)
        : m_dialog(dialog), m_hWnd(dialog.GetSafeHwnd()), m_system(system) {}

    ModalAction OnMessage(const MSG& msg) override {
        if (IsPointerInput(msg.message))
            return Inside(msg.hwnd) ? ModalAction::Dispatch : ModalAction::Consume;
        if (!IsKey(msg.message)) return ModalAction::Dispatch;
        MSG key = msg;
        if (!Inside(key.hwnd)) {
            CWnd* focus = CWnd::GetFocus();
            key.hwnd = focus && Inside(focus->GetSafeHwnd()) ? focus->GetSafeHwnd() : m_hWnd;
        }
        if (!m_dialog.PreTranslateMessage(&key)) {
            TranslateMessage(&key);
            m_system.Dispatch(key.hwnd, key.message, key.wParam, key.lParam);
        }
        return ModalAction::Consume;
    }

    bool KeepGoing() const override { return WindowNode::IsLive(m_hWnd) && !m_dialog.IsEnded(); }

private:
    // A window of the dialog's form.
    bool Inside(HWND hwnd) const {
        return WindowNode::IsLive(hwnd) && WindowNode::IsLive(m_hWnd) && &hwnd->Form() == &m_hWnd->Form();
    }

    CDialog& m_dialog;
    HWND m_hWnd;
    WindowSystem& m_system;
};

}  // namespace

INT_PTR CDialog::DoModal() {
    WindowSystem* system = WindowSystem::ForThread();
    if (!m_template || !system || m_hWnd || (m_template->style & WS_CHILD)) return -1;
    CWnd* before = GetFocus();
    const HWND focusBefore = before ? before->GetSafeHwnd() : nullptr;
    m_ended = false;
    m_result = IDCANCEL;
    // A centred dialog without a parent is centred on the form of the window
    // with the focus; any other stays where its template puts it.
    CWnd* owner = m_pParentWnd || !(m_template->style & DS_CENTER) ? m_pParentWnd : before;
    if (!Make(owner)) return -1;
    PostMessage(duvo::dialog::kAskAnswerer);
    DialogLoop loop(*this, *system);
    const ModalEnd end = system->RunModalLoop(loop);
    const INT_PTR result = end == ModalEnd::Ended && m_ended ? m_result : IDCANCEL;
    Destroy();
    if (CWnd* back = CWnd::FromHandle(focusBefore)) back->SetFocus();
    return result;
}

void CDialog::Ask() {
    if (m_frame) m_frame->UpdateWindow();
    if (duvo::dialog::DialogAnswerer* answerer = duvo::dialog::CurrentAnswerer()) answerer->OnDialog(*this);
}
