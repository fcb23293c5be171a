/*
 * Writes a single page through the same file output and page writer that a printed document uses.
 */
#include "platform/print/PagePdf.h"

#include "platform/print/PdfFileOutput.h"
#include "platform/print/PdfPages.h"

namespace duvo::print {

bool WritePdfPage(const std::string& path, const std::string& title, const gdi::Recorder& records,
                  std::optional<gdi::TargetId> target, const gdi::PrinterGeometry& geometry,
                  const gdi::PixelBlock* base, std::string* error) {
    PdfFileOutput file(path);
    if (file.Open(title) <= 0) {
        *error = "cannot write " + path;
        return false;
    }
    PdfPages pages([&file](const unsigned char* data, std::size_t size) { return file.Write(data, size); },
                   title);
    // AddPage needs a recorder even without a target; this empty one leaves only base, if given,
    // on the sheet.
    static const gdi::Recorder kNothing;
    if (target)
        pages.AddPage(records, *target, geometry, base);
    else
        pages.AddPage(kNothing, 0, geometry, base);
    // Finish comes first because it still writes through file. If it fails, Close is skipped and
    // Discard removes the temporary file.
    if (!pages.Finish() || !file.Close()) {
        file.Discard();
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace duvo::print
