#include "platform/gdi/TextLayout.h"

#include "platform/gdi/GdiConstants.h"

namespace duvo::gdi {

namespace {

TextLine StripPrefixes(std::string_view text, bool prefixes) {
    TextLine line;
    if (!prefixes) {
        line.bytes.assign(text);
        return line;
    }
    line.bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            line.bytes += text[i];
            continue;
        }
        if (i + 1 >= text.size()) break;
        ++i;
        if (text[i] != '&') line.underlined.push_back(static_cast<int>(line.bytes.size()));
        line.bytes += text[i];
    }
    return line;
}

// Splits one line at spaces so that each piece fits maxWidth where it can.
void BreakWords(SizedFont& font, TextLine line, std::int64_t maxWidth, std::vector<TextLine>& out) {
    const std::string& b = line.bytes;
    size_t start = 0;
    while (true) {
        std::int64_t width = 0;
        size_t lastSpace = std::string::npos;
        size_t i = start;
        for (; i < b.size(); ++i) {
            const std::int64_t next = width + font.AdvanceOf(static_cast<unsigned char>(b[i]));
            if (b[i] == ' ') lastSpace = i;
            if (next > maxWidth && b[i] != ' ' && lastSpace != std::string::npos) break;
            width = next;
        }
        size_t end = i < b.size() ? lastSpace : b.size();
        TextLine piece;
        piece.bytes = b.substr(start, end - start);
        for (int u : line.underlined)
            if (static_cast<size_t>(u) >= start && static_cast<size_t>(u) < end)
                piece.underlined.push_back(u - static_cast<int>(start));
        out.push_back(std::move(piece));
        if (end >= b.size()) return;
        start = end + 1;
    }
}

}  // namespace

std::vector<TextLine> LayoutText(SizedFont& font, std::string_view text, UINT format, std::int64_t maxWidth) {
    const bool prefixes = !(format & DT_NOPREFIX);
    std::vector<TextLine> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(StripPrefixes(text, prefixes));
    } else {
        size_t start = 0;
        while (true) {
            size_t end = text.find_first_of("\r\n", start);
            TextLine line = StripPrefixes(
                text.substr(start, end == std::string_view::npos ? text.npos : end - start), prefixes);
            if (format & DT_WORDBREAK)
                BreakWords(font, std::move(line), maxWidth, lines);
            else
                lines.push_back(std::move(line));
            if (end == std::string_view::npos) break;
            start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
    }
    return lines;
}

}  // namespace duvo::gdi
