// A property page: a child dialog from a template (WS_CHILD), with the
// caption its tab shows, that a property frame (PropertyFrame.h) holds.
//
// The page tells its frame when the user changed something (SetModifiedFlag
// sends the frame PSM_CHANGED, which enables Apply); the frame applies a
// modified page (Apply: the controls' values to the members through
// DoDataExchange) when the user presses OK or Apply.
#pragma once

#include "platform/base/CString.h"
#include "platform/dialog/CDialog.h"

// A page's message to its frame: it was modified; wParam: the page's HWND.
constexpr UINT PSM_CHANGED = WM_USER + 104;

class COlePropertyPage : public CDialog {
public:
    // Template nIDTemplate of resources (which must outlive the page).
    COlePropertyPage(UINT nIDTemplate, const duvo::dialog::ResourceSource& resources, CString caption);

    const CString& GetCaption() const { return m_caption; }

    void SetModifiedFlag(BOOL bModified = TRUE);
    BOOL IsModified() const { return m_bModified; }

    // UpdateData(TRUE); the page is no longer modified. FALSE when the
    // exchange failed (the page stays modified).
    BOOL Apply();

private:
    CString m_caption;
    bool m_bModified = false;
};
