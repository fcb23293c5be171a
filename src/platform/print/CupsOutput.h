// A CUPS print queue, through libcups on the default connection (the
// scheduler CUPS_SERVER or the client configuration names). Open creates the
// job (cupsCreateJob, titled with the document's name): a queue that does
// not exist, refuses jobs or cannot be reached refuses the document. The PDF
// is kept in memory and sent whole at Close (cupsStartDocument,
// cupsWriteRequestData, cupsFinishDocument); a job that cannot be completed
// is cancelled, as Discard cancels it.
#pragma once

#include <string>
#include <vector>

#include "platform/print/PdfOutput.h"

namespace duvo::print {

class CupsOutput : public PdfOutput {
public:
    explicit CupsOutput(std::string queue) : m_queue(std::move(queue)) {}
    ~CupsOutput() override;

    int Open(const std::string& title) override;
    bool Write(const unsigned char* data, std::size_t size) override;
    bool Close() override;
    void Discard() override;

private:
    std::string m_queue;
    std::string m_title;
    int m_job = 0;
    std::vector<unsigned char> m_pdf;
};

}  // namespace duvo::print
