/*
 * Builds a small form from a constant template and gives it a dialog class that records what
 * reaches it. Resources map the form's id to the template, and the dialog fills its list,
 * exchanges two fields and logs commands and key presses. Each log entry is written before the
 * base class handles the message.
 */
#include "dialog/TestDialog.h"

#include <array>

#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CListBox.h"

namespace duvo::dialog::test {

namespace {

// Order matters: it is the tab order, and the label's mnemonic moves the focus to the control
// after it.
constexpr std::array kFicheItems{
    DialogItem{ControlClass::Static, "&Nom :", IDC_STATIC, 7, 9, 30, 8, SS_LEFT},
    DialogItem{ControlClass::Edit, "", kName, 40, 7, 100, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    DialogItem{ControlClass::ListBox, "", kDays, 40, 24, 100, 40,
               WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
    DialogItem{ControlClass::Button, "OK", IDOK, 150, 7, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    DialogItem{ControlClass::Button, "Cancel", IDCANCEL, 150, 24, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
    DialogItem{ControlClass::Button, "&Copier", kCopy, 150, 41, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
    DialogItem{ControlClass::Button, "Options", IDC_STATIC, 7, 70, 186, 24, BS_GROUPBOX},
};

constexpr DialogTemplate kFiche{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                .x = 10,
                                .y = 20,
                                .cx = 200,
                                .cy = 100,
                                .caption = "Fiche",
                                .faceName = "MS Sans Serif",
                                .pointSize = 8,
                                .items = kFicheItems};

}  // namespace

const DialogTemplate& FicheTemplate() { return kFiche; }

TestResources FicheResources() {
    TestResources resources;
    // Only the address is stored; the template has static storage, so it outlives the resources.
    resources.dialogs[kFicheId] = &kFiche;
    return resources;
}

BOOL TestDialog::OnInitDialog() {
    auto* days = static_cast<CListBox*>(GetDlgItem(kDays));
    // The days go in before the base call, whose data exchange selects by index: with m_day 2,
    // Mercredi must already be there.
    for (const char* day : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}) days->AddString(day);
    return CDialog::OnInitDialog();
}

void TestDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kName, m_name);
    DDX_LBIndex(pDX, kDays, m_day);
}

BOOL TestDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Identifier, then notification code: wParam 0x00010066 gives "102 1".
    commands.push_back(std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
    return CDialog::OnCommand(wParam, lParam);
}

BOOL TestDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        CWnd* focus = GetFocus();
        CWnd* button = GetDefaultButton();
        // Both lists grow together, 0 meaning none, so equal indexes describe the same key press.
        focusBefore.push_back(focus ? focus->GetDlgCtrlID() : 0);
        defaultBefore.push_back(button ? button->GetDlgCtrlID() : 0);
    }
    return CDialog::PreTranslateMessage(pMsg);
}

}  // namespace duvo::dialog::test
