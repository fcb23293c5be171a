// The printer context of a destination: a document printer context
// (gdi/PrinterDocument.h) whose document is a PDF (PdfDocument.h) for the
// destination's file or queue, its page the destination's sheet at its
// resolution. It has no pixels; IsPrinting is TRUE.
#pragma once

#include "platform/gdi/GdiHandles.h"
#include "platform/print/PrintDestination.h"

namespace duvo::print {

// A new, live context that no CDC holds yet (attach it to one, which deletes
// it).
HDC CreatePrinterContext(const PrintDestination& destination);

}  // namespace duvo::print
