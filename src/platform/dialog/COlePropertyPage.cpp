#include "platform/dialog/COlePropertyPage.h"

COlePropertyPage::COlePropertyPage(UINT nIDTemplate, const duvo::dialog::ResourceSource& resources,
                                   CString caption)
    : CDialog(nIDTemplate, resources), m_caption(std::move(caption)) {}

void COlePropertyPage::SetModifiedFlag(BOOL bModified) {
    m_bModified = bModified != FALSE;
    if (!m_bModified) return;
    if (CWnd* frame = GetParent())
        frame->SendMessage(PSM_CHANGED, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0);
}

BOOL COlePropertyPage::Apply() {
    if (!UpdateData(TRUE)) return FALSE;
    m_bModified = false;
    return TRUE;
}
