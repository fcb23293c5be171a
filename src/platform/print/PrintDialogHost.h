// Who answers the print dialog: a dialog window over its choices (a
// template with the destination list box and the file name field), or a
// headless container's answer (PrintAnswer.h, a script's handler). The
// thread's host runs every print dialog of the thread; a thread without one
// cancels them at once, since nobody could answer.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/print/PrintChoices.h"

class CWnd;

namespace duvo::print {

// What the program asked the dialog to be: for print setup only or for
// printing, which parts it shows (CPrintDialog.h's PD_ flags), and the
// window that owns it (null: none).
struct PrintDialogRequest {
    bool setupOnly = false;
    DWORD flags = 0;
    CWnd* parent = nullptr;
};

class PrintDialogHost {
public:
    virtual ~PrintDialogHost() = default;
    // Lets the user choose among choices as request asks and returns IDOK
    // to print with what is chosen, IDCANCEL to print nothing.
    virtual int Run(PrintChoices& choices, const PrintDialogRequest& request) = 0;
};

// Makes host the thread's print dialog host (null: none) and returns the one
// before. The host must outlive its time as the host.
PrintDialogHost* SetPrintDialogHost(PrintDialogHost* host);
PrintDialogHost* GetPrintDialogHost();

}  // namespace duvo::print
