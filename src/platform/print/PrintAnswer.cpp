#include "platform/print/PrintAnswer.h"

#include "platform/window/AfxMessageBox.h"

namespace duvo::print {

namespace {

constexpr int kMaxDpi = 10000;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// "600" as a resolution from 1 to kMaxDpi, else 0.
int ParseDpi(const std::string& digits) {
    if (digits.empty() || digits.size() > 5) return 0;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= kMaxDpi ? value : 0;
}

}  // namespace

std::optional<PrintAnswer> PrintAnswer::Parse(const std::string& text, std::string* error) {
    if (text == "cancel") return PrintAnswer(Kind::Cancel, "", kDefaultDpi);
    if (StartsWith(text, "queue:") && text.size() > 6)
        return PrintAnswer(Kind::Queue, text.substr(6), kDefaultDpi);
    if (StartsWith(text, "pdf:") && text.size() > 4) {
        std::string file = text.substr(4);
        int dpi = kDefaultDpi;
        // A resolution follows the last '@' when only digits follow it; a
        // file name may hold an '@' of its own.
        const std::size_t at = file.rfind('@');
        if (at != std::string::npos && file.find_first_not_of("0123456789", at + 1) == std::string::npos) {
            dpi = ParseDpi(file.substr(at + 1));
            if (dpi == 0) {
                *error = "the resolution after '@' in '" + text + "' is not 1 to 10000 dots per inch";
                return std::nullopt;
            }
            file.resize(at);
        }
        if (file.empty()) {
            *error = "no file name in '" + text + "'";
            return std::nullopt;
        }
        return PrintAnswer(Kind::PdfFile, file, dpi);
    }
    *error = "the answer to a print dialog is pdf:FILE[@DPI], queue:NAME or cancel, not '" + text + "'";
    return std::nullopt;
}

int PrintAnswer::Run(PrintChoices& choices, const PrintDialogRequest&) {
    switch (m_kind) {
        case Kind::PdfFile:
            choices.SelectPdfFile(m_target, m_dpi);
            return IDOK;
        case Kind::Queue:
            choices.SelectQueue(m_target);
            return IDOK;
        case Kind::Cancel:
            break;
    }
    return IDCANCEL;
}

}  // namespace duvo::print
