/*
 * Turns each drawing call into a Record and, on request, into a line of text. Add asks TargetOf
 * for the number of the surface or context being drawn on, appending a new entry when Find knows
 * none, and stores the call with the context's origin and clip. Line visits the call with
 * Formatter, which builds the text from the small helpers for points, pens, brushes, fonts and
 * flags; lines and dump run it over the records in call order. A target number is an index into
 * the target list, so it holds until clear empties that list.
 */
#include "platform/gdi/Recorder.h"

#include <cstdio>
#include <cstring>
#include <variant>

#include "platform/base/Cp1252.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/Surface.h"

namespace duvo::gdi {

namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }
std::string Point(std::int64_t x, std::int64_t y) { return Num(x) + "," + Num(y); }
std::string Point(const DevicePoint& p) { return Point(p.x, p.y); }
std::string Rect(const Box& r) { return Point(r.left, r.top) + "," + Point(r.right, r.bottom); }

std::string Brush(const BrushRecord& b) { return b.null ? "null" : Recorder::Color(b.color); }

// Relies on the four broken-line styles having consecutive values, PS_DASH (1) to PS_DASHDOTDOT
// (4); solid, null and inside-frame pens fall outside the range.
bool Styled(const PenRecord& p) { return p.style >= PS_DASH && p.style <= PS_DASHDOTDOT; }

std::string Pen(const PenRecord& p) {
    // Indexed by the PS_ value itself, so the order must follow the constants. The "null" entry is
    // never read, because PS_NULL returns first, but it keeps "insideframe" at index 6.
    static const char* const names[] = {"solid",      "dash", "dot",        "dashdot",
                                        "dashdotdot", "null", "insideframe"};
    if (p.style == PS_NULL) return "null";
    // A style outside the table is written as "solid" rather than indexing past its ends.
    const char* name = p.style >= 0 && p.style <= PS_INSIDEFRAME ? names[p.style] : "solid";
    return std::string(name) + "," + Num(p.width) + "," + Recorder::Color(p.color);
}

std::string Background(const BackgroundRecord& bk) {
    return "bk=" + Recorder::Color(bk.color) +
           " bkmode=" + (bk.mode == TRANSPARENT ? "transparent" : "opaque");
}

// Three bytes are the longest form needed, since no Windows-1252 character lies above U+FFFF. The
// euro sign, byte 0x80, is U+20AC and comes out as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Works on unsigned bytes, so that values from 0x80 up compare and convert as 128 to 255 and not
// as negative numbers. Escaping keeps a text with line breaks on one line of the dump: "a\nb" with
// a real newline becomes a\x0Ab.
std::string Quoted(std::string_view bytes) {
    std::string out = "\"";
    for (unsigned char b : bytes) {
        if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
        } else if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
        } else {
            AppendUtf8(out, duvo::cp1252::ToUnicode(b));
        }
    }
    return out + "\"";
}

std::string Font(const LOGFONT& lf) {
    // The length is bounded by LF_FACESIZE, so a name that fills the whole array without a
    // terminator is not read past its end.
    std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    std::string out =
        "font=" + Quoted(face) + "," + Num(lf.lfHeight) + "," + Num(lf.lfWeight) + "," + Num(lf.lfEscapement);
    if (lf.lfItalic) out += ",italic";
    if (lf.lfUnderline) out += ",underline";
    if (lf.lfStrikeOut) out += ",strikeout";
    return out;
}

std::string Flags(UINT format) {
    static const struct {
        UINT bit;
        const char* name;
    } names[] = {{DT_CENTER, "CENTER"}, {DT_RIGHT, "RIGHT"},         {DT_VCENTER, "VCENTER"},
                 {DT_BOTTOM, "BOTTOM"}, {DT_WORDBREAK, "WORDBREAK"}, {DT_SINGLELINE, "SINGLELINE"},
                 {DT_NOCLIP, "NOCLIP"}, {DT_NOPREFIX, "NOPREFIX"}};
    std::string out;
    // Each named bit is cleared from rest once written, so what remains after the loop is exactly
    // the bits without a name. 0x25 gives CENTER|VCENTER|SINGLELINE, and 0x65 gives the same
    // followed by |0x40.
    UINT rest = format & ~DT_CALCRECT;
    for (const auto& n : names) {
        if (!(rest & n.bit)) continue;
        if (!out.empty()) out += '|';
        out += n.name;
        rest &= ~n.bit;
    }
    if (rest) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%X", rest);
        if (!out.empty()) out += '|';
        out += buf;
    }
    return out.empty() ? "0" : out;
}

std::string Rop(DWORD rop) {
    static const struct {
        DWORD rop;
        const char* name;
    } names[] = {{SRCCOPY, "SRCCOPY"},     {SRCPAINT, "SRCPAINT"},   {SRCAND, "SRCAND"},
                 {SRCINVERT, "SRCINVERT"}, {DSTINVERT, "DSTINVERT"}, {PATCOPY, "PATCOPY"},
                 {PATINVERT, "PATINVERT"}, {BLACKNESS, "BLACKNESS"}, {WHITENESS, "WHITENESS"}};
    // The whole code must match; another operation is written as eight hex digits, so that it can
    // still be told apart in the dump.
    for (const auto& n : names)
        if (n.rop == rop) return n.name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", rop);
    return buf;
}

}  // namespace

std::string Recorder::Color(COLORREF c) {
    // Seven characters and the terminator fill the buffer exactly; a longer format needs a larger
    // one.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

namespace {

// Brings its own leading space, so that a line without the optional field has no trailing blank.
std::string StyledBackground(const PenRecord& pen, const BackgroundRecord& bk) {
    return Styled(pen) ? " " + Background(bk) : std::string();
}

std::string TextTail(const TextState& t) {
    return Font(t.font) + " color=" + Recorder::Color(t.color) + " " + Background(t.bk);
}

// One overload for each alternative of Call. std::visit needs them all, so a new kind of call does
// not compile until it has its line here.
struct Formatter {
    std::string operator()(const FillSolidRectCall& c) const {
        return "FillSolidRect " + Rect(c.rect) + " color=" + Recorder::Color(c.color);
    }
    std::string operator()(const FillRectCall& c) const {
        return "FillRect " + Rect(c.rect) + " brush=" + Brush(c.brush);
    }
    std::string operator()(const Draw3dRectCall& c) const {
        return "Draw3dRect " + Rect(c.rect) + " topleft=" + Recorder::Color(c.topLeft) +
               " bottomright=" + Recorder::Color(c.bottomRight);
    }
    std::string operator()(const RectangleCall& c) const {
        return "Rectangle " + Rect(c.rect) + " pen=" + Pen(c.pen) + " brush=" + Brush(c.brush) +
               StyledBackground(c.pen, c.bk);
    }
    std::string operator()(const LineToCall& c) const {
        return "LineTo " + Point(c.from) + " " + Point(c.to) + " pen=" + Pen(c.pen) +
               StyledBackground(c.pen, c.bk);
    }
    std::string operator()(const SetPixelCall& c) const {
        return "SetPixel " + Point(c.at) + " color=" + Recorder::Color(c.color);
    }
    std::string operator()(const TextOutCall& c) const {
        return "TextOut " + Point(c.at) + " " + Quoted(c.text.bytes) + " " + TextTail(c.text);
    }
    std::string operator()(const DrawTextCall& c) const {
        return "DrawText " + Rect(c.rect) + " " + Quoted(c.text.bytes) + " flags=" + Flags(c.format) + " " +
               TextTail(c.text);
    }
    std::string operator()(const BitBltCall& c) const {
        // The brush, the source target and the kept pixels are in the record but not in the line,
        // so two BitBlts that differ only in those read the same in the dump.
        return "BitBlt " + Rect(c.rect) + " src=" + Point(c.src) + " rop=" + Rop(c.rop);
    }
    std::string operator()(const PatBltCall& c) const {
        return "PatBlt " + Rect(c.rect) + " rop=" + Rop(c.rop) + " brush=" + Brush(c.brush);
    }
};

}  // namespace

std::string Recorder::Line(const Record& record) { return std::visit(Formatter{}, record.call); }

void Recorder::Add(const DeviceContext& dc, Call call) {
    const TargetId target = TargetOf(dc);
    // Origin and clip are copied as they are now, because the context may change them before the
    // record is read.
    m_records.push_back(Record{std::move(call), target, {dc.origin().x, dc.origin().y}, dc.clip()});
}

// A context with pixels is matched by its surface, so contexts sharing one raster get one number,
// and a context that moves to another surface gets another. A context without pixels is matched by
// its serial.
std::optional<TargetId> Recorder::Find(const DeviceContext& dc) const {
    const Surface* surface = dc.surface();
    auto matches = [&](const Entry& e) {
        // The address alone does not identify a surface, since a later one may be allocated where
        // an earlier one lay. An entry whose surface is gone therefore never matches, though its
        // number stays valid for the old records.
        if (surface) return e.surface == surface && !e.alive.expired();
        return e.target.kind == RecordTarget::Kind::Device && e.context == dc.serial();
    };
    // Successive calls mostly draw on the same target, so the last one is tried before the search,
    // which runs from the newest entry back.
    if (m_last && matches(m_targets[*m_last])) return m_last;
    for (std::size_t i = m_targets.size(); i-- > 0;)
        if (matches(m_targets[i])) return static_cast<TargetId>(i);
    return std::nullopt;
}

TargetId Recorder::TargetOf(const DeviceContext& dc) {
    if (auto found = Find(dc)) {
        m_last = found;
        return *found;
    }
    Entry e;
    if (std::shared_ptr<const Surface> surface = dc.sharedSurface()) {
        e.target = {RecordTarget::Kind::Surface, surface->width(), surface->height()};
        e.surface = surface.get();
        // A weak reference: the recorder can tell whether the surface still lives without keeping
        // it alive.
        e.alive = surface;
    } else {
        e.target = {RecordTarget::Kind::Device, dc.size().cx, dc.size().cy};
        e.context = dc.serial();
    }
    m_targets.push_back(std::move(e));
    m_last = static_cast<TargetId>(m_targets.size() - 1);
    return *m_last;
}

// Unlike TargetOf, this never adds an entry. Device entries hold a null surface pointer and so
// cannot match.
std::optional<TargetId> Recorder::FindSurface(const Surface& surface) const {
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        if (m_targets[i].surface == &surface && !m_targets[i].alive.expired())
            return static_cast<TargetId>(i);
    return std::nullopt;
}

std::vector<std::string> Recorder::lines() const {
    std::vector<std::string> out;
    out.reserve(m_records.size());
    for (const Record& r : m_records) out.push_back(Line(r));
    return out;
}

std::string Recorder::dump() const {
    std::string out;
    for (const Record& r : m_records) {
        out += Line(r);
        out += '\n';
    }
    return out;
}

// m_last must be reset along with the list it indexes, or the next Find would read past the end.
// Numbering starts again at 0, so target numbers obtained earlier must not be used afterwards.
void Recorder::clear() {
    m_records.clear();
    m_targets.clear();
    m_last.reset();
}

}  // namespace duvo::gdi
