// A PDF written page by page with cairo: each page the replay of one
// target's records (CairoReplay.h), its user space the page's device units.
// The bytes go to a sink as cairo makes them.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "platform/gdi/PrinterDocument.h"
#include "platform/gdi/Recorder.h"

namespace duvo::print {

class PdfPages {
public:
    // Takes bytes; false when they could not be kept (a full disk).
    using Sink = std::function<bool(const unsigned char* data, std::size_t size)>;

    // title: UTF-8, the PDF's title.
    PdfPages(Sink sink, const std::string& title);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // A page of geometry's sheet showing target's records at geometry's
    // resolution, the printable area at its offset. base, if any, is what
    // the target held before its records (CairoReplay.h).
    void AddPage(const gdi::Recorder& records, gdi::TargetId target, const gdi::PrinterGeometry& geometry,
                 const gdi::PixelBlock* base = nullptr);
    // Writes the rest of the file. False when anything failed on the way (the
    // sink refused bytes, cairo failed).
    bool Finish();
    // Whether every byte so far reached the sink.
    bool Ok() const;

private:
    static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length);

    Sink m_sink;
    bool m_sinkFailed = false;
    cairo_surface_t* m_surface = nullptr;
};

}  // namespace duvo::print
