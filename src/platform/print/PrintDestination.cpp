#include "platform/print/PrintDestination.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace duvo::print {

namespace {

// Hundredths of a millimetre to device units at dpi, to the nearest.
int ToDevice(int hundredths, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(hundredths) * dpi / 2540.0));
}

// The resolution a queue prints at by default, or 0 when it does not say.
int DefaultDpi(cups_dest_t* dest, cups_dinfo_t* info) {
    ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return 0;
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int x = ippGetResolution(attr, 0, &y, &units);
    const int dpi = units == IPP_RES_PER_CM ? static_cast<int>(std::lround(x * 2.54)) : x;
    return dpi > 0 ? dpi : 0;
}

PrintDestination FromDest(cups_dest_t* dest) {
    PrintDestination d;
    d.kind = PrintDestination::Kind::Queue;
    d.name = dest->name;
    d.isDefault = dest->is_default != 0;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        cups_size_t size{};
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) && size.width > 0 &&
            size.length > 0) {
            d.media = {size.media, size.width, size.length, size.left, size.top, size.right, size.bottom};
        }
        if (const int dpi = DefaultDpi(dest, info)) d.dpi = dpi;
        cupsFreeDestInfo(info);
    }
    return d;
}

std::string MediaText(const Media& m) {
    // People know a size by its short name ("A4"); the PWG's own name
    // ("iso_a4_210x297mm") stands when there is none.
    if (pwg_media_t* pwg = pwgMediaForPWG(m.name.c_str()); pwg && pwg->ppd) return pwg->ppd;
    return m.name;
}

}  // namespace

std::vector<PrintDestination> QueueDestinations() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<PrintDestination> out;
    for (int i = 0; i < count; ++i) {
        // Instances (Queue/instance) are a client's option sets for a queue:
        // the queue itself stands for them.
        if (dests[i].instance) continue;
        out.push_back(FromDest(&dests[i]));
    }
    cupsFreeDests(count, dests);
    std::stable_partition(out.begin(), out.end(), [](const PrintDestination& d) { return d.isDefault; });
    return out;
}

PrintDestination PdfFileDestination(std::string path, int dpi) {
    PrintDestination d;
    d.kind = PrintDestination::Kind::PdfFile;
    d.name = kPdfFileName;
    d.dpi = dpi > 0 ? dpi : kDefaultDpi;
    d.path = std::move(path);
    return d;
}

gdi::PrinterGeometry GeometryOf(const PrintDestination& d) {
    const int dpi = d.dpi > 0 ? d.dpi : kDefaultDpi;
    const Media& m = d.media;
    gdi::PrinterGeometry g;
    g.dpi = dpi;
    g.physical = CSize(ToDevice(m.width, dpi), ToDevice(m.length, dpi));
    g.offset = CPoint(ToDevice(m.left, dpi), ToDevice(m.top, dpi));
    g.printable = CSize(std::max(0, ToDevice(m.width - m.right, dpi) - g.offset.x),
                        std::max(0, ToDevice(m.length - m.bottom, dpi) - g.offset.y));
    return g;
}

std::string Describe(const PrintDestination& d) {
    return d.name + " (" + MediaText(d.media) + ", " + std::to_string(d.dpi) + " dpi)";
}

}  // namespace duvo::print
