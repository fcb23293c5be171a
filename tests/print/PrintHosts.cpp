/*
 * Swaps itself in as both hosts, records each call before answering it, and puts the former hosts
 * back on destruction.
 */
#include "PrintHosts.h"

#include <stdexcept>

namespace print_test {

namespace {

duvo::print::PrintAnswer Parsed(const std::string& answer) {
    std::string error;
    auto parsed = duvo::print::PrintAnswer::Parse(answer, &error);
    if (!parsed) throw std::invalid_argument(error);
    return *parsed;
}

}  // namespace

// The answer is parsed first: if it throws, the destructor never runs, so no host may have been
// replaced yet.
PrintHosts::PrintHosts(const std::string& answer)
    : m_answer(Parsed(answer)),
      m_dialogsBefore(duvo::print::SetPrintDialogHost(this)),
      m_messagesBefore(duvo::window::SetMessageBoxHost(this)) {}

// Nested instances must end in reverse order, or a destroyed host is put back.
PrintHosts::~PrintHosts() {
    duvo::print::SetPrintDialogHost(m_dialogsBefore);
    duvo::window::SetMessageBoxHost(m_messagesBefore);
}

int PrintHosts::Run(duvo::print::PrintChoices& choices, const duvo::print::PrintDialogRequest& asked) {
    ++dialogs;
    request = asked;
    offered = choices.Labels();
    return m_answer.Run(choices, asked);
}

int PrintHosts::Show(const std::string& text, UINT) {
    messages.push_back(text);
    return IDOK;
}

}  // namespace print_test
