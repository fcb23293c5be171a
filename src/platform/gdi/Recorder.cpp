#include "platform/gdi/Recorder.h"

#include <cstdio>
#include <cstring>

#include "platform/base/Cp1252.h"
#include "platform/gdi/GdiConstants.h"

namespace duvo::gdi {

namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }
std::string Point(std::int64_t x, std::int64_t y) { return Num(x) + "," + Num(y); }
std::string Rect(const Box& r) { return Point(r.left, r.top) + "," + Point(r.right, r.bottom); }

std::string Brush(const BrushRecord& b) { return b.null ? "null" : Recorder::Color(b.color); }

bool Styled(const PenRecord& p) { return p.style >= PS_DASH && p.style <= PS_DASHDOTDOT; }

std::string Pen(const PenRecord& p) {
    static const char* const names[] = {"solid",      "dash", "dot",        "dashdot",
                                        "dashdotdot", "null", "insideframe"};
    if (p.style == PS_NULL) return "null";
    const char* name = p.style >= 0 && p.style <= PS_INSIDEFRAME ? names[p.style] : "solid";
    return std::string(name) + "," + Num(p.width) + "," + Recorder::Color(p.color);
}

std::string Background(const BackgroundRecord& bk) {
    return "bk=" + Recorder::Color(bk.color) +
           " bkmode=" + (bk.mode == TRANSPARENT ? "transparent" : "opaque");
}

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
    for (const auto& n : names)
        if (n.rop == rop) return n.name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", rop);
    return buf;
}

}  // namespace

std::string Recorder::Color(COLORREF c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

void Recorder::FillSolidRect(const Box& r, COLORREF color) {
    m_lines.push_back("FillSolidRect " + Rect(r) + " color=" + Color(color));
}

void Recorder::FillRect(const Box& r, const BrushRecord& brush) {
    m_lines.push_back("FillRect " + Rect(r) + " brush=" + Brush(brush));
}

void Recorder::Draw3dRect(const Box& r, COLORREF topLeft, COLORREF bottomRight) {
    m_lines.push_back("Draw3dRect " + Rect(r) + " topleft=" + Color(topLeft) +
                      " bottomright=" + Color(bottomRight));
}

void Recorder::Rectangle(const Box& r, const PenRecord& pen, const BrushRecord& brush,
                         const BackgroundRecord& bk) {
    std::string line = "Rectangle " + Rect(r) + " pen=" + Pen(pen) + " brush=" + Brush(brush);
    if (Styled(pen)) {
        line += ' ';
        line += Background(bk);
    }
    m_lines.push_back(std::move(line));
}

void Recorder::LineTo(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                      const PenRecord& pen, const BackgroundRecord& bk) {
    std::string line = "LineTo " + Point(x0, y0) + " " + Point(x1, y1) + " pen=" + Pen(pen);
    if (Styled(pen)) {
        line += ' ';
        line += Background(bk);
    }
    m_lines.push_back(std::move(line));
}

void Recorder::SetPixel(std::int64_t x, std::int64_t y, COLORREF color) {
    m_lines.push_back("SetPixel " + Point(x, y) + " color=" + Color(color));
}

void Recorder::TextOut(std::int64_t x, std::int64_t y, std::string_view text, const LOGFONT& font,
                       COLORREF color, const BackgroundRecord& bk) {
    m_lines.push_back("TextOut " + Point(x, y) + " " + Quoted(text) + " " + Font(font) +
                      " color=" + Color(color) + " " + Background(bk));
}

void Recorder::DrawText(const Box& r, std::string_view text, UINT format, const LOGFONT& font, COLORREF color,
                        const BackgroundRecord& bk) {
    m_lines.push_back("DrawText " + Rect(r) + " " + Quoted(text) + " flags=" + Flags(format) + " " +
                      Font(font) + " color=" + Color(color) + " " + Background(bk));
}

void Recorder::BitBlt(const Box& r, std::int64_t srcX, std::int64_t srcY, DWORD rop) {
    m_lines.push_back("BitBlt " + Rect(r) + " src=" + Point(srcX, srcY) + " rop=" + Rop(rop));
}

void Recorder::PatBlt(const Box& r, DWORD rop, const BrushRecord& brush) {
    m_lines.push_back("PatBlt " + Rect(r) + " rop=" + Rop(rop) + " brush=" + Brush(brush));
}

std::string Recorder::dump() const {
    std::string out;
    for (const std::string& line : m_lines) {
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace duvo::gdi
