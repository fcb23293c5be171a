/*
 * Common behaviour of dialog controls on top of CWnd: repainting when the font, text or focus
 * changes, reporting to the parent, and measuring text. Measuring goes through SelectFont, so a
 * null font pointer means the system font there too. Gaining the focus is also passed to a parent
 * that is a CDialog; losing it only repaints.
 */
#include "platform/dialog/DialogControl.h"

#include "platform/base/AsciiCase.h"
#include "platform/dialog/CDialog.h"
#include "platform/gdi/CDC.h"

namespace duvo::dialog {

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Static:
            return "static";
        case ControlKind::Icon:
            return "icon";
        case ControlKind::Button:
            return "button";
        case ControlKind::GroupBox:
            return "groupbox";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::ListBox:
            return "listbox";
        case ControlKind::Tabs:
            return "tabs";
    }
    return "";
}

void DialogControl::SetFont(CFont* pFont, BOOL bRedraw) {
    m_pFont = pFont;
    OnFontChanged();
    if (bRedraw) Invalidate();
}

// A doubled '&' stands for a literal one, so both characters are skipped: "A&&B&C" passes over the
// pair at 1 and 2 and gives 'c'. The loop bound keeps a trailing '&' from being read as a
// mnemonic.
char DialogControl::Mnemonic() const {
    CString text;
    GetWindowText(text);
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] != '&') continue;
        const char c = text[i + 1];
        if (c != '&') return ToLowerAscii(c);
        ++i;
    }
    return 0;
}

void DialogControl::Describe(ControlState& state) const { GetWindowText(state.text); }

bool DialogControl::TakeValue(const FieldValue&, std::string* error) {
    *error = std::string("the ") + KindName(Kind()) + " takes no value";
    return false;
}

// The message is sent, not posted, so the parent has handled it when this returns.
void DialogControl::NotifyParent(WORD code) {
    HWND self = m_hWnd;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(GetDlgCtrlID()), code),
                            reinterpret_cast<LPARAM>(self));
}

void DialogControl::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    Invalidate();
    if (auto* dialog = dynamic_cast<CDialog*>(GetParent())) dialog->OnControlFocused(*this);
}

void DialogControl::OnKillFocus(CWnd* pNewWnd) {
    CWnd::OnKillFocus(pNewWnd);
    Invalidate();
}

LRESULT DialogControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // Comes after the base has handled the message, so the repaint is for the new text.
    if (message == WM_SETTEXT) Invalidate();
    return result;
}

CSize DialogControl::TextExtent(const CString& text) const {
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) return CSize(0, 0);
    SelectFont(dc);
    return dc.GetTextExtent(text);
}

// Relies on an empty string's extent still having the font's height.
int DialogControl::CellHeight() const { return TextExtent(CString()).cy; }

CFont* DialogControl::SelectFont(CDC& dc) const {
    if (m_pFont) return dc.SelectObject(m_pFont);
    return dynamic_cast<CFont*>(dc.SelectStockObject(SYSTEM_FONT));
}

}  // namespace duvo::dialog
