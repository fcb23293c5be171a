// The answers a test gives in place of a user, while it lives: every print
// dialog is answered as duvo-run --print-to answers it (print/PrintAnswer.h),
// through the dialog's controls; every message box is kept and answered OK.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/DialogAnswerer.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/PrintAnswer.h"

namespace print_test {

class PrintAnswers : public duvo::dialog::DialogAnswerer {
public:
    // answer: pdf:FILE[@DPI], queue:NAME or cancel.
    explicit PrintAnswers(const std::string& answer);

    void OnDialog(CDialog& dialog) override;

    int dialogs = 0;                    // print dialogs seen
    PRINTDLG asked;                     // what the last one was asked to be
    std::vector<std::string> offered;   // the destinations the last one listed, UTF-8
    std::vector<std::string> refused;   // why an answer could not be given (the dialog was cancelled)
    std::vector<std::string> messages;  // the message boxes' texts, in order
    // Runs when a print dialog shows, before it is answered.
    std::function<void()> beforeAnswer;

private:
    duvo::print::PrintAnswer m_answer;
    duvo::dialog::AnswererScope m_scope{*this};
};

}  // namespace print_test
