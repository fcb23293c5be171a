/*
 * Drives a cairo PDF surface whose output comes back through the static Write and on to the sink.
 * AddPage replays one target's records on each page, and Finish makes cairo write what remains.
 * Failures on either side, the sink's or cairo's, show in Ok.
 */
#include "platform/print/PdfPages.h"

#include <cairo-pdf.h>

#include "platform/print/CairoReplay.h"

namespace duvo::print {

PdfPages::PdfPages(Sink sink, const std::string& title) : m_sink(std::move(sink)) {
    // The size is set again for each page.
    m_surface = cairo_pdf_surface_create_for_stream(&PdfPages::Write, this, 595.0, 842.0);
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_CREATOR, "duvo");
}

PdfPages::~PdfPages() { cairo_surface_destroy(m_surface); }

cairo_status_t PdfPages::Write(void* closure, const unsigned char* data, unsigned int length) {
    auto* self = static_cast<PdfPages*>(closure);
    // Once the sink has refused bytes it is not called again, so no later piece can follow a gap.
    if (self->m_sinkFailed || !self->m_sink(data, length)) {
        self->m_sinkFailed = true;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

void PdfPages::AddPage(const gdi::Recorder& records, gdi::TargetId target,
                       const gdi::PrinterGeometry& geometry, const gdi::PixelBlock* base) {
    // PDF sizes are in points, 72 to the inch: at 600 dpi a device unit is 0.12 points, and a
    // sheet 5100 units wide becomes 612 points.
    const double points = 72.0 / geometry.dpi;
    cairo_pdf_surface_set_size(m_surface, geometry.physical.cx * points, geometry.physical.cy * points);
    cairo_t* cr = cairo_create(m_surface);
    cairo_scale(cr, points, points);
    // Translating after the scale keeps the offset in device units and puts the origin at the
    // printable area's corner.
    cairo_translate(cr, geometry.offset.x, geometry.offset.y);
    cairo_rectangle(cr, 0, 0, geometry.printable.cx, geometry.printable.cy);
    cairo_clip(cr);
    PlayTarget(cr, records, target, base);
    cairo_show_page(cr);
    cairo_destroy(cr);
}

bool PdfPages::Finish() {
    // Finishing can call Write again, so Ok is read only afterwards.
    cairo_surface_finish(m_surface);
    return Ok();
}

bool PdfPages::Ok() const { return !m_sinkFailed && cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }

}  // namespace duvo::print
