// A dialog: a window made from a template (DialogTemplate.h) with its
// controls, shown modally (DoModal) or as a child of another window (Create:
// the pages of a property frame).
//
// Making it. The template's font gives the dialog units (DialogUnits.h);
// every item becomes its control (CStatic, CButton, CEdit, CListBox) at
// its rectangle in pixels, with the dialog's font, the icon of an SS_ICON
// static from the dialog's resources. A popup template (WS_POPUP) shows in
// a frame of its own (DialogFrame.h), a form of the thread's window system
// placed at the template's position from its owner's client origin (the
// frame centred on the owner's form with DS_CENTER), the owner being its
// parent, or for DoModal of a centred dialog without one the window with
// the focus; a child
// template (WS_CHILD) is a child window of its
// parent at the template's position. Then OnInitDialog runs; when it
// returns TRUE the first control Tab stops at takes the focus (an edit
// field's text all selected), and the dialog shows.
//
// DoModal runs a modal loop on the window system (WindowSystem::RunModalLoop)
// until EndDialog, and returns EndDialog's result. While it runs, pointer
// input on other forms is lost and their keys come to the dialog, as to the
// window a person works in; paints and timers go on everywhere. First
// thing in the loop, with the dialog painted, the thread's answerer (if
// one is installed) is asked (DialogAnswerer.h). When no input can come any
// more (the headless display's script is over) the loop ends and DoModal
// returns IDCANCEL. -1 when the dialog cannot be made: no template, no
// window system on this thread, a child template, or the dialog already
// showing. The windows go when DoModal returns, the focus back where it was.
//
// Keys (IsDialogMessage, for the dialog's windows):
//   Tab, Shift+Tab   the focus to the next or previous control Tab stops at
//                    (WS_TABSTOP, visible, enabled), round the dialog and
//                    through its child dialogs
//   Enter            the focused push button, else the default button,
//                    else the command IDOK
//   Escape           the command IDCANCEL
//   a letter         the push button whose caption underlines it, unless
//                    the focused control types characters (with Alt, always)
// Other keys go to the focused control, and TranslateMessage makes the
// characters they type.
//
// The default button is the template's BS_DEFPUSHBUTTON (SetDefID changes
// it); while a push button has the focus, that one shows as the default and
// Enter presses it.
//
// Commands (WM_COMMAND): a control's notification or a command reaches
// OnCommand; IDOK runs OnOK (UpdateData, then EndDialog(IDOK)), IDCANCEL
// OnCancel (EndDialog(IDCANCEL)), when no control of another kind sent them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/CString.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/gdi/CFont.h"
#include "platform/window/CWnd.h"

class CDataExchange;

namespace duvo::dialog {
class DialogControl;
class DialogFrame;
class ResourceSource;
struct DialogTemplate;
}  // namespace duvo::dialog

using INT_PTR = std::intptr_t;

class CDialog : public CWnd {
public:
    CDialog();
    // Template nIDTemplate of resources (which must outlive the dialog); a
    // template resources does not have makes a dialog DoModal refuses.
    CDialog(UINT nIDTemplate, const duvo::dialog::ResourceSource& resources, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // The template (which must outlive the dialog) and the resources its
    // icons come from (null: none), for a dialog made without them.
    void InitModalIndirect(const duvo::dialog::DialogTemplate& tmpl,
                           const duvo::dialog::ResourceSource* resources = nullptr,
                           CWnd* pParentWnd = nullptr);

    virtual INT_PTR DoModal();
    // A dialog of a child template as a child window of pParentWnd, shown;
    // FALSE for a popup template or when it cannot be made.
    BOOL Create(CWnd* pParentWnd);
    // Ends a modal dialog: DoModal returns nResult once the message being
    // handled is done.
    void EndDialog(int nResult);
    // Whether EndDialog ended the dialog that shows.
    bool IsEnded() const { return m_ended; }

    // ---- controls
    // The control of the dialog (not of a child dialog) with that id, or null.
    CWnd* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    // The text's length; 0 (and an empty text) without that control.
    int GetDlgItemText(int nID, CString& rString) const;
    // The focus to pWndCtrl; an edit field's text is then all selected.
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    // The id of the default button (0: none).
    int GetDefID() const { return m_defId; }
    void SetDefID(UINT nID);
    // The push button Enter presses now: the focused one, else the default.
    CWnd* GetDefaultButton() const;

    // ---- units: a rectangle in dialog units to pixels, and the base units
    // (both of the dialog made last)
    void MapDialogRect(LPRECT lpRect) const;
    const duvo::dialog::DialogUnits& GetUnits() const { return m_units; }
    // The frame a popup dialog shows in (its form), or null.
    CWnd* GetFrame() const;
    // The template the dialog is made from, or null.
    const duvo::dialog::DialogTemplate* GetTemplate() const { return m_template; }

    // ---- data exchange: DoDataExchange between the controls and the
    // members; FALSE when a value did not validate (CDataExchange::Fail).
    // bSaveAndValidate: from the controls to the members.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // ---- keys: TRUE when the dialog took the key message (see above).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    BOOL IsDialogMessage(MSG* pMsg);

    // Whether Escape, the close box and an answer of IDCANCEL end the
    // dialog: TRUE unless a subclass says otherwise (a message box without a
    // Cancel button).
    virtual BOOL CanCancel() const { return TRUE; }

    // A control of the dialog got the focus: the default button follows it.
    void OnControlFocused(duvo::dialog::DialogControl& control);
    // The shown controls of the dialog and of its shown child dialogs, in
    // Tab order; and those of them Tab stops at.
    std::vector<duvo::dialog::DialogControl*> Controls() const;
    std::vector<duvo::dialog::DialogControl*> TabStops() const;

protected:
    // TRUE: the first Tab stop takes the focus. The default exchanges data
    // into the controls (UpdateData(FALSE)).
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // TRUE when the command was handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange* pDX);

    // A control made by the subclass (in OnInitDialog), owned by the dialog
    // from now on and last in Tab order; the dialog's font is given to it.
    duvo::dialog::DialogControl* AdoptControl(std::unique_ptr<duvo::dialog::DialogControl> control);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The windows of the template: the frame (popups), the dialog window and
    // its controls, then OnInitDialog; the dialog shown. FALSE, with nothing
    // left, when a window cannot be made.
    BOOL Make(CWnd* pParentWnd);
    BOOL MakeControls();
    // Asks the thread's answerer about the dialog, painted first.
    void Ask();
    // The client area in screen coordinates: at the template's position from
    // the owner's client origin, or with its frame centred on the owner's
    // form (DS_CENTER).
    CRect PlaceOnScreen(const CRect& area, CWnd* pOwner) const;
    // The dialog at the top of this one's chain of parent dialogs.
    CDialog& Top();
    // Which push buttons show as the default, after the focus went to
    // focused (null: a control that is no push button).
    void ShowDefault(const CWnd* focused);
    // The DialogControl of this dialog or a child dialog that has the focus.
    duvo::dialog::DialogControl* FocusedControl() const;
    // Clicks the push button (the focus to it, then BN_CLICKED).
    void Press(CWnd& button);
    void Destroy();

    const duvo::dialog::DialogTemplate* m_template = nullptr;
    const duvo::dialog::ResourceSource* m_resources = nullptr;
    CWnd* m_pParentWnd = nullptr;
    bool m_templateMissing = false;  // made by id from resources that lack it

    CFont m_font;
    duvo::dialog::DialogUnits m_units;
    std::unique_ptr<duvo::dialog::DialogFrame> m_frame;
    std::vector<std::unique_ptr<duvo::dialog::DialogControl>> m_controls;
    int m_defId = 0;
    bool m_ended = false;
    int m_result = IDCANCEL;
};
