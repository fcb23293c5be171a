// Data exchange between a dialog's controls and the members they show
// (CDialog::UpdateData runs DoDataExchange with one of these).
//
//   DDX_Text(pDX, id, text)       an edit field's or a static's text
//   DDX_LBIndex(pDX, id, index)   a list box's selection (-1: none)
//
// With m_bSaveAndValidate the members take the controls' values, else the
// controls take the members'. An id that names no control of that kind
// exchanges nothing.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // A value did not validate: the exchange goes on, and UpdateData
    // returns FALSE.
    void Fail() { m_bFailed = TRUE; }
    BOOL HasFailed() const { return m_bFailed; }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    BOOL m_bFailed = FALSE;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
