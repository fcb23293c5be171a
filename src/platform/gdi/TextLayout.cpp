/*
 * Turns a text into display lines in up to three steps: cut at line ends, take out the prefix
 * characters, then break at spaces by measured width. Prefixes go before measuring, so an "&" that
 * is not shown takes no width. Results go through one Lines writer, which overwrites the caller's
 * old elements and trims the surplus when it is destroyed.
 */
#include "platform/gdi/TextLayout.h"

#include "platform/gdi/GdiConstants.h"

namespace duvo::gdi {

namespace {

// Appends lines to a vector, reusing the elements (and their storage) that
// an earlier layout left in it.
class Lines {
public:
    explicit Lines(std::vector<TextLine>& lines) : m_lines(lines) {}
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;
    // Drops the elements no line was written into.
    ~Lines() { m_lines.resize(m_used); }

    // The reference holds only until the next call, as growing the vector can move its elements.
    TextLine& Next() {
        if (m_used == m_lines.size()) m_lines.emplace_back();
        TextLine& line = m_lines[m_used++];
        line.bytes.clear();
        line.underlined.clear();
        return line;
    }

private:
    std::vector<TextLine>& m_lines;
    size_t m_used = 0;
};

// Expects line to be empty, since the prefix path appends. "&Save && E&xit" gives the bytes "Save
// & Exit" with 0 and 8 underlined.
void StripPrefixes(std::string_view text, bool prefixes, TextLine& line) {
    if (!prefixes) {
        line.bytes.assign(text);
        return;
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
}

// Splits one line at spaces so that each piece fits maxWidth where it can.
void BreakWords(SizedFont& font, const TextLine& line, std::int64_t maxWidth, Lines& out) {
    const std::string& b = line.bytes;
    size_t start = 0;
    while (true) {
        std::int64_t width = 0;
        size_t lastSpace = std::string::npos;
        size_t i = start;
        for (; i < b.size(); ++i) {
            const std::int64_t next = width + font.AdvanceOf(static_cast<unsigned char>(b[i]));
            if (b[i] == ' ') lastSpace = i;
            // A space never causes the break, so spaces may hang past maxWidth. With advances of 1
            // and maxWidth 5, "ab cde f" overflows at "e" and gives "ab" and "cde f".
            if (next > maxWidth && b[i] != ' ' && lastSpace != std::string::npos) break;
            width = next;
        }
        size_t end = i < b.size() ? lastSpace : b.size();
        TextLine& piece = out.Next();
        piece.bytes.assign(b, start, end - start);
        for (int u : line.underlined)
            if (static_cast<size_t>(u) >= start && static_cast<size_t>(u) < end)
                piece.underlined.push_back(u - static_cast<int>(start));
        if (end >= b.size()) return;
        // Skips the space broken at, so start grows on each pass and the loop ends.
        start = end + 1;
    }
}

}  // namespace

void LayoutText(SizedFont& font, std::string_view text, UINT format, std::int64_t maxWidth,
                std::vector<TextLine>& lines) {
    const bool prefixes = !(format & DT_NOPREFIX);
    Lines out(lines);
    if (format & DT_SINGLELINE) {
        StripPrefixes(text, prefixes, out.Next());
    } else {
        TextLine whole;  // a line before it is broken at spaces
        size_t start = 0;
        while (true) {
            size_t end = text.find_first_of("\r\n", start);
            const std::string_view part =
                text.substr(start, end == std::string_view::npos ? text.npos : end - start);
            if (format & DT_WORDBREAK) {
                whole.bytes.clear();
                whole.underlined.clear();
                StripPrefixes(part, prefixes, whole);
                BreakWords(font, whole, maxWidth, out);
            } else {
                StripPrefixes(part, prefixes, out.Next());
            }
            // A text ending in a line end gets a last empty line: "a\n" gives "a" and "".
            if (end == std::string_view::npos) break;
            start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
    }
}

}  // namespace duvo::gdi
