/*
 * Builds a small dialog in memory from a text and a button set, runs it modally and hands back the
 * id it ended with. The constructor does the work: it looks up the buttons, settles what
 * cancelling gives, measures the text in the dialog's font and lays out the template, so DoModal
 * only has to show the result. An unknown button set leaves the button list empty and no template
 * is built, which is why AfxMessageBox asks Valid before it calls DoModal.
 */
#include "platform/dialog/MessageBox.h"

#include <algorithm>
#include <cerrno>
#include <span>
#include <string>
#include <vector>

#include "platform/dialog/CButton.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/gdi/CDC.h"
#include "platform/window/WindowNode.h"

namespace {

using duvo::dialog::ControlClass;
using duvo::dialog::DialogItem;
using duvo::dialog::DialogTemplate;
using duvo::dialog::DialogUnits;

// Layout, dialog units.
constexpr int kMargin = 10;
constexpr int kBottom = 7;
constexpr int kMaxTextWidth = 260;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr int kButtonGap = 6;

struct ButtonText {
    int id;
    const char* caption;
};

constexpr ButtonText kOk{IDOK, "OK"};
constexpr ButtonText kCancel{IDCANCEL, "Cancel"};
constexpr ButtonText kAbort{IDABORT, "&Abort"};
constexpr ButtonText kRetry{IDRETRY, "&Retry"};
constexpr ButtonText kIgnore{IDIGNORE, "&Ignore"};
constexpr ButtonText kYes{IDYES, "&Yes"};
constexpr ButtonText kNo{IDNO, "&No"};

// The buttons of a set, in order; empty for a set outside the table.
std::vector<ButtonText> ButtonsOf(UINT type) {
    // The mask drops the default-button bits: 0x0104 (MB_YESNO with MB_DEFBUTTON2) gives 4 and so
    // Yes and No.
    switch (type & MB_TYPEMASK) {
        case MB_OK:
            return {kOk};
        case MB_OKCANCEL:
            return {kOk, kCancel};
        case MB_ABORTRETRYIGNORE:
            return {kAbort, kRetry, kIgnore};
        case MB_YESNOCANCEL:
            return {kYes, kNo, kCancel};
        case MB_YESNO:
            return {kYes, kNo};
        case MB_RETRYCANCEL:
            return {kRetry, kCancel};
        default:
            return {};
    }
}

class MessageBoxDialog : public CDialog {
public:
    MessageBoxDialog(LPCTSTR text, UINT type, CWnd* owner)
        : m_text(text ? text : ""), m_caption(AfxGetAppName()), m_buttons(ButtonsOf(type)) {
        if (m_buttons.empty()) return;
        const auto has = [&](int id) {
            return std::any_of(m_buttons.begin(), m_buttons.end(),
                               [&](const ButtonText& b) { return b.id == id; });
        };
        // Cancel wins where it exists; a lone OK also serves as the way out. Yes and No alone give
        // 0, so CanCancel answers FALSE.
        m_cancel = has(IDCANCEL) ? IDCANCEL : has(IDOK) && m_buttons.size() == 1 ? IDOK : 0;
        Build(type);
        InitModalIndirect(m_template, nullptr, owner);
    }

    bool Valid() const { return !m_buttons.empty(); }

    BOOL CanCancel() const override { return m_cancel != 0; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const int id = LOWORD(wParam);
        // IDCANCEL is left to the base class even when it comes from a Cancel button, because
        // cancelling gives m_cancel, which is IDOK in a box with only OK.
        if (HIWORD(wParam) != BN_CLICKED || id == IDCANCEL) return CDialog::OnCommand(wParam, lParam);
        if (std::none_of(m_buttons.begin(), m_buttons.end(), [&](const ButtonText& b) { return b.id == id; }))
            return FALSE;
        EndDialog(id);
        return TRUE;
    }
    void OnCancel() override { EndDialog(m_cancel); }

private:
    // The template: the text measured in the font the box will have.
    void Build(UINT type) {
        // A template with default values supplies the font and the units. Build sets nothing about
        // the font in m_template either, so the measurements hold for the real box.
        const DialogTemplate probe;
        CFont font;
        duvo::dialog::CreateTemplateFont(font, probe);
        const DialogUnits units = duvo::dialog::UnitsOf(probe);
        CDC screen;
        screen.CreateCompatibleDC(nullptr);
        CFont* old = screen.SelectObject(&font);
        // Only the width is given: DT_CALCRECT draws nothing and sets the rectangle to the size of
        // the wrapped text.
        CRect text(0, 0, units.ToPixelsX(kMaxTextWidth), 0);
        screen.DrawText(m_text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        if (old) screen.SelectObject(old);
        // The text's units from the margin on: each edge is converted on
        // its own, and a length converted alone can come out a pixel short
        // of the text (which would then break onto a line the box lacks).
        const int textWidth = units.FromPixelsX(units.ToPixelsX(kMargin) + text.Width()) - kMargin;
        const int textHeight = units.FromPixelsY(units.ToPixelsY(kMargin) + text.Height()) - kMargin;

        const int count = static_cast<int>(m_buttons.size());
        // Three buttons take 3 * 50 + 2 * 6 = 162 units, so with a shorter text the box is 182
        // wide.
        const int row = count * kButtonWidth + (count - 1) * kButtonGap;
        const int cx = std::max(textWidth, row) + 2 * kMargin;
        const int rowTop = kMargin + textHeight + kMargin;
        const int cy = rowTop + kButtonHeight + kBottom;
        // MB_DEFBUTTON2 gives 0x0100 >> 8 = 1, the second button. MB_DEFBUTTON3 gives 2, which a
        // set of two lacks, so index 0 is used.
        const int chosen = static_cast<int>((type & MB_DEFMASK) >> 8);
        const int defaultIndex = chosen < count ? chosen : 0;

        m_items.push_back(DialogItem{ControlClass::Static, m_text, IDC_STATIC, kMargin, kMargin,
                                     static_cast<short>(textWidth), static_cast<short>(textHeight),
                                     SS_LEFT | SS_NOPREFIX});
        // Centred in the whole width: a text 200 units wide makes cx 220 and starts three buttons
        // at (220 - 162) / 2 = 29.
        int x = (cx - row) / 2;
        for (int k = 0; k < count; ++k) {
            const ButtonText& b = m_buttons[static_cast<size_t>(k)];
            // Only the first button starts a group, so the arrow keys move among all of them.
            const DWORD style =
                (k == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (k == 0 ? WS_GROUP : 0);
            m_items.push_back(DialogItem{ControlClass::Button, b.caption, b.id, static_cast<short>(x),
                                         static_cast<short>(rowTop), kButtonWidth, kButtonHeight, style});
            x += kButtonWidth + kButtonGap;
        }
        m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
        m_template.cx = static_cast<short>(cx);
        m_template.cy = static_cast<short>(cy);
        m_template.caption = m_caption;
        m_template.items = m_items;
        m_defaultIndex = defaultIndex;
    }

    // m_defaultIndex is in range, as Build falls back to 0. FALSE tells the dialog that the focus
    // is already set; TRUE would let it choose the first tab stop instead.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The default button has the focus, as Enter presses it.
        GotoDlgCtrl(GetDlgItem(m_buttons[static_cast<size_t>(m_defaultIndex)].id));
        return FALSE;
    }

    std::string m_text;
    std::string m_caption;
    std::vector<ButtonText> m_buttons;
    std::vector<DialogItem> m_items;
    DialogTemplate m_template;
    int m_cancel = 0;  // what Escape and the close box give, 0 for nothing
    int m_defaultIndex = 0;
};

// The form of the window that has the focus: the one a person works in.
CWnd* ActiveForm() {
    CWnd* focus = CWnd::GetFocus();
    HWND h = focus ? focus->GetSafeHwnd() : nullptr;
    // The handle is followed only after IsLive confirms it. Without a focus window the box gets no
    // owner.
    return h && duvo::window::WindowNode::IsLive(h) ? h->Form().wnd : nullptr;
}

}  // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType) {
    MessageBoxDialog box(lpszText, nType, ActiveForm());
    if (!box.Valid()) return 0;
    const INT_PTR result = box.DoModal();
    // A negative result means that the dialog could not run; it becomes 0, which is no button's
    // id.
    return result < 0 ? 0 : static_cast<int>(result);
}

// The class is local to this source, so other code can tell a message box only by asking here.
bool duvo::dialog::IsMessageBox(const CDialog& dialog) {
    return dynamic_cast<const MessageBoxDialog*>(&dialog) != nullptr;
}

// The C library owns this string; callers must not free it.
LPCTSTR AfxGetAppName() { return program_invocation_short_name; }
