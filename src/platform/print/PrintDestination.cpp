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
        // The default sheet by its name, then its size and margins by that
        // name: cupsGetDestMediaDefault, asked on one connection, gives
        // every queue the default of the first one asked.
        cups_size_t size{};
        ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media");
        const char* name = media ? ippGetString(media, 0, nullptr) : nullptr;
        if (name && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, name, 0, &size) && size.width > 0 &&
            size.length > 0) {
            d.media = {size.media, size.width, size.length, size.left, size.top, size.right, size.bottom};
        }
        if (const int dpi = DefaultDpi(dest, info)) d.dpi = dpi;
        cupsFreeDestInfo(info);
    }
    return d;
}

std::string MediaName(const Media& m) {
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
    return d.name + " (" + MediaName(d.media) + ", " + std::to_string(d.dpi) + " dpi)";
}

std::string PaperText(const Media& media) {
    // A sheet of a known size by that size ("A5 (148 x 210 mm)", whatever
    // the queue's driver rounds it to), hundredths of a millimetre as
    // millimetres with a tenth where the size has one ("215.9").
    const pwg_media_t* pwg = pwgMediaForPWG(media.name.c_str());
    const int width = pwg ? pwg->width : media.width;
    const int length = pwg ? pwg->length : media.length;
    const auto millimetres = [](int hundredths) {
        const int tenths = (hundredths + 5) / 10;
        std::string text = std::to_string(tenths / 10);
        if (tenths % 10) text += "." + std::to_string(tenths % 10);
        return text;
    };
    return MediaName(media) + " (" + millimetres(width) + " x " + millimetres(length) + " mm)";
}

int ParseDpi(std::string_view digits) {
    if (digits.empty() || digits.size() > 5) return 0;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= kMaxDpi ? value : 0;
}

}  // namespace duvo::print
