/*
 * Parses the text form of a print dialog's answer and later gives it to a dialog that is showing.
 * Parse settles everything the text alone can decide, such as the resolution's range and the file
 * name's characters. Whether a queue exists is known only to the dialog's choices, so Give checks
 * that.
 */
#include "platform/print/PrintAnswer.h"

#include "platform/base/Cp1252.h"
#include "platform/dialog/DialogAnswerer.h"
#include "platform/print/CPrintDialog.h"

namespace duvo::print {

namespace {

// rfind from position 0 can match only at the start, so the rest of the text is not searched.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::optional<PrintAnswer> PrintAnswer::Parse(const std::string& text, std::string* error) {
    if (text == "cancel") return PrintAnswer(Kind::Cancel, "", kDefaultDpi);
    // The prefix has 6 characters; a bare "queue:" names nothing and falls through to the error at
    // the end.
    if (StartsWith(text, "queue:") && text.size() > 6)
        return PrintAnswer(Kind::Queue, text.substr(6), kDefaultDpi);
    if (StartsWith(text, "pdf:") && text.size() > 4) {
        std::string file = text.substr(4);
        int dpi = kDefaultDpi;
        // A resolution follows the last '@' when only digits follow it; a
        // file name may hold an '@' of its own.
        const std::size_t at = file.rfind('@');
        if (at != std::string::npos && file.find_first_not_of("0123456789", at + 1) == std::string::npos) {
            dpi = ParseDpi(std::string_view(file).substr(at + 1));
            if (dpi == 0) {
                *error = "the resolution after '@' in '" + text + "' is not 1 to " + std::to_string(kMaxDpi) +
                         " dots per inch";
                return std::nullopt;
            }
            file.resize(at);
        }
        // Reached by a text such as "pdf:@300", whose name is empty once the resolution is cut
        // off.
        if (file.empty()) {
            *error = "no file name in '" + text + "'";
            return std::nullopt;
        }
        // A character that Windows-1252 lacks does not survive the round trip, so the name comes
        // back different.
        if (cp1252::ToUtf8(cp1252::FromUtf8(file)) != file) {
            *error = "the file name in '" + text + "' has characters the print dialog cannot hold";
            return std::nullopt;
        }
        return PrintAnswer(Kind::PdfFile, file, dpi);
    }
    *error = "the answer to a print dialog is pdf:FILE[@DPI], queue:NAME or cancel, not '" + text + "'";
    return std::nullopt;
}

bool PrintAnswer::Give(CPrintDialog& dialog, std::string* error) const {
    const PrintChoices& choices = dialog.GetChoices();
    dialog::DialogAnswer answer;
    switch (m_kind) {
        case Kind::PdfFile:
            answer.values = {{IDC_PRINT_DESTINATIONS, choices.PdfFileIndex()},
                             {IDC_PRINT_FILE_NAME, CString(cp1252::FromUtf8(m_target))},
                             {IDC_PRINT_FILE_DPI, CString(std::to_string(m_dpi).c_str())}};
            break;
        case Kind::Queue: {
            // Positions in the choices serve as lines of the list box, so the index found is the
            // value to select.
            const int line = choices.FindQueue(m_target);
            if (line < 0) {
                *error = "no queue \"" + m_target + "\"";
                return false;
            }
            // Only the list is set here; m_dpi plays no part for a queue.
            answer.values = {{IDC_PRINT_DESTINATIONS, line}};
            break;
        }
        case Kind::Cancel:
            answer.button = IDCANCEL;
            break;
    }
    return dialog::Answer(dialog, answer, error);
}

}  // namespace duvo::print
