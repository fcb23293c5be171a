// The print dialog: a modal dialog of the dialog layer (CDialog.h) in which
// the user picks where a print goes, and which makes the printer context of
// that destination.
//
//   +- Printer ----------------------------------------------+
//   |  Name:        +------------------------------------+   |
//   |               | Bureau (A4, 600 dpi)               |   |   the destinations,
//   |               | Brouillon (A5, 300 dpi)            |   |   the default first
//   |               | PDF file (A4, 600 dpi)             |   |
//   |               +------------------------------------+   |
//   |  Paper:       A4 (210 x 297 mm)                        |   the one selected
//   |  Resolution:  600 dpi                                  |
//   +--------------------------------------------------------+
//   +- PDF file ---------------------------------------------+
//   |  File name:   [                                    ]   |   enabled for
//   |  Resolution:  [600   ] dpi                             |   "PDF file" only
//   +--------------------------------------------------------+
//                                          [  OK  ] [Cancel]
//
//   control                     id                           kind
//   the destinations            IDC_PRINT_DESTINATIONS       list box (PrintChoices::Labels())
//   the PDF file's name         IDC_PRINT_FILE_NAME          edit field
//   the PDF file's resolution   IDC_PRINT_FILE_DPI           edit field, dots per inch
//   the paper, the resolution   IDC_PRINT_PAPER, _RESOLUTION static texts of the one selected
//   OK, Cancel                  IDOK, IDCANCEL               push buttons, OK the default
//
// DoModal lists the destinations (PrintChoices::FromSystem: every CUPS
// queue, the default first, then "PDF file"), selects the first, and runs
// the dialog on the window system's modal loop; the list has the focus. The
// paper and resolution texts follow the selection, the PDF file's fields
// and their labels are enabled while "PDF file" is selected, and a
// resolution typed shows in the PDF file's line of the list. OK (Enter, or
// a double click on a line) prints to the destination selected; for "PDF
// file" without a name, or with a resolution outside 1 to 10000, a message
// box says what is missing and the dialog stays, the focus on that field.
// A container answers it as any dialog (DialogAnswerer.h): the list takes a
// line's text or position, the fields their texts.
//
// On IDOK the dialog makes the chosen destination's printer context
// (PrinterContext.h), unless it is for print setup only; it keeps it and
// deletes it when it goes (or at the next DoModal): GetPrinterDC's handle
// is the dialog's, to use while the dialog lives.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/dialog/CDialog.h"
#include "platform/gdi/CDC.h"
#include "platform/print/PrintChoices.h"

// Flags of the dialog (m_pd.Flags). The parts they hide or show (page
// ranges, selection, copies, print to file) are not part of this dialog.
constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;  // the print setup: titled so, no printer context
constexpr DWORD PD_RETURNDC = 0x00000100;    // OK makes the printer context
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// The controls of the print dialog.
constexpr int IDC_PRINT_DESTINATIONS = 1001;
constexpr int IDC_PRINT_FILE_NAME = 1002;
constexpr int IDC_PRINT_FILE_DPI = 1003;
constexpr int IDC_PRINT_PAPER = 1004;
constexpr int IDC_PRINT_RESOLUTION = 1005;
constexpr int IDC_PRINT_FILE_NAME_LABEL = 1006;
constexpr int IDC_PRINT_FILE_DPI_LABEL = 1007;
constexpr int IDC_PRINT_FILE_DPI_UNIT = 1008;

// What the dialog was asked to be: its owner (null: none) and its flags.
struct PRINTDLG {
    HWND hwndOwner = nullptr;
    DWORD Flags = 0;
};

class CListBox;

class CPrintDialog : public CDialog {
public:
    // The default flags: all pages, copies through the printer, no page
    // numbers, no print-to-file box, no selection; PD_PRINTSETUP is added
    // for print setup only, PD_RETURNDC otherwise. pParentWnd may be null.
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);

    // IDOK when the user chose a destination; IDCANCEL when the dialog was
    // cancelled or could not show (no window system on this thread).
    INT_PTR DoModal() override;
    // The printer context of the last DoModal that answered IDOK; null
    // before, after a cancelled one, or without PD_RETURNDC.
    HDC GetPrinterDC() const { return m_printer.GetSafeHdc(); }
    // What the dialog offers while it shows, and after IDOK what was chosen.
    const duvo::print::PrintChoices& GetChoices() const { return m_choices; }

    PRINTDLG m_pd;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The list of destinations, while the dialog shows.
    CListBox* Destinations() const;
    // The paper and resolution of the line selected, and the PDF file's
    // fields enabled for its line only.
    void ShowSelected();
    // A resolution typed: the PDF file's line of the list tells it.
    void OnResolutionTyped();

    duvo::print::PrintChoices m_choices;
    CDC m_printer;
};
