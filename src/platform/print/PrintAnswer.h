// A print dialog answered as a container's command line says (duvo-run
// --print-to), through the same path as every answer to a dialog
// (DialogAnswerer.h): the destination chosen in the dialog's list, the
// fields filled in, then OK pressed; or Cancel.
//   pdf:FILE        "PDF file", named FILE, at 600 dpi
//   pdf:FILE@DPI    the same at DPI dots per inch (1 to 10000), typed into
//                   the PDF file's resolution field
//   queue:NAME      the CUPS queue NAME, at its own paper and resolution
//   cancel          Cancel
#pragma once

#include <optional>
#include <string>

class CPrintDialog;

namespace duvo::print {

class PrintAnswer {
public:
    // The answer a text gives, or nothing with the reason in *error. A file
    // name is text of the dialog's field: UTF-8 of characters that
    // Windows-1252 has.
    static std::optional<PrintAnswer> Parse(const std::string& text, std::string* error);

    // Gives the answer to dialog, which is showing. False, with the reason
    // in *error and nothing pressed, when the dialog does not list the
    // queue.
    bool Give(CPrintDialog& dialog, std::string* error) const;

private:
    enum class Kind { PdfFile, Queue, Cancel };
    PrintAnswer(Kind kind, std::string target, int dpi)
        : m_kind(kind), m_target(std::move(target)), m_dpi(dpi) {}

    Kind m_kind;
    std::string m_target;  // the file or the queue, UTF-8
    int m_dpi;
};

}  // namespace duvo::print
