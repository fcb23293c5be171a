/*
 * Realises a face at one pixel size through FreeType and answers for its metrics, advances and
 * glyph pixels. The constructor computes the metrics and makes an FT_Size of its own on the face.
 * After that, AdvanceOf and GlyphOf fill their caches byte by byte, through LoadAdvance and
 * Rasterize, which both get the hinted outline from LoadOutline. The face and its single glyph
 * slot are shared, so each load activates this size first, and a loaded glyph must be used before
 * the next load.
 */
#include "platform/gdi/SizedFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include "platform/base/Cp1252.h"
#include "platform/base/IntegerArithmetic.h"
#include "platform/gdi/FontEngine.h"

namespace duvo::gdi {

namespace {

// Rounds to the nearest pixel for non-negative units: 300 units at 16 pixels on an em of 2048 give
// (4800 + 1024) / 2048 = 2. The 64-bit units keep the product from overflowing.
int Scale(std::int64_t units, int ppem, int unitsPerEm) {
    return static_cast<int>((units * ppem + unitsPerEm / 2) / unitsPerEm);
}
// Rounds up, so that a cell measured with it is not smaller than the scaled outline: 1854 units at
// 14 pixels on an em of 2048 are 12.67, hence 13.
int ScaleUp(std::int64_t units, int ppem, int unitsPerEm) {
    return static_cast<int>(CeilDiv<std::int64_t>(units * ppem, unitsPerEm));
}

}  // namespace

// The face is read unconditionally and must not be null; a blank font is a face whose ftFace is
// null, and its metrics are then estimated from ppem.
SizedFont::SizedFont(FontFace* face, int ppemIn, int xppemIn) : ppem(ppemIn), xppem(xppemIn), m_face(face) {
    // Must come before AdvanceOf('x') at the end of the constructor, which would otherwise take an
    // unset value for a cached advance.
    m_advances.fill(-1);
    // Two ems of the wider of the two sizes: no glyph of the code page, slanted
    // or emboldened, reaches that far from its pen.
    reach = 2 * std::max(ppem, xppem) + 2;
    const int upem = face->unitsPerEm;
    ascent = ScaleUp(face->ascender, ppem, upem);
    descent = ScaleUp(face->descender, ppem, upem);
    height = ascent + descent;
    internalLeading = std::max(0, height - ppem);
    family = face->family;
    auto* ft = static_cast<FT_Face>(face->ftFace);
    if (!ft) {
        aveCharWidth = std::max(1, ppem / 2);
        maxCharWidth = ppem;
        underlinePosition = std::max(1, descent / 2);
        strikeoutPosition = ascent / 3;
        return;
    }
    FT_Size size = nullptr;
    if (FT_New_Size(ft, &size) == 0) {
        m_size = size;
        // FT_Set_Pixel_Sizes changes the face's active size, so the new one is activated first;
        // otherwise another font's size would be altered.
        FT_Activate_Size(size);
        FT_Set_Pixel_Sizes(ft, static_cast<FT_UInt>(xppem), static_cast<FT_UInt>(ppem));
    }
    const std::int64_t lineGap = std::max<std::int64_t>(0, ft->height - (ft->ascender - ft->descender));
    externalLeading = Scale(lineGap, ppem, upem);
    maxCharWidth = ScaleUp(ft->max_advance_width, xppem, upem);
    // FreeType gives the underline position as negative below the baseline, hence the sign change.
    // At least one row keeps the line off the baseline at small sizes.
    underlinePosition = std::max(1, Scale(-ft->underline_position, ppem, upem));
    underlineThickness = std::max(1, Scale(ft->underline_thickness, ppem, upem));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    // Version 0xFFFF is FreeType's mark for a missing OS/2 table. Without a usable position the
    // line goes a third of the ascent up, 4 rows for an ascent of 13.
    strikeoutPosition = os2 && os2->version != 0xFFFF && os2->yStrikeoutPosition > 0
                            ? Scale(os2->yStrikeoutPosition, ppem, upem)
                            : ascent / 3;
    aveCharWidth = face->avgWidth > 0 ? std::max(1, Scale(face->avgWidth, xppem, upem)) : AdvanceOf('x');
}

SizedFont::~SizedFont() {
    if (m_size) FT_Done_Size(static_cast<FT_Size>(m_size));
}

const Glyph& SizedFont::GlyphOf(unsigned char byte) {
    if (!m_rasterized[byte]) Rasterize(byte);
    return m_glyphs[byte];
}

std::int64_t SizedFont::Advance(std::string_view bytes) {
    std::int64_t total = 0;
    for (unsigned char b : bytes) total += AdvanceOf(b);
    return total;
}

void* SizedFont::LoadOutline(unsigned char byte) {
    auto* ft = static_cast<FT_Face>(m_face->ftFace);
    if (!ft || !m_size) return nullptr;
    FT_Activate_Size(static_cast<FT_Size>(m_size));
    // A character the font lacks gives index 0, so the font's missing-glyph shape is loaded and
    // not an error.
    const FT_UInt index = FT_Get_Char_Index(ft, duvo::cp1252::ToUnicode(byte));
    if (FT_Load_Glyph(ft, index, FT_LOAD_TARGET_MONO) != 0) return nullptr;
    FT_GlyphSlot slot = ft->glyph;
    if (m_face->slanted) FT_GlyphSlot_Oblique(slot);
    if (m_face->emboldened) FT_GlyphSlot_Embolden(slot);
    return slot;
}

int SizedFont::LoadAdvance(unsigned char byte) {
    int advance = 0;
    if (!m_face->ftFace || !m_size) {
        advance = std::max(1, ppem / 2);
    } else if (auto* slot = static_cast<FT_GlyphSlot>(LoadOutline(byte))) {
        // The advance is in 1/64 pixel and is rounded to whole pixels: 500 gives 532 >> 6 = 8. A
        // glyph that cannot be loaded is cached with advance 0 and not tried again.
        advance = static_cast<int>((slot->advance.x + 32) >> 6);
    }
    m_advances[byte] = advance;
    return advance;
}

void SizedFont::Rasterize(unsigned char byte) {
    // Set before anything can fail, so a glyph that cannot be rendered stays empty and is not
    // retried at each draw.
    m_rasterized[byte] = true;
    Glyph& g = m_glyphs[byte];
    auto* slot = static_cast<FT_GlyphSlot>(LoadOutline(byte));
    if (!slot) return;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO) return;
    bool first = true;
    for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* bits = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        int runStart = -1;
        // Goes one column past the last, where on is false without reading a bit, so that a run
        // touching the right edge is closed too. With width 4 and bits 0111, the run starts at
        // column 1 and ends at column 4 with length 3.
        for (unsigned col = 0; col <= bm.width; ++col) {
            const bool on = col < bm.width && ((bits[col / 8] >> (7 - col % 8)) & 1);
            if (on && runStart < 0) runStart = static_cast<int>(col);
            if (!on && runStart >= 0) {
                // bitmap_top counts rows up from the baseline: with a top of 10, row 0 lies at dy
                // -10 and row 10 at dy 0.
                GlyphRun run{static_cast<int>(row) - slot->bitmap_top, slot->bitmap_left + runStart,
                             static_cast<int>(col) - runStart};
                g.runs.push_back(run);
                // The first run sets the extent outright; merging it with the initial zeros would
                // stretch the box to the pen position. A glyph without pixels keeps the empty
                // extent.
                if (first) {
                    g.minDx = run.dx, g.maxDx = run.dx + run.length, g.minDy = run.dy, g.maxDy = run.dy + 1;
                    first = false;
                } else {
                    g.minDx = std::min(g.minDx, run.dx), g.maxDx = std::max(g.maxDx, run.dx + run.length);
                    g.minDy = std::min(g.minDy, run.dy), g.maxDy = std::max(g.maxDy, run.dy + 1);
                }
                runStart = -1;
            }
        }
    }
}

}  // namespace duvo::gdi
