/*
 * Builds a dialog's windows from a template, then runs its focus, default button, keys and
 * commands. Make creates the dialog window, inside a DialogFrame unless the template is a child,
 * fills it with controls, calls OnInitDialog and shows it. Key messages pass through
 * IsDialogMessage, which moves the focus or sends WM_COMMAND; WindowProc hands that to OnCommand,
 * and so to OnOK or OnCancel. Focus moves, Return and button keys work on the list from Controls,
 * rebuilt from the window tree at each call, so it includes shown child dialogs.
 */
#include "platform/dialog/CDialog.h"

#include <string>

#include "platform/base/AsciiCase.h"
#include "platform/dialog/CButton.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/CListBox.h"
#include "platform/dialog/CStatic.h"
#include "platform/dialog/DialogAnswerer.h"
#include "platform/dialog/DialogFrame.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/ResourceSource.h"
#include "platform/gdi/CDC.h"
#include "platform/window/ClassicLook.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowNode.h"
#include "platform/window/WindowSystem.h"

using duvo::dialog::ControlClass;
using duvo::dialog::DialogControl;
using duvo::dialog::DialogFrame;
using duvo::dialog::DialogItem;
using duvo::window::WindowNode;
using duvo::window::WindowSystem;

namespace {

// GetKeyState sets the top bit of its short result while the key is down, which makes it negative.
bool Held(UINT vk) { return GetKeyState(static_cast<int>(vk)) < 0; }

bool Shown(const WindowNode& node) { return (node.style & WS_VISIBLE) != 0; }

// The shown controls below node in Tab order, those of shown child dialogs
// in their place.
void CollectControls(const WindowNode& node, std::vector<DialogControl*>& out) {
    for (const auto& child : node.children) {
        if (!Shown(*child)) continue;
        if (auto* control = dynamic_cast<DialogControl*>(child->wnd))
            out.push_back(control);
        else if (dynamic_cast<CDialog*>(child->wnd))
            CollectControls(*child, out);
    }
}

// Null is allowed and gives false, which ShowDefault and GetDefaultButton rely on when no control
// has the focus. A group box is a CButton too but does not count.
bool IsPushButton(const CWnd* wnd) {
    const auto* button = dynamic_cast<const CButton*>(wnd);
    return button && button->IsPushButton();
}

// A control of the template's class, made as its item says.
std::unique_ptr<DialogControl> MakeControl(const DialogItem& item, const CRect& rect, CWnd* parent) {
    const std::string text(item.text);
    // Controls are made visible whatever the template's item says; hide one afterwards, for
    // instance in OnInitDialog.
    const DWORD style = item.style | WS_VISIBLE;
    const UINT id = static_cast<UINT>(item.id);
    switch (item.cls) {
        case ControlClass::Static: {
            auto control = std::make_unique<CStatic>();
            if (!control->Create(text.c_str(), style, rect, parent, id)) return nullptr;
            return control;
        }
        case ControlClass::Button: {
            auto control = std::make_unique<CButton>();
            if (!control->Create(text.c_str(), style, rect, parent, id)) return nullptr;
            return control;
        }
        case ControlClass::Edit: {
            auto control = std::make_unique<CEdit>();
            if (!control->Create(style, rect, parent, id)) return nullptr;
            control->SetWindowText(text.c_str());
            return control;
        }
        case ControlClass::ListBox: {
            auto control = std::make_unique<CListBox>();
            if (!control->Create(style, rect, parent, id)) return nullptr;
            return control;
        }
    }
    return nullptr;
}

}  // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, const duvo::dialog::ResourceSource& resources, CWnd* pParentWnd)
    : m_template(resources.FindDialog(nIDTemplate)), m_resources(&resources), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() { Destroy(); }

// Only the addresses are kept, so the template and the resources must outlive their use by this
// dialog.
void CDialog::InitModalIndirect(const duvo::dialog::DialogTemplate& tmpl,
                                const duvo::dialog::ResourceSource* resources, CWnd* pParentWnd) {
    m_template = &tmpl;
    m_resources = resources;
    m_pParentWnd = pParentWnd;
}

BOOL CDialog::Create(CWnd* pParentWnd) {
    // Accepts child templates only, and refuses while the dialog still has a window.
    if (!m_template || !(m_template->style & WS_CHILD) || m_hWnd) return FALSE;
    return Make(pParentWnd);
}

// Records the result and the wish to end; no window is destroyed here, so a handler that calls
// this can still use its controls afterwards.
void CDialog::EndDialog(int nResult) {
    m_result = nResult;
    m_ended = true;
}

CWnd* CDialog::GetFrame() const { return m_frame.get(); }

// ---- making the windows

CRect CDialog::PlaceOnScreen(const CRect& area, CWnd* pOwner) const {
    HWND owner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
    // Without a live owner the template's position is used unchanged.
    if (!pOwner || !owner || !WindowNode::IsLive(owner)) return area;
    CRect placed = area;
    if (m_template->style & DS_CENTER) {
        // The frame, not only the client area, in the middle of the form.
        const CRect form = owner->Form().rect;
        const CRect insets = DialogFrame::Insets(m_template->style);
        const int width = area.Width() + insets.left + insets.right;
        const int height = area.Height() + insets.top + insets.bottom;
        // Centres the frame but moves the client area. Example: form from 0, 800 wide; area at 10,
        // 200 wide; insets 4 left and right. The frame is 208 wide and starts at 296, the client
        // area at 300, so the offset is 290.
        placed.OffsetRect(form.left + (form.Width() - width) / 2 + insets.left - area.left,
                          form.top + (form.Height() - height) / 2 + insets.top - area.top);
    } else {
        // Not centred, the template's position counts from the owner's client corner.
        CPoint origin(0, 0);
        pOwner->ClientToScreen(&origin);
        placed.OffsetRect(origin.x, origin.y);
    }
    return placed;
}

BOOL CDialog::Make(CWnd* pParentWnd) {
    const duvo::dialog::DialogTemplate& t = *m_template;
    // Drops what an earlier Make left. The controls go before the font, since they were given
    // m_font through SetFont.
    m_controls.clear();
    m_frame.reset();
    m_font.DeleteObject();
    duvo::dialog::CreateTemplateFont(m_font, t);
    m_units = duvo::dialog::UnitsOf(t);
    const CRect area = m_units.ToPixels(CRect(t.x, t.y, t.x + t.cx, t.y + t.cy));
    const std::string caption(t.caption);

    if (t.style & WS_CHILD) {
        // Only these three bits of a child template's style reach the window. WS_VISIBLE is not
        // among them: the window is shown at the end, once its controls are in place.
        const DWORD kept = t.style & (WS_TABSTOP | WS_GROUP | WS_DISABLED);
        if (!pParentWnd || !CWnd::Create(caption.c_str(), WS_CHILD | kept, area, pParentWnd, 0)) return FALSE;
    } else {
        WindowSystem* system = WindowSystem::ForThread();
        if (!system) return FALSE;
        m_frame = std::make_unique<DialogFrame>(*this);
        // The dialog window is a child of the frame and fills its DialogArea. If either cannot be
        // made, Destroy takes down whatever exists.
        if (!m_frame->Create(*system, PlaceOnScreen(area, pParentWnd), t.style, caption.c_str()) ||
            !CWnd::Create(caption.c_str(), WS_CHILD, m_frame->DialogArea(), m_frame.get(), 0)) {
            Destroy();
            return FALSE;
        }
    }
    SetBackgroundColor(duvo::window::k3dFace);
    // The first default push button in template order gives the id; 0 means there is none, and
    // Return then sends IDOK.
    m_defId = 0;
    for (const DialogItem& item : t.items) {
        if (item.cls == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            m_defId = item.id;
            break;
        }
    }
    if (!MakeControls()) {
        Destroy();
        return FALSE;
    }
    // OnInitDialog can be overridden and may destroy the dialog, so the handle is kept and tested
    // before anything else is touched.
    HWND self = m_hWnd;
    const BOOL focusFirst = OnInitDialog();
    if (!WindowNode::IsLive(self)) return FALSE;
    // FALSE from OnInitDialog means the focus stays where it put it.
    if (focusFirst) {
        const std::vector<DialogControl*> stops = TabStops();
        if (!stops.empty()) GotoDlgCtrl(stops.front());
    }
    ShowDefault(FocusedControl());
    ShowWindow(SW_SHOW);
    if (m_frame) m_frame->ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::MakeControls() {
    for (const DialogItem& item : m_template->items) {
        const CRect rect = m_units.ToPixels(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy));
        std::unique_ptr<DialogControl> control = MakeControl(item, rect, this);
        // Controls made so far stay in m_controls; Make destroys the windows, and the objects go
        // at the next Make or with the dialog.
        if (!control) return FALSE;
        control->SetFont(&m_font, FALSE);
        if (auto* picture = dynamic_cast<CStatic*>(control.get());
            picture && (item.style & SS_TYPEMASK) == SS_ICON && m_resources)
            picture->SetIcon(m_resources->FindIcon(item.icon));
        m_controls.push_back(std::move(control));
    }
    return TRUE;
}

// Takes ownership of a control made elsewhere and gives it the dialog's font. The returned pointer
// is borrowed and is good until Make clears m_controls.
DialogControl* CDialog::AdoptControl(std::unique_ptr<DialogControl> control) {
    if (!control) return nullptr;
    control->SetFont(&m_font, FALSE);
    m_controls.push_back(std::move(control));
    return m_controls.back().get();
}

void CDialog::Destroy() {
    // Destroying the frame takes the dialog window inside it along. The call below serves a child
    // dialog, which has no frame.
    if (m_frame) {
        m_frame->DestroyWindow();
        m_frame.reset();
    }
    DestroyWindow();
}

// ---- controls

CWnd* CDialog::GetDlgItem(int nID) const {
    if (!WindowNode::IsLive(m_hWnd)) return nullptr;
    // Looks at direct children only, hidden ones included, and gives the first match when ids
    // repeat. Controls inside a child dialog must be asked for from that dialog.
    for (const auto& child : m_hWnd->children)
        if (static_cast<int>(child->id) == nID && child->wnd) return child->wnd;
    return nullptr;
}

void CDialog::SetDlgItemText(int nID, LPCTSTR lpszString) {
    if (CWnd* control = GetDlgItem(nID)) control->SetWindowText(lpszString);
}

int CDialog::GetDlgItemText(int nID, CString& rString) const {
    // Emptied first, so an unknown id gives an empty text and length 0.
    rString = CString();
    if (CWnd* control = GetDlgItem(nID)) control->GetWindowText(rString);
    return rString.GetLength();
}

std::vector<DialogControl*> CDialog::Controls() const {
    std::vector<DialogControl*> controls;
    if (WindowNode::IsLive(m_hWnd)) CollectControls(*m_hWnd, controls);
    return controls;
}

std::vector<DialogControl*> CDialog::TabStops() const {
    std::vector<DialogControl*> stops;
    for (DialogControl* control : Controls()) {
        const DWORD style = control->GetStyle();
        if ((style & WS_TABSTOP) && !(style & WS_DISABLED)) stops.push_back(control);
    }
    return stops;
}

DialogControl* CDialog::FocusedControl() const {
    auto* focus = dynamic_cast<DialogControl*>(GetFocus());
    if (!focus) return nullptr;
    // The focus may be in another dialog; it counts only when the control is among those shown
    // here or in a child dialog.
    for (DialogControl* control : Controls())
        if (control == focus) return focus;
    return nullptr;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (!pWndCtrl) return;
    pWndCtrl->SetFocus();
    auto* control = dynamic_cast<DialogControl*>(pWndCtrl);
    auto* edit = dynamic_cast<CEdit*>(pWndCtrl);
    // Tabbing into an edit field selects its whole text, so typing replaces it. The focus is
    // checked again because SetFocus may not have left it there.
    if (control && edit && (control->OnGetDlgCode() & DLGC_HASSETSEL) && GetFocus() == pWndCtrl)
        edit->SetSel(0, -1);
}

void CDialog::NextDlgCtrl() {
    const std::vector<DialogControl*> stops = TabStops();
    if (stops.empty()) return;
    DialogControl* focus = FocusedControl();
    const auto at = std::find(stops.begin(), stops.end(), focus);
    // Wraps round: with stops A, B, C the step from C goes to A. If the focus is on no stop, find
    // gives end and the first stop is taken; PrevDlgCtrl takes the last.
    GotoDlgCtrl(at == stops.end() || at + 1 == stops.end() ? stops.front() : *(at + 1));
}

void CDialog::PrevDlgCtrl() {
    const std::vector<DialogControl*> stops = TabStops();
    if (stops.empty()) return;
    DialogControl* focus = FocusedControl();
    const auto at = std::find(stops.begin(), stops.end(), focus);
    GotoDlgCtrl(at == stops.end() || at == stops.begin() ? stops.back() : *(at - 1));
}

CDialog& CDialog::Top() {
    CDialog* top = this;
    while (auto* parent = dynamic_cast<CDialog*>(top->GetParent())) top = parent;
    return *top;
}

void CDialog::SetDefID(UINT nID) {
    m_defId = static_cast<int>(nID);
    ShowDefault(FocusedControl());
}

void CDialog::OnControlFocused(DialogControl& control) {
    // The outermost dialog redoes the marks, because focusing a button in a child dialog must also
    // take the mark from a button outside it.
    CDialog& top = Top();
    top.ShowDefault(&control);
}

void CDialog::ShowDefault(const CWnd* focused) {
    const bool buttonFocused = IsPushButton(focused);
    for (DialogControl* control : Controls()) {
        if (!IsPushButton(control)) continue;
        auto* button = static_cast<CButton*>(control);
        // A focused push button takes the mark from the one named by m_defId. With OK as the
        // default, focusing Cancel marks Cancel alone; moving on to an edit field marks OK again.
        const bool isDefault = buttonFocused ? button == focused : button->GetDlgCtrlID() == m_defId;
        button->SetButtonStyle(isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    }
}

// Follows the same rule as ShowDefault, so Return presses the button that is shown as default. The
// result may be disabled; Press then does nothing.
CWnd* CDialog::GetDefaultButton() const {
    DialogControl* focus = FocusedControl();
    if (IsPushButton(focus)) return focus;
    for (DialogControl* control : Controls())
        if (IsPushButton(control) && control->GetDlgCtrlID() == m_defId) return control;
    return nullptr;
}

void CDialog::Press(CWnd& button) {
    if (!button.IsWindowEnabled()) return;
    // The command goes to the button's own parent, so a button in a child dialog is handled there
    // and not by this dialog.
    if (CWnd* parent = button.GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(button.GetDlgCtrlID()), BN_CLICKED),
                            reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
}

void CDialog::MapDialogRect(LPRECT lpRect) const {
    // The units are worked out in Make, so call this once the dialog has been made.
    if (lpRect) *lpRect = m_units.ToPixels(CRect(*lpRect));
}

// ---- keys

BOOL CDialog::PreTranslateMessage(MSG* pMsg) { return IsDialogMessage(pMsg); }

// TRUE means the message is used up and must not be dispatched. Tab, Return and Escape are taken
// before the focused control's code is looked at, so even a control that wants characters does not
// receive them.
BOOL CDialog::IsDialogMessage(MSG* pMsg) {
    if (!pMsg) return FALSE;
    DialogControl* focus = FocusedControl();
    const UINT code = focus ? focus->OnGetDlgCode() : 0;
    // Characters are swallowed unless the focused control asks for them.
    if (pMsg->message == WM_CHAR) return (code & DLGC_WANTCHARS) ? FALSE : TRUE;
    if (pMsg->message != WM_KEYDOWN) return FALSE;
    const UINT vk = static_cast<UINT>(pMsg->wParam);
    switch (vk) {
        case VK_TAB:
            if (Held(VK_SHIFT))
                PrevDlgCtrl();
            else
                NextDlgCtrl();
            return TRUE;
        case VK_RETURN:
            if (CWnd* button = GetDefaultButton())
                Press(*button);
            else if (m_defId == 0)
                SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
            return TRUE;
        case VK_ESCAPE: {
            // The cancel command is sent even if the dialog has no such button; the handle is then
            // null.
            CWnd* cancel = GetDlgItem(IDCANCEL);
            SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<LPARAM>(cancel ? cancel->GetSafeHwnd() : nullptr));
            return TRUE;
        }
        default:
            break;
    }
    // Key codes of letters and digits equal their upper-case ASCII codes, so 'S' becomes 's' for
    // the comparison with Mnemonic. While an edit field wants characters, a button's key works
    // only with Alt held.
    const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    if (!letter || ((code & DLGC_WANTCHARS) && !Held(VK_MENU))) return FALSE;
    const char key = ToLowerAscii(static_cast<char>(vk));
    for (DialogControl* control : Controls()) {
        if (IsPushButton(control) && control->IsWindowEnabled() && control->Mnemonic() == key) {
            Press(*control);
            return TRUE;
        }
    }
    return FALSE;
}

// ---- messages and commands

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_SETTEXT: {
            // The text is changed first, so the frame's repaint comes after it.
            const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            if (m_frame) m_frame->Invalidate(FALSE);
            return result;
        }
        default:
            if (message == duvo::dialog::kAskAnswerer) {
                Ask();
                return 0;
            }
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
    // Other notifications are left to overrides. The return value says whether the command was
    // handled, though WindowProc ignores it.
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    switch (LOWORD(wParam)) {
        case IDOK:
            OnOK();
            return TRUE;
        case IDCANCEL:
            // A refused cancel still counts as handled; the dialog simply stays open.
            if (CanCancel()) OnCancel();
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CDialog::OnInitDialog() {
    // Members set before this call reach the controls. An override that skips it must fill them
    // itself.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed exchange leaves the dialog open, but members already read keep their new values.
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Exchanges nothing by default; a derived dialog lists its DDX calls here, and the same list
// serves both directions.
void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    // One Fail anywhere in the exchange makes the whole call return FALSE.
    return !dx.HasFailed();
}
