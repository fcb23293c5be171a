// The hosts a test puts in place of a user at the print dialog and at the
// message box, while they live: every print dialog gets the same answer
// (print/PrintAnswer.h), every message box is kept and answered OK.
#pragma once

#include <string>
#include <vector>

#include "platform/print/PrintAnswer.h"
#include "platform/print/PrintDialogHost.h"
#include "platform/window/AfxMessageBox.h"

namespace print_test {

class PrintHosts : public duvo::print::PrintDialogHost, public duvo::window::MessageBoxHost {
public:
    // answer: pdf:FILE[@DPI], queue:NAME or cancel.
    explicit PrintHosts(const std::string& answer);
    ~PrintHosts() override;
    PrintHosts(const PrintHosts&) = delete;
    PrintHosts& operator=(const PrintHosts&) = delete;

    int Run(duvo::print::PrintChoices& choices, const duvo::print::PrintDialogRequest& request) override;
    int Show(const std::string& text, UINT type) override;

    int dialogs = 0;                          // print dialogs run
    duvo::print::PrintDialogRequest request;  // what the last one was asked to be
    std::vector<std::string> messages;        // message boxes shown, in order
    std::vector<std::string> offered;         // the destinations the last dialog offered
private:
    duvo::print::PrintAnswer m_answer;
    duvo::print::PrintDialogHost* m_dialogsBefore;
    duvo::window::MessageBoxHost* m_messagesBefore;
};

}  // namespace print_test
