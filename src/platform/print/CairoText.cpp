/*
 * Draws recorded text runs on a cairo context as glyphs that carry their characters, with
 * background, underlines and strikeout as filled boxes. DrawTextRuns takes the quarter turns from
 * the font once and hands each run to DrawRun, which moves the origin to the run's reference point
 * and rotates, so that later coordinates are u along the text and v down from the top of the line.
 * Background comes first, then glyphs, then lines, each painting over what came before.
 */
#include "platform/print/CairoText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Cp1252.h"
#include "platform/base/Utf8.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/SizedFont.h"
#include "platform/gdi/TextRenderer.h"
#include "platform/print/CairoFonts.h"

namespace duvo::print {

namespace {

using i64 = std::int64_t;

// The span of visible along the text (u, from the reference point) for a
// run at (x, y) turned by turns quarter turns (TextRenderer.h).
void AlongText(const gdi::Box& visible, i64 x, i64 y, int turns, i64& from, i64& to) {
    // With one turn u grows as y falls: for y 80 and a visible box from top 0 to bottom 100, u
    // runs from -20 to 80.
    switch (turns) {
        case 1:
            from = y - visible.bottom, to = y - visible.top;
            break;
        case 2:
            from = x - visible.right, to = x - visible.left;
            break;
        case 3:
            from = visible.top - y, to = visible.bottom - y;
            break;
        default:
            from = visible.left - x, to = visible.right - x;
    }
}

// What a text extractor reads for a byte: its character, '?' for the
// control codes.
void AppendCharacter(std::string& utf8, unsigned char byte) {
    const char32_t c = cp1252::ToUnicode(byte);
    utf8::Append(utf8, c < 0x20 || (c >= 0x7F && c < 0xA0) ? U'?' : c);
}

void DrawRun(cairo_t* cr, gdi::SizedFont& font, const gdi::TextRun& run, int turns,
             const gdi::TextState& text, const gdi::Box& visible) {
    i64 from = 0, to = 0;
    AlongText(visible, run.at.x, run.at.y, turns, from, to);
    // How far a glyph may reach left of its pen, as the raster allows.
    const i64 slack = 2 * i64{font.ppem} + 2;
    // Widened at both ends: with a ppem of 12 the slack is 26, so -20 to 80 becomes -46 to 106.
    from -= slack, to += slack;
    if (to <= 0 || from >= run.width) return;

    cairo_save(cr);
    cairo_translate(cr, static_cast<double>(run.at.x), static_cast<double>(run.at.y));
    // Cairo's y points down, so a positive angle would turn clockwise; the minus makes one turn
    // run up the page, as AlongText assumes.
    cairo_rotate(cr, -turns * M_PI / 2);
    if (text.bk.mode == OPAQUE) {
        SetColor(cr, text.bk.color);
        FillBox(cr, {std::max<i64>(0, from), 0, std::min(run.width, to), font.height});
    }

    // The glyphs in view, at the pens the raster's advances give, and the
    // pen before each byte for the underlines.
    const gdi::FontFace& face = font.face();
    CairoFonts& fonts = CairoFonts::Instance();
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::string utf8;
    std::vector<i64> pens;
    pens.reserve(run.bytes.size() + 1);
    i64 pen = 0;
    for (unsigned char byte : run.bytes) {
        pens.push_back(pen);
        // Pens outside the range add no glyph, but their advances still count, so the positions
        // after them hold.
        if (pen >= from && pen < to) {
            const size_t before = utf8.size();
            AppendCharacter(utf8, byte);
            glyphs.push_back(
                {fonts.GlyphIndex(face, byte), static_cast<double>(pen), static_cast<double>(font.ascent)});
            // One glyph per byte, but as many UTF-8 bytes as its character takes: the euro sign,
            // 0x80, takes three. Cairo rejects clusters that do not add up to the whole text and
            // all glyphs.
            clusters.push_back({static_cast<int>(utf8.size() - before), 1});
        }
        pen += font.AdvanceOf(byte);
    }
    // One pen more than bytes, so that the last byte too has a right edge for its underline.
    pens.push_back(pen);

    SetColor(cr, text.color);
    cairo_font_face_t* cairoFace = fonts.Face(face);
    // Without a face the glyphs are left out, but the lines below are still drawn.
    if (cairoFace && !glyphs.empty()) {
        cairo_set_font_face(cr, cairoFace);
        cairo_matrix_t size;
        cairo_matrix_init_scale(&size, font.xppem, font.ppem);
        cairo_set_font_matrix(cr, &size);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
        cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                               static_cast<int>(glyphs.size()), clusters.data(),
                               static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
    }

    const i64 below = i64{font.ascent} + font.underlinePosition;
    for (int i : run.underlined) {
        if (i < 0 || static_cast<size_t>(i) >= run.bytes.size()) continue;
        FillBox(cr, {pens[static_cast<size_t>(i)], below, pens[static_cast<size_t>(i) + 1], below + 1});
    }
    // Only left and right are used; the box itself has no height.
    const gdi::Box line{std::max<i64>(0, from), 0, std::min(run.width, to), 0};
    if (text.font.lfUnderline) FillBox(cr, {line.left, below, line.right, below + font.underlineThickness});
    if (text.font.lfStrikeOut) {
        const i64 v = i64{font.ascent} - font.strikeoutPosition;
        FillBox(cr, {line.left, v, line.right, v + font.underlineThickness});
    }
    cairo_restore(cr);
}

}  // namespace

void SetColor(cairo_t* cr, COLORREF color) {
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

void FillBox(cairo_t* cr, const gdi::Box& box) {
    if (box.empty()) return;
    cairo_rectangle(cr, static_cast<double>(box.left), static_cast<double>(box.top),
                    static_cast<double>(box.width()), static_cast<double>(box.height()));
    cairo_fill(cr);
}

void DrawTextRuns(cairo_t* cr, const gdi::TextState& text, const gdi::Box& visible) {
    if (visible.empty() || !text.sized) return;
    const int turns = gdi::QuarterTurns(text.font.lfEscapement);
    for (const gdi::TextRun& run : text.runs) DrawRun(cr, *text.sized, run, turns, text, visible);
}

}  // namespace duvo::print
