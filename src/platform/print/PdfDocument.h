// The document of a printer context that prints as PDF: the order of the
// document calls, the page's recorder, and the PDF made page by page for its
// output (a file, a queue).
//
//   call        in order when              then      result
//   StartDoc    no document                document  the output's job number; SP_ERROR if it refuses
//   StartPage   a document, no page        page      1 (the page's records start afresh)
//   EndPage     a page                     document  1; SP_ERROR once the PDF could not be written
//   EndDoc      a document (a page is      none      1 when the output took the PDF; SP_ERROR
//               ended first)                         otherwise, and the output is discarded
//   AbortDoc    a document                 none      1; the output is discarded
//
// A call out of turn changes nothing and answers SP_ERROR. A document still
// open when the printer context goes is aborted.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/PrinterDocument.h"
#include "platform/gdi/Recorder.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PdfPages.h"

namespace duvo::print {

class PdfDocument : public gdi::PrinterDocument {
public:
    explicit PdfDocument(std::unique_ptr<PdfOutput> output);
    ~PdfDocument() override;

    int StartDoc(gdi::DeviceContext& page, const std::string& name) override;
    int StartPage(gdi::DeviceContext& page) override;
    int EndPage(gdi::DeviceContext& page) override;
    int EndDoc(gdi::DeviceContext& page) override;
    int AbortDoc(gdi::DeviceContext& page) override;
    std::shared_ptr<gdi::Recorder> PageRecorder() const override { return m_recorder; }

private:
    enum class State { None, Document, Page };
    void AddPage(gdi::DeviceContext& page);
    void Discard();

    std::unique_ptr<PdfOutput> m_output;
    std::shared_ptr<gdi::Recorder> m_recorder = std::make_shared<gdi::Recorder>();
    std::unique_ptr<PdfPages> m_pages;
    State m_state = State::None;
};

}  // namespace duvo::print
