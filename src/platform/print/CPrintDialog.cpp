/*
 * Builds the print dialog from a fixed template and keeps its controls in step with a PrintChoices
 * object. DoModal loads the choices, OnInitDialog fills the controls from them, and OnCommand
 * routes list and resolution events to the handlers that update both. OnOK checks the PDF file's
 * fields and stores the final choice before it closes the dialog, because DoModal then makes the
 * printer context from that choice. Positions in the list box serve as indexes into the
 * destinations, so the two must keep the same order.
 */
#include "platform/print/CPrintDialog.h"

#include <array>
#include <string>

#include "platform/base/Cp1252.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/CListBox.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/MessageBox.h"
#include "platform/print/PrinterContext.h"

using duvo::dialog::ControlClass;
using duvo::dialog::DialogItem;
using duvo::dialog::DialogTemplate;

namespace {

// SS_NOPREFIX shows an ampersand in a paper name as it is, instead of underlining the next letter.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;
constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// In dialog units: a column of labels at 15, the fields at 63, two group
// boxes over the width, OK and Cancel at the bottom right.
constexpr std::array kItems{
    DialogItem{ControlClass::Button, "Printer", IDC_STATIC, 7, 7, 250, 98, BS_GROUPBOX},
    DialogItem{ControlClass::Static, "Name:", IDC_STATIC, 15, 20, 44, 8, kLabel},
    DialogItem{ControlClass::ListBox, "", IDC_PRINT_DESTINATIONS, 63, 18, 186, 44,
               WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY},
    DialogItem{ControlClass::Static, "Paper:", IDC_STATIC, 15, 70, 44, 8, kLabel},
    DialogItem{ControlClass::Static, "", IDC_PRINT_PAPER, 63, 70, 186, 8, kLabel},
    DialogItem{ControlClass::Static, "Resolution:", IDC_STATIC, 15, 84, 44, 8, kLabel},
    DialogItem{ControlClass::Static, "", IDC_PRINT_RESOLUTION, 63, 84, 186, 8, kLabel},
    DialogItem{ControlClass::Button, "PDF file", IDC_STATIC, 7, 111, 250, 50, BS_GROUPBOX},
    DialogItem{ControlClass::Static, "File name:", IDC_PRINT_FILE_NAME_LABEL, 15, 126, 44, 8, kLabel},
    DialogItem{ControlClass::Edit, "", IDC_PRINT_FILE_NAME, 63, 124, 186, 12, kField},
    DialogItem{ControlClass::Static, "Resolution:", IDC_PRINT_FILE_DPI_LABEL, 15, 142, 44, 8, kLabel},
    DialogItem{ControlClass::Edit, "", IDC_PRINT_FILE_DPI, 63, 140, 32, 12, kField},
    DialogItem{ControlClass::Static, "dpi", IDC_PRINT_FILE_DPI_UNIT, 99, 142, 20, 8, kLabel},
    DialogItem{ControlClass::Button, "OK", IDOK, 153, 168, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    DialogItem{ControlClass::Button, "Cancel", IDCANCEL, 207, 168, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
};

// The size leaves a margin of 7 units around the controls: 7 + 250 + 7 is 264 across, and the
// buttons end at 168 + 14 = 182, plus 7 is 189 down.
constexpr DialogTemplate kPrintTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
    .cx = 264,
    .cy = 189,
    .caption = "Print",
    .items = kItems};

// The PDF file's fields and their labels.
constexpr std::array kPdfFileControls{IDC_PRINT_FILE_NAME_LABEL, IDC_PRINT_FILE_NAME,
                                      IDC_PRINT_FILE_DPI_LABEL, IDC_PRINT_FILE_DPI, IDC_PRINT_FILE_DPI_UNIT};

// The widest resolution, kMaxDpi, in digits.
constexpr UINT kDpiDigits = 5;

// Control texts are in code page 1252 while the print choices hold UTF-8; OnOK converts the file
// name back.
CString Cp1252(const std::string& utf8) { return CString(duvo::cp1252::FromUtf8(utf8)); }

}  // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) {
    m_pd.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    // The caller's flags are kept and one is added. m_pd is public and read again in DoModal and
    // OnInitDialog, so changes made before DoModal count.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    InitModalIndirect(kPrintTemplate, nullptr, pParentWnd);
}

INT_PTR CPrintDialog::DoModal() {
    // The former context goes first, so GetPrinterDC answers null if this run is cancelled.
    m_printer.DeleteDC();
    // Read anew at each run, so the selection and PDF settings of an earlier run are not kept.
    m_choices = duvo::print::PrintChoices::FromSystem();
    // Every other result, a failure to show included, is reported as IDCANCEL.
    if (CDialog::DoModal() != IDOK) return IDCANCEL;
    if (m_pd.Flags & PD_RETURNDC) m_printer.Attach(duvo::print::CreatePrinterContext(m_choices.Chosen()));
    return IDOK;
}

CListBox* CPrintDialog::Destinations() const {
    return dynamic_cast<CListBox*>(GetDlgItem(IDC_PRINT_DESTINATIONS));
}

BOOL CPrintDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pd.Flags & PD_PRINTSETUP) SetWindowText("Print Setup");
    CListBox* list = Destinations();
    // Lines are added in the order of the labels, as ShowSelected uses a line's position as an
    // index.
    for (const std::string& label : m_choices.Labels()) list->AddString(Cp1252(label));
    list->SetCurSel(m_choices.Selected());
    if (auto* dpi = dynamic_cast<CEdit*>(GetDlgItem(IDC_PRINT_FILE_DPI))) dpi->SetLimitText(kDpiDigits);
    SetDlgItemText(IDC_PRINT_FILE_NAME, Cp1252(m_choices.PdfFile().path));
    // Should this raise EN_CHANGE, OnResolutionTyped finds the resolution unchanged and leaves the
    // list alone.
    SetDlgItemText(IDC_PRINT_FILE_DPI, std::to_string(m_choices.PdfFile().dpi).c_str());
    ShowSelected();
    return TRUE;
}

void CPrintDialog::ShowSelected() {
    const int selected = Destinations()->GetCurSel();
    // Without a selected line GetCurSel is negative and can't serve as an index.
    if (selected < 0) return;
    const duvo::print::PrintDestination& d = m_choices.Destinations()[static_cast<size_t>(selected)];
    SetDlgItemText(IDC_PRINT_PAPER, Cp1252(duvo::print::PaperText(d.media)));
    SetDlgItemText(IDC_PRINT_RESOLUTION, (std::to_string(d.dpi) + " dpi").c_str());
    const BOOL pdfFile = selected == m_choices.PdfFileIndex();
    for (const int id : kPdfFileControls)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(pdfFile);
}

// Runs at each change of the field, so the list follows every step: deleting 600 from the end
// shows 60, then 6, and the empty field leaves 6 in place.
void CPrintDialog::OnResolutionTyped() {
    CString text;
    GetDlgItemText(IDC_PRINT_FILE_DPI, text);
    const int dpi = duvo::print::ParseDpi(text.bytes());
    // Until the field holds a resolution, the line keeps the last one.
    if (dpi == 0 || dpi == m_choices.PdfFile().dpi) return;
    // The path passed is the stored one; a name typed in the dialog is read only in OnOK.
    m_choices.SetPdfFile(m_choices.PdfFile().path, dpi);
    CListBox* list = Destinations();
    const int line = m_choices.PdfFileIndex();
    // Taken before the line is deleted, since deleting the selected line drops the selection. The
    // new text goes in at the same position, so the index stays right for every line.
    const int selected = list->GetCurSel();
    list->DeleteString(static_cast<UINT>(line));
    list->InsertString(line, Cp1252(duvo::print::Describe(m_choices.PdfFile())));
    list->SetCurSel(selected);
    // Setting the selection from code sends no LBN_SELCHANGE, so the texts are refreshed here.
    ShowSelected();
}

BOOL CPrintDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (id == IDC_PRINT_DESTINATIONS && code == LBN_SELCHANGE) {
        ShowSelected();
        return TRUE;
    }
    if (id == IDC_PRINT_DESTINATIONS && code == LBN_DBLCLK) {
        // The first click has already selected the line, and going through OnOK applies the same
        // checks as the button.
        OnOK();
        return TRUE;
    }
    if (id == IDC_PRINT_FILE_DPI && code == EN_CHANGE) {
        OnResolutionTyped();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPrintDialog::OnOK() {
    const int selected = Destinations()->GetCurSel();
    // Only the PDF file has fields to check; a printer is accepted as it is.
    if (selected == m_choices.PdfFileIndex()) {
        CString name, dpiText;
        GetDlgItemText(IDC_PRINT_FILE_NAME, name);
        GetDlgItemText(IDC_PRINT_FILE_DPI, dpiText);
        const int dpi = duvo::print::ParseDpi(dpiText.bytes());
        // ParseDpi gives 0 for a text that is no usable resolution. If both fields are wrong, the
        // name is reported first.
        if (name.IsEmpty() || dpi == 0) {
            const std::string missing = name.IsEmpty()
                                            ? "Enter the name of the PDF file."
                                            : "Enter a resolution from 1 to " +
                                                  std::to_string(duvo::print::kMaxDpi) + " dots per inch.";
            AfxMessageBox(missing.c_str());
            GotoDlgCtrl(GetDlgItem(name.IsEmpty() ? IDC_PRINT_FILE_NAME : IDC_PRINT_FILE_DPI));
            // Returning without EndDialog keeps the dialog open.
            return;
        }
        m_choices.SetPdfFile(duvo::cp1252::ToUtf8(name.bytes()), dpi);
    }
    m_choices.Select(selected);
    EndDialog(IDOK);
}
