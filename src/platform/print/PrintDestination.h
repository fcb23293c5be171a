// Where a print can go: a CUPS queue, or a PDF file. Each says what its page
// is (the sheet and its margins) and at what resolution it prints; the
// printer context made for it (PrinterContext.h) answers GetDeviceCaps from
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/PrinterDocument.h"

namespace duvo::print {

// A sheet: its size and the margins a printer cannot print on, in
// hundredths of a millimetre.
struct Media {
    std::string name = "iso_a4_210x297mm";
    int width = 21000;
    int length = 29700;
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct PrintDestination {
    enum class Kind { Queue, PdfFile };
    Kind kind = Kind::PdfFile;
    // The queue's name, or kPdfFileName; UTF-8.
    std::string name;
    Media media;
    int dpi = 600;
    bool isDefault = false;  // the queue the client configuration names first
    // A PDF file's path; empty until it is given.
    std::string path;
};

// What a destination is when it says nothing of its page: A4 at 600 dpi.
constexpr int kDefaultDpi = 600;
// The finest resolution a PDF file can be asked for.
constexpr int kMaxDpi = 10000;
inline constexpr const char* kPdfFileName = "PDF file";

// Every queue the CUPS scheduler knows (cupsGetDests), the default first,
// each with its default media and resolution where the scheduler tells them;
// none when no scheduler answers.
std::vector<PrintDestination> QueueDestinations();
PrintDestination PdfFileDestination(std::string path, int dpi = kDefaultDpi);

// The page of a destination in its device units.
gdi::PrinterGeometry GeometryOf(const PrintDestination& destination);

// A text for people: "Brouillon (A5, 300 dpi)", "PDF file (A4, 600 dpi)".
std::string Describe(const PrintDestination& destination);
// The sheet for people: "A4 (210 x 297 mm)", "Letter (215.9 x 279.4 mm)".
std::string PaperText(const Media& media);

// Decimal digits as a resolution from 1 to kMaxDpi; 0 for anything else.
int ParseDpi(std::string_view digits);

}  // namespace duvo::print
