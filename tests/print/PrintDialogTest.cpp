// The print dialog: what it is made of and how it looks, the destinations
// it lists, the keys and the pointer that work it, what OK refuses, and the
// printer context it makes.
#include <gtest/gtest.h>

#include "PrivateScheduler.h"
#include "dialog/DialogDesk.h"
#include "platform/dialog/MessageBox.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/window/VirtualKeys.h"

using namespace duvo::dialog;
using namespace duvo::dialog::test;
using duvo::window::InputInjector;

namespace {

constexpr DWORD kDefaultFlags =
    PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION;

// The PDF file's fields and their labels, enabled together.
constexpr int kPdfFileControls[] = {IDC_PRINT_FILE_NAME_LABEL, IDC_PRINT_FILE_NAME, IDC_PRINT_FILE_DPI_LABEL,
                                    IDC_PRINT_FILE_DPI, IDC_PRINT_FILE_DPI_UNIT};

// A print dialog that keeps, before each key it takes, what an answerer
// sees of it.
class WatchedPrintDialog : public CPrintDialog {
public:
    using CPrintDialog::CPrintDialog;

    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) beforeKeys.push_back(Describe(*this));
        return CPrintDialog::PreTranslateMessage(pMsg);
    }

    std::vector<DialogDescription> beforeKeys;
};

const ControlState& Control(const DialogDescription& d, int id) {
    for (const ControlState& c : d.controls)
        if (c.id == id) return c;
    static const ControlState none;
    ADD_FAILURE() << "no control " << id;
    return none;
}

bool PdfFileEnabled(const DialogDescription& d) {
    for (const int id : kPdfFileControls) {
        if (Control(d, id).enabled != Control(d, IDC_PRINT_FILE_NAME).enabled)
            ADD_FAILURE() << "control " << id << " is not enabled with the file name";
    }
    return Control(d, IDC_PRINT_FILE_NAME).enabled;
}

// An answerer's function that types the keys into the dialog, for its loop;
// letters and digits as their virtual keys.
std::function<void(CDialog&)> Type(Desk& desk, std::vector<UINT> keys) {
    return [&desk, keys](CDialog& dialog) {
        InputInjector hands(desk.display, dialog);
        for (const UINT vk : keys) hands.KeyPress(vk);
    };
}

// Answers the print dialog with its function, and every message box with
// OK, keeping its text.
struct AnswersAndMessages {
    explicit AnswersAndMessages(std::function<void(CDialog&)> onPrintDialog)
        : answers([this, onPrintDialog](CDialog& dialog) {
              if (!IsMessageBox(dialog)) return onPrintDialog(dialog);
              messages.push_back(answers.seen.back().controls.front().text);
              std::string error;
              EXPECT_TRUE(Answer(dialog, {IDOK, {}}, &error)) << error;
          }) {}

    std::vector<CString> messages;
    Answers answers;
};

}  // namespace

// Without a scheduler the dialog lists the PDF file alone, selected: its
// fields are enabled.
TEST(PrintDialog, IsMadeOfTheDialogControlsInTheClassicLayout) {
    const print_test::NoScheduler none;
    Desk desk;
    std::vector<std::string> look;
    Answers answers([&](CDialog& dialog) {
        WritePng(dialog, "print-dialog.png");
        look = Rows(dialog, Classic());
        std::string error;
        EXPECT_TRUE(Answer(dialog, {IDCANCEL, {}}, &error)) << error;
    });
    CPrintDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetPrinterDC(), nullptr) << "cancelled: no printer context";
    ASSERT_EQ(answers.seen.size(), 1u);
    const DialogDescription& d = answers.seen[0];
    EXPECT_EQ(d.title, "Print");
    EXPECT_EQ(d.size, CSize(462, 331)) << "264 x 189 units";
    EXPECT_EQ(d.focus, IDC_PRINT_DESTINATIONS);
    EXPECT_EQ(d.defaultButton, IDOK);

    const MadeControl made[] = {
        {IDC_STATIC, ControlKind::GroupBox, "Printer", CRect(12, 12, 450, 184)},
        {IDC_STATIC, ControlKind::Static, "Name:", CRect(26, 35, 103, 49)},
        {IDC_PRINT_DESTINATIONS, ControlKind::ListBox, "", CRect(110, 32, 436, 106)},  // 5 whole rows
        {IDC_STATIC, ControlKind::Static, "Paper:", CRect(26, 123, 103, 137)},
        {IDC_PRINT_PAPER, ControlKind::Static, "A4 (210 x 297 mm)", CRect(110, 123, 436, 137)},
        {IDC_STATIC, ControlKind::Static, "Resolution:", CRect(26, 147, 103, 161)},
        {IDC_PRINT_RESOLUTION, ControlKind::Static, "600 dpi", CRect(110, 147, 436, 161)},
        {IDC_STATIC, ControlKind::GroupBox, "PDF file", CRect(12, 194, 450, 282)},
        {IDC_PRINT_FILE_NAME_LABEL, ControlKind::Static, "File name:", CRect(26, 221, 103, 235)},
        {IDC_PRINT_FILE_NAME, ControlKind::Edit, "", CRect(110, 217, 436, 238)},
        {IDC_PRINT_FILE_DPI_LABEL, ControlKind::Static, "Resolution:", CRect(26, 249, 103, 263)},
        {IDC_PRINT_FILE_DPI, ControlKind::Edit, "600", CRect(110, 245, 166, 266)},
        {IDC_PRINT_FILE_DPI_UNIT, ControlKind::Static, "dpi", CRect(173, 249, 208, 263)},
        {IDOK, ControlKind::Button, "OK", CRect(268, 294, 355, 319)},
        {IDCANCEL, ControlKind::Button, "Cancel", CRect(362, 294, 450, 319)},
    };
    ExpectMade(d, made);
    const ControlState& list = Control(d, IDC_PRINT_DESTINATIONS);
    EXPECT_EQ(list.items, std::vector<CString>{"PDF file (A4, 600 dpi)"});
    EXPECT_EQ(list.selection, 0);

    // The look, frame included (the client area from (3, 22)): the title
    // bar, the selected line white on navy with the focus mark round it
    // ('?'), the white of the list and the fields in their sunken edges,
    // the etched group boxes and the buttons on the face, OK the default.
    ASSERT_EQ(look.size(), 22u + 331 + 3);
    const struct {
        const char* note;
        int x, y;  // in the client area
        const char* pixels;
    } places[] = {
        {"the title bar", 100, -12, "nnnnnn"},
        {"the list's sunken edge, a dot of the focus mark, the selected line", 108, 40, "oo+#?n"},
        {"the selected line's right end, the edge", 428, 40, "nnnnnno.oo"},
        {"the list below its one line", 300, 60, "......"},
        {"the file name field's sunken edge", 108, 227, "oo+#...."},
        {"the printer group's etched outline", 10, 100, "oo+.oo"},
        {"the default button's black ring and raised edge", 266, 306, "oo#.oo"},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.note);
        const std::string& row = look[static_cast<std::size_t>(22 + p.y)];
        EXPECT_EQ(row.substr(static_cast<std::size_t>(3 + p.x), std::string(p.pixels).size()), p.pixels);
    }
}

// With the scheduler's queues: the default first and selected, its paper
// and resolution shown, the PDF file's fields grey; the arrows move the
// selection and the texts and fields follow it; Tab passes the grey fields.
TEST(PrintDialog, ListsTheQueuesTheDefaultSelectedAndTheArrowsChooseAmongThem) {
    START_SCHEDULER(cups);
    ASSERT_TRUE(cups.AddQueue("Brouillon", "A5", "300dpi"));
    ASSERT_TRUE(cups.AddRawQueue("Bureau"));
    ASSERT_TRUE(cups.SetDefault("Bureau"));
    Desk desk;
    const auto type = Type(desk, {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_TAB, VK_RETURN});
    Answers answers([&](CDialog& dialog) {
        WritePng(dialog, "print-dialog-queues.png");
        type(dialog);
    });
    WatchedPrintDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(
        Control(answers.seen[0], IDC_PRINT_DESTINATIONS).items,
        (std::vector<CString>{"Bureau (A4, 600 dpi)", "Brouillon (A5, 300 dpi)", "PDF file (A4, 600 dpi)"}));

    const struct {
        const char* before;
        int selection;
        const char* paper;
        const char* resolution;
        bool pdfFile;
        int focus;
    } steps[] = {
        {"Down", 0, "A4 (210 x 297 mm)", "600 dpi", false, IDC_PRINT_DESTINATIONS},
        {"Down", 1, "A5 (148 x 210 mm)", "300 dpi", false, IDC_PRINT_DESTINATIONS},
        {"Down", 2, "A4 (210 x 297 mm)", "600 dpi", true, IDC_PRINT_DESTINATIONS},
        {"Up: the last line stays", 2, "A4 (210 x 297 mm)", "600 dpi", true, IDC_PRINT_DESTINATIONS},
        {"Tab", 1, "A5 (148 x 210 mm)", "300 dpi", false, IDC_PRINT_DESTINATIONS},
        {"Enter: the grey fields passed", 1, "A5 (148 x 210 mm)", "300 dpi", false, IDOK},
    };
    ASSERT_EQ(dialog.beforeKeys.size(), std::size(steps));
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(std::string("before ") + steps[k].before);
        const DialogDescription& d = dialog.beforeKeys[k];
        EXPECT_EQ(Control(d, IDC_PRINT_DESTINATIONS).selection, steps[k].selection);
        EXPECT_EQ(Control(d, IDC_PRINT_PAPER).text, steps[k].paper);
        EXPECT_EQ(Control(d, IDC_PRINT_RESOLUTION).text, steps[k].resolution);
        EXPECT_EQ(PdfFileEnabled(d), steps[k].pdfFile);
        EXPECT_EQ(d.focus, steps[k].focus);
    }

    EXPECT_EQ(dialog.GetChoices().Chosen().name, "Brouillon");
    CDC* printer = CDC::FromHandle(dialog.GetPrinterDC());
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->GetDeviceCaps(LOGPIXELSX), 300) << "the queue's own resolution";
    EXPECT_EQ(printer->GetDeviceCaps(PHYSICALWIDTH), 1750) << "A5 as the queue has it, 420 points";
}

// Tab goes round the list, the fields and the buttons, the default button
// following the focus; a resolution typed shows in the list and below it;
// Enter presses the default button.
TEST(PrintDialog, TabGoesRoundTheControlsAndTheTypedResolutionShows) {
    const print_test::NoScheduler none;
    Desk desk;
    Answers answers(
        Type(desk, {VK_TAB, 'P', 'L', 'A', 'N', VK_TAB, '3', '0', '0', VK_TAB, VK_TAB, VK_TAB, VK_RETURN}));
    WatchedPrintDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDOK);

    const struct {
        std::size_t key;  // before which key
        int focus;
        int defaultButton;
        const char* fileName;
        const char* line;  // the PDF file's line of the list
        const char* resolution;
    } steps[] = {
        {0, IDC_PRINT_DESTINATIONS, IDOK, "", "PDF file (A4, 600 dpi)", "600 dpi"},
        {1, IDC_PRINT_FILE_NAME, IDOK, "", "PDF file (A4, 600 dpi)", "600 dpi"},
        {5, IDC_PRINT_FILE_NAME, IDOK, "plan", "PDF file (A4, 600 dpi)", "600 dpi"},
        {6, IDC_PRINT_FILE_DPI, IDOK, "plan", "PDF file (A4, 600 dpi)", "600 dpi"},
        {7, IDC_PRINT_FILE_DPI, IDOK, "plan", "PDF file (A4, 3 dpi)", "3 dpi"},
        {9, IDC_PRINT_FILE_DPI, IDOK, "plan", "PDF file (A4, 300 dpi)", "300 dpi"},
        {10, IDOK, IDOK, "plan", "PDF file (A4, 300 dpi)", "300 dpi"},
        {11, IDCANCEL, IDCANCEL, "plan", "PDF file (A4, 300 dpi)", "300 dpi"},
        {12, IDC_PRINT_DESTINATIONS, IDOK, "plan", "PDF file (A4, 300 dpi)", "300 dpi"},
    };
    ASSERT_EQ(dialog.beforeKeys.size(), 13u);
    for (const auto& step : steps) {
        SCOPED_TRACE("before key " + std::to_string(step.key));
        const DialogDescription& d = dialog.beforeKeys[step.key];
        EXPECT_EQ(d.focus, step.focus);
        EXPECT_EQ(d.defaultButton, step.defaultButton);
        EXPECT_EQ(Control(d, IDC_PRINT_FILE_NAME).text, step.fileName);
        EXPECT_EQ(Control(d, IDC_PRINT_DESTINATIONS).items, std::vector<CString>{step.line});
        EXPECT_EQ(Control(d, IDC_PRINT_RESOLUTION).text, step.resolution);
    }
    const auto& chosen = dialog.GetChoices().Chosen();
    EXPECT_EQ(chosen.path, "plan");
    EXPECT_EQ(chosen.dpi, 300);
    CDC* printer = CDC::FromHandle(dialog.GetPrinterDC());
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->GetDeviceCaps(LOGPIXELSX), 300);
}

// How the keys and the pointer end the dialog.
TEST(PrintDialog, EnterEscapeAndADoubleClickEndIt) {
    const print_test::NoScheduler none;
    const struct {
        const char* note;
        std::vector<UINT> keys;
        bool doubleClick;  // on the list's line, after the keys
        INT_PTR result;
    } rows[] = {
        {"Enter in the file name", {VK_TAB, 'P', 'L', 'A', 'N', VK_RETURN}, false, IDOK},
        {"Escape", {VK_TAB, 'P', 'L', 'A', 'N', VK_ESCAPE}, false, IDCANCEL},
        {"Enter on Cancel", {VK_TAB, 'P', 'L', 'A', 'N', VK_TAB, VK_TAB, VK_TAB, VK_RETURN}, false, IDCANCEL},
        {"a double click on a line", {VK_TAB, 'P', 'L', 'A', 'N'}, true, IDOK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        const auto type = Type(desk, row.keys);
        Answers answers([&](CDialog& dialog) {
            type(dialog);
            if (!row.doubleClick) return;
            CWnd* list = dialog.GetDlgItem(IDC_PRINT_DESTINATIONS);
            ASSERT_NE(list, nullptr);
            InputInjector(desk.display, *list).DoubleClick({20, 8});
        });
        CPrintDialog dialog(FALSE);
        EXPECT_EQ(dialog.DoModal(), row.result);
        EXPECT_EQ(dialog.GetPrinterDC() != nullptr, row.result == IDOK);
        if (row.result == IDOK) {
            EXPECT_EQ(dialog.GetChoices().Chosen().path, "plan");
        }
    }
}

// OK on the PDF file without a name or a resolution says what is missing
// and leaves the dialog open, the focus on that field.
TEST(PrintDialog, OkAsksForTheFileNameAndTheResolution) {
    const print_test::NoScheduler none;
    const struct {
        const char* name;
        const char* dpi;
        const char* message;
        int focus;
    } rows[] = {
        {"", "600", "Enter the name of the PDF file.", IDC_PRINT_FILE_NAME},
        {"", "0", "Enter the name of the PDF file.", IDC_PRINT_FILE_NAME},
        {"plan.pdf", "0", "Enter a resolution from 1 to 10000 dots per inch.", IDC_PRINT_FILE_DPI},
        {"plan.pdf", "", "Enter a resolution from 1 to 10000 dots per inch.", IDC_PRINT_FILE_DPI},
        {"plan.pdf", "10001", "Enter a resolution from 1 to 10000 dots per inch.", IDC_PRINT_FILE_DPI},
        {"plan.pdf", "3OO", "Enter a resolution from 1 to 10000 dots per inch.", IDC_PRINT_FILE_DPI},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.name + "\" at \"" + row.dpi + "\"");
        Desk desk;
        AnswersAndMessages seen([&](CDialog& dialog) {
            std::string error;
            EXPECT_TRUE(Answer(
                dialog,
                {IDOK, {{IDC_PRINT_FILE_NAME, CString(row.name)}, {IDC_PRINT_FILE_DPI, CString(row.dpi)}}},
                &error))
                << error;
            // Once the message box is over, the dialog is still there.
            InputInjector(desk.display, dialog).KeyPress(VK_ESCAPE);
        });
        WatchedPrintDialog dialog(FALSE);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(seen.messages, std::vector<CString>{row.message});
        ASSERT_EQ(dialog.beforeKeys.size(), 1u);
        EXPECT_EQ(dialog.beforeKeys[0].focus, row.focus);
    }
}

// What the program asks the dialog to be: for printing (a printer context)
// or for print setup only (titled so, none), and its owner.
TEST(PrintDialog, ForPrintSetupIsTitledSoAndMakesNoPrinterContext) {
    const print_test::NoScheduler none;
    for (const bool setup : {false, true}) {
        SCOPED_TRACE(setup ? "print setup" : "print");
        Desk desk;
        Answers answers([](CDialog& dialog) {
            std::string error;
            EXPECT_TRUE(Answer(dialog, {IDOK, {{IDC_PRINT_FILE_NAME, CString("plan.pdf")}}}, &error))
                << error;
        });
        CPrintDialog dialog(setup, kDefaultFlags, setup ? &desk.form : nullptr);
        EXPECT_EQ(dialog.m_pd.Flags, kDefaultFlags | (setup ? PD_PRINTSETUP : PD_RETURNDC));
        EXPECT_EQ(dialog.m_pd.hwndOwner, setup ? desk.form.GetSafeHwnd() : nullptr);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title, setup ? "Print Setup" : "Print");
        EXPECT_EQ(dialog.GetPrinterDC() != nullptr, !setup);
        EXPECT_EQ(dialog.GetChoices().Chosen().path, "plan.pdf");
    }
}

TEST(PrintDialog, IsCancelledWithoutAWindowSystem) {
    CPrintDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetPrinterDC(), nullptr);
}
