#include "platform/print/CPrintDialog.h"

#include "platform/print/PrintDialogHost.h"
#include "platform/print/PrinterContext.h"

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : m_bPrintSetupOnly(bPrintSetupOnly), m_dwFlags(dwFlags), m_pParentWnd(pParentWnd) {}

INT_PTR CPrintDialog::DoModal() {
    m_printer.DeleteDC();
    m_destination.reset();
    duvo::print::PrintDialogHost* host = duvo::print::GetPrintDialogHost();
    if (!host) return IDCANCEL;
    duvo::print::PrintChoices choices = duvo::print::PrintChoices::FromSystem();
    if (host->Run(choices) != IDOK) return IDCANCEL;
    m_destination = choices.Chosen();
    if (!m_bPrintSetupOnly) m_printer.Attach(duvo::print::CreatePrinterContext(*m_destination));
    return IDOK;
}
