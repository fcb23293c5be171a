// The print dialog: the user picks a destination (PrintChoices.h) and the
// dialog makes its printer context.
//
// DoModal runs the dialog through the thread's print dialog host
// (PrintDialogHost.h; without one it is cancelled at once), telling it what
// the dialog was made for. On IDOK the dialog makes, unless it is for print
// setup only, a printer context for the chosen destination
// (PrinterContext.h), which it keeps and deletes when it goes (or at the
// next DoModal): GetPrinterDC's handle is the dialog's, to use while the
// dialog lives.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gdi/CDC.h"
#include "platform/print/PrintDialogHost.h"
#include "platform/window/AfxMessageBox.h"

// Flags of the dialog, kept for the dialog window: which parts it shows.
constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

class CPrintDialog {
public:
    // The default flags: all pages, copies through the printer, no page
    // numbers, no print-to-file box, no selection. pParentWnd may be null.
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK when the user chose a destination, IDCANCEL otherwise.
    INT_PTR DoModal();
    // The printer context of the last DoModal that answered IDOK; null
    // before, after a cancelled one, or for print setup only.
    HDC GetPrinterDC() const { return m_printer.GetSafeHdc(); }

private:
    duvo::print::PrintDialogRequest m_request;
    CDC m_printer;
};
