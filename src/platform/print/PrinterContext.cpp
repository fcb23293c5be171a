/*
 * Picks the output by the destination's kind, gives it to a new PDF document, and makes a device
 * context on that document with the page GeometryOf works out.
 */
#include "platform/print/PrinterContext.h"

#include <memory>

#include "platform/gdi/DeviceContext.h"
#include "platform/print/CupsOutput.h"
#include "platform/print/PdfDocument.h"
#include "platform/print/PdfFileOutput.h"

namespace duvo::print {

HDC CreatePrinterContext(const PrintDestination& destination) {
    std::unique_ptr<PdfOutput> output;
    if (destination.kind == PrintDestination::Kind::Queue)
        output = std::make_unique<CupsOutput>(destination.name);
    else
        output = std::make_unique<PdfFileOutput>(destination.path);
    // The output moves into the document, so output is null afterwards.
    return gdi::DeviceContext::CreateForDocument(GeometryOf(destination),
                                                 std::make_shared<PdfDocument>(std::move(output)));
}

}  // namespace duvo::print
