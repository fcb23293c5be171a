/*
 * Turns the document calls of a printer context into a PDF, with m_state deciding which call is in
 * turn. Drawing gathers in the shared recorder during a page and is replayed into PdfPages when
 * the page ends, from where the bytes flow to the output. PdfPages exists only while a document is
 * open.
 */
#include "platform/print/PdfDocument.h"

#include "platform/base/Cp1252.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiConstants.h"

namespace duvo::print {

PdfDocument::PdfDocument(std::unique_ptr<PdfOutput> output) : m_output(std::move(output)) {}

PdfDocument::~PdfDocument() { Discard(); }

void PdfDocument::Discard() {
    // The pages go before the output is discarded: destroying an unfinished cairo surface can
    // still write through the sink, which uses m_output.
    m_pages.reset();
    m_output->Discard();
    m_state = State::None;
}

int PdfDocument::StartDoc(gdi::DeviceContext&, const std::string& name) {
    if (m_state != State::None) return SP_ERROR;
    const std::string title = cp1252::ToUtf8(name);
    const int job = m_output->Open(title);
    if (job <= 0) return SP_ERROR;
    // The sink holds a plain pointer to the output, so m_pages must not outlive m_output.
    m_pages = std::make_unique<PdfPages>(
        [output = m_output.get()](const unsigned char* data, std::size_t size) {
            return output->Write(data, size);
        },
        title);
    m_state = State::Document;
    return job;
}

int PdfDocument::StartPage(gdi::DeviceContext&) {
    if (m_state != State::Document) return SP_ERROR;
    m_recorder->clear();
    m_state = State::Page;
    return 1;
}

void PdfDocument::AddPage(gdi::DeviceContext& page) {
    m_pages->AddPage(*m_recorder, m_recorder->TargetOf(page), page.geometry());
    m_state = State::Document;
}

int PdfDocument::EndPage(gdi::DeviceContext& page) {
    if (m_state != State::Page) return SP_ERROR;
    AddPage(page);
    return m_pages->Ok() ? 1 : SP_ERROR;
}

int PdfDocument::EndDoc(gdi::DeviceContext& page) {
    if (m_state == State::None) return SP_ERROR;
    if (m_state == State::Page) AddPage(page);
    if (!m_pages->Finish()) {
        Discard();
        return SP_ERROR;
    }
    m_pages.reset();
    // The state is reset before Close, so a new StartDoc is accepted even when Close fails.
    m_state = State::None;
    return m_output->Close() ? 1 : SP_ERROR;
}

int PdfDocument::AbortDoc(gdi::DeviceContext&) {
    if (m_state == State::None) return SP_ERROR;
    Discard();
    return 1;
}

}  // namespace duvo::print
