#include "platform/print/CPrintDialog.h"

#include "platform/print/PrinterContext.h"

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : m_request{bPrintSetupOnly != FALSE, dwFlags, pParentWnd} {}

INT_PTR CPrintDialog::DoModal() {
    m_printer.DeleteDC();
    duvo::print::PrintDialogHost* host = duvo::print::GetPrintDialogHost();
    if (!host) return IDCANCEL;
    duvo::print::PrintChoices choices = duvo::print::PrintChoices::FromSystem();
    if (host->Run(choices, m_request) != IDOK) return IDCANCEL;
    if (!m_request.setupOnly) m_printer.Attach(duvo::print::CreatePrinterContext(choices.Chosen()));
    return IDOK;
}
