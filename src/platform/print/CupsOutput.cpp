/*
 * Gathers a PDF in memory between Open and Close and spools it to a CUPS job as one document. A
 * positive m_job marks an open job: Write and Close refuse without one. Close and Discard both set
 * it back to 0, so the destructor's Discard cancels only a job that was never closed.
 */
#include "platform/print/CupsOutput.h"

#include <cups/cups.h>

#include <algorithm>

namespace duvo::print {

namespace {

// cupsWriteRequestData takes at most this many bytes at a time.
constexpr std::size_t kChunk = 65536;

}  // namespace

CupsOutput::~CupsOutput() { Discard(); }

int CupsOutput::Open(const std::string& title) {
    Discard();
    if (m_queue.empty()) return -1;
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, m_queue.c_str(), title.c_str(), 0, nullptr);
    // cupsCreateJob gives 0 on failure, so m_job only ever takes a positive number.
    if (job <= 0) return -1;
    m_job = job;
    m_title = title;
    m_pdf.clear();
    return job;
}

bool CupsOutput::Write(const unsigned char* data, std::size_t size) {
    if (m_job <= 0) return false;
    m_pdf.insert(m_pdf.end(), data, data + size);
    return true;
}

bool CupsOutput::Close() {
    if (m_job <= 0) return false;
    const bool started = cupsStartDocument(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_job, m_title.c_str(),
                                           CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    bool ok = started;
    // 130000 bytes go out as 65536 and then 64464; the first refused chunk ends the loop through
    // ok.
    for (std::size_t at = 0; ok && at < m_pdf.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, m_pdf.size() - at);
        ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(m_pdf.data() + at), n) ==
             HTTP_STATUS_CONTINUE;
    }
    // A started request is ended even after a failed write, so that the
    // connection can be used again.
    if (started) ok = cupsFinishDocument(CUPS_HTTP_DEFAULT, m_queue.c_str()) == IPP_STATUS_OK && ok;
    if (!ok) cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_job, 0);
    m_job = 0;
    m_pdf.clear();
    return ok;
}

void CupsOutput::Discard() {
    if (m_job <= 0) return;
    cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_job, 0);
    m_job = 0;
    m_pdf.clear();
}

}  // namespace duvo::print
