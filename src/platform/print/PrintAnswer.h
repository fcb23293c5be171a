// A print dialog answered by a container without a screen, as its command
// line says (duvo-run --print-to):
//   pdf:FILE        the PDF file FILE, at 600 dpi
//   pdf:FILE@DPI    the same at DPI dots per inch (1 to 10000)
//   queue:NAME      the CUPS queue NAME
//   cancel          the dialog cancelled
// Every print dialog of the run gets the same answer.
#pragma once

#include <optional>
#include <string>

#include "platform/print/PrintDialogHost.h"

namespace duvo::print {

class PrintAnswer : public PrintDialogHost {
public:
    // The answer a text gives, or nothing with the reason in *error.
    static std::optional<PrintAnswer> Parse(const std::string& text, std::string* error);

    int Run(PrintChoices& choices, const PrintDialogRequest& request) override;

private:
    enum class Kind { PdfFile, Queue, Cancel };
    PrintAnswer(Kind kind, std::string target, int dpi)
        : m_kind(kind), m_target(std::move(target)), m_dpi(dpi) {}

    Kind m_kind;
    std::string m_target;  // the file or the queue
    int m_dpi;
};

}  // namespace duvo::print
