// What the controls of a dialog share: the font the dialog gives them, the
// keys they want from the dialog's keyboard handling, how they tell their
// parent what happened, and how they describe themselves to a container
// that answers the dialog (DialogAnswerer.h) and take the values it gives.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

class CFont;

// What a control asks of the dialog's keyboard handling (OnGetDlgCode).
constexpr UINT DLGC_WANTARROWS = 0x0001;       // the arrow keys are its own
constexpr UINT DLGC_HASSETSEL = 0x0008;        // an edit field: Tab into it selects its text
constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;    // a push button that is the default now
constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;  // a push button that is not
constexpr UINT DLGC_WANTCHARS = 0x0080;        // it types the character keys (no mnemonics then)
constexpr UINT DLGC_STATIC = 0x0100;           // it shows, never takes the focus
constexpr UINT DLGC_BUTTON = 0x2000;

namespace duvo::dialog {

enum class ControlKind { Static, Icon, Button, GroupBox, Edit, ListBox, Tabs };

// "static", "icon", "button", "groupbox", "edit", "listbox", "tabs".
const char* KindName(ControlKind kind);

// A control as a container sees it.
struct ControlState {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    CString text;  // a button's or a static's caption (mnemonic '&' kept), an edit field's text
    CRect rect;    // in the client coordinates of the dialog described
    bool enabled = true;
    bool focused = false;
    bool isDefault = false;      // the push button Enter presses now
    std::vector<CString> items;  // list boxes and tabs
    int selection = -1;          // the selected item, -1 for none
};

// A value an answer gives a control: a text, or an item's index.
using FieldValue = std::variant<CString, int>;

class DialogControl : public CWnd {
public:
    // The font the control draws with (not owned; the dialog's); null: the
    // system font.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const { return m_pFont; }

    virtual UINT OnGetDlgCode() { return 0; }
    // The lower-case letter after the first lone '&' of the text, or 0.
    char Mnemonic() const;

    virtual ControlKind Kind() const = 0;
    // Fills what the base does not know (text, items, selection).
    virtual void Describe(ControlState& state) const;
    // Takes a value an answer gives; false with the reason in *error for a
    // value the control cannot take (this base takes none).
    virtual bool TakeValue(const FieldValue& value, std::string* error);

protected:
    // After SetFont: what the control works out from its font.
    virtual void OnFontChanged() {}
    // Sends the parent WM_COMMAND with the control's id and code.
    void NotifyParent(WORD code);
    // Tells a parent dialog, which keeps its default button after the
    // focus; a control shows the focus, so both redraw it.
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    // Redraws after WM_SETTEXT.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Selects the control's font into dc (the system font when none) and
    // gives the one it replaces.
    CFont* SelectFont(CDC& dc) const;
    // The width of text and the cell height of the control's font, on the
    // screen.
    CSize TextExtent(const CString& text) const;
    int CellHeight() const;

private:
    CFont* m_pFont = nullptr;
};

}  // namespace duvo::dialog
