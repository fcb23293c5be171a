/*
 * Opens font files for cairo and finds the glyphs of single bytes in them. Face and GlyphIndex
 * both go through Load, which keeps one entry per FontFace in m_faces, so the cairo face and the
 * glyph numbers come from the same FT_Face. An entry is filled at most once and holds either both
 * pointers or neither.
 */
#include "platform/print/CairoFonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include "platform/base/Cp1252.h"
#include "platform/gdi/FontEngine.h"

namespace duvo::print {

CairoFonts& CairoFonts::Instance() {
    // Never destroyed, as the raster's font engine: cairo may keep using the
    // faces until the process ends.
    static auto* fonts = new CairoFonts;
    return *fonts;
}

CairoFonts::CairoFonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(library, "truetype", "interpreter-version", &version);
        m_library = library;
    }
}

const CairoFonts::Loaded& CairoFonts::Load(const gdi::FontFace& face) {
    // The entry goes in before anything is tried, so a face that fails stays as two nulls and its
    // file is not opened again. The key is the address, not the contents; map nodes do not move,
    // so the returned reference outlasts later insertions.
    auto [it, fresh] = m_faces.try_emplace(&face);
    Loaded& loaded = it->second;
    if (!fresh || !m_library || !face.ftFace || face.path.empty()) return loaded;
    FT_Face ft = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(m_library), face.path.c_str(), face.index, &ft) != 0)
        return loaded;
    // GlyphIndex looks up Unicode values, so a face without such a charmap is given up.
    if (FT_Select_Charmap(ft, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(ft);
        return loaded;
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_DEFAULT);
    if (cairo_font_face_status(cairoFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace);
        FT_Done_Face(ft);
        return loaded;
    }
    unsigned synthesize = 0;
    if (face.emboldened) synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
    if (face.slanted) synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
    if (synthesize) cairo_ft_font_face_set_synthesize(cairoFace, synthesize);
    loaded.ftFace = ft;
    loaded.cairoFace = cairoFace;
    return loaded;
}

cairo_font_face_t* CairoFonts::Face(const gdi::FontFace& face) { return Load(face).cairoFace; }

unsigned long CairoFonts::GlyphIndex(const gdi::FontFace& face, unsigned char byte) {
    const Loaded& loaded = Load(face);
    if (!loaded.ftFace) return 0;
    return FT_Get_Char_Index(static_cast<FT_Face>(loaded.ftFace), cp1252::ToUnicode(byte));
}

}  // namespace duvo::print
