/*
 * Moves texts and list selections between a dialog's controls and variables, in the direction
 * m_bSaveAndValidate gives. Both functions find their control through ControlOf and leave the
 * value untouched when the dialog or a suitable control is lacking.
 */
#include "platform/dialog/CDataExchange.h"

#include "platform/dialog/CDialog.h"
#include "platform/dialog/CListBox.h"

namespace {

CWnd* ControlOf(CDataExchange* pDX, int nIDC) {
    auto* dialog = pDX ? dynamic_cast<CDialog*>(pDX->m_pDlgWnd) : nullptr;
    return dialog ? dialog->GetDlgItem(nIDC) : nullptr;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    CWnd* control = ControlOf(pDX, nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    auto* list = dynamic_cast<CListBox*>(ControlOf(pDX, nIDC));
    if (!list) return;
    if (pDX->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}
