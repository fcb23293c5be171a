// A PDF file. The document is written to a temporary file in the same
// folder and takes the file's name at Close, in one rename: a reader of the
// file sees the old one or the whole new one, never part of it. The file
// gets the permissions any new file of its owner gets (the umask's). A folder that cannot be
// written refuses the document at Open; a write that fails (a full disk)
// makes Close fail and removes the temporary file.
#pragma once

#include "platform/print/PdfOutput.h"

namespace duvo::print {

class PdfFileOutput : public PdfOutput {
public:
    explicit PdfFileOutput(std::string path) : m_path(std::move(path)) {}
    ~PdfFileOutput() override;

    int Open(const std::string& title) override;
    bool Write(const unsigned char* data, std::size_t size) override;
    bool Close() override;
    void Discard() override;

private:
    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
    bool m_failed = false;
};

}  // namespace duvo::print
