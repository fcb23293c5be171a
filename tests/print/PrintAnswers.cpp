/*
 * Stands in for the user while a test prints: a dialog that opens is described first, then
 * answered by its kind, and what was seen is kept for the test to check. Message boxes get OK and
 * print dialogs the answer parsed at construction. An unexpected dialog, or an answer that cannot
 * be given, ends in Cancel, so that the modal loop does not wait for input.
 */
#include "PrintAnswers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/Cp1252.h"
#include "platform/dialog/MessageBox.h"

namespace print_test {

namespace {

duvo::print::PrintAnswer Parsed(const std::string& answer) {
    std::string error;
    auto parsed = duvo::print::PrintAnswer::Parse(answer, &error);
    if (!parsed) throw std::invalid_argument(error);
    return *parsed;
}

std::string Utf8(const CString& text) { return duvo::cp1252::ToUtf8(text.bytes()); }

}  // namespace

// Parsed throws on a malformed answer before m_scope is built, so no AnswererScope is made for it.
PrintAnswers::PrintAnswers(const std::string& answer) : m_answer(Parsed(answer)) {}

void PrintAnswers::OnDialog(CDialog& dialog) {
    const duvo::dialog::DialogDescription seen = duvo::dialog::Describe(dialog);
    std::string error;
    if (duvo::dialog::IsMessageBox(dialog)) {
        for (const auto& c : seen.controls)
            if (c.kind == duvo::dialog::ControlKind::Static) {
                messages.push_back(Utf8(c.text));
                break;
            }
        EXPECT_TRUE(duvo::dialog::Answer(dialog, {IDOK, {}}, &error)) << error;
        return;
    }
    auto* print = dynamic_cast<CPrintDialog*>(&dialog);
    if (!print) {
        ADD_FAILURE() << "a dialog no test expects: " << Utf8(seen.title);
        dialog.EndDialog(IDCANCEL);
        return;
    }
    ++dialogs;
    asked = print->m_pd;
    offered.clear();
    for (const auto& c : seen.controls)
        if (c.id == IDC_PRINT_DESTINATIONS)
            for (const CString& item : c.items) offered.push_back(Utf8(item));
    // Runs after offered is filled, so a queue removed here is still listed in it.
    if (beforeAnswer) beforeAnswer();
    if (!m_answer.Give(*print, &error)) {
        refused.push_back(error);
        dialog.EndDialog(IDCANCEL);
    }
}

}  // namespace print_test
