// The cairo font faces of the faces the raster draws text with. Each face
// file is loaded a second time, by a FreeType library of its own: cairo sets
// sizes and transforms on the faces it draws with, and the raster's faces
// must never see them. Faces live as long as the process, as the raster's
// do.
//
// Used from the user-interface thread only.
#pragma once

#include <cairo.h>

#include <map>

namespace duvo::gdi {
struct FontFace;
}

namespace duvo::print {

class CairoFonts {
public:
    static CairoFonts& Instance();

    // The cairo face for face (emboldened and slanted as the raster does),
    // or null when its file cannot be loaded (or the face is the blank one).
    cairo_font_face_t* Face(const gdi::FontFace& face);
    // The glyph of a Windows-1252 byte in that face; 0 (the missing glyph)
    // when there is none or the face cannot be loaded.
    unsigned long GlyphIndex(const gdi::FontFace& face, unsigned char byte);

private:
    struct Loaded {
        void* ftFace = nullptr;  // FT_Face, the cairo face's own
        cairo_font_face_t* cairoFace = nullptr;
    };
    CairoFonts();
    const Loaded& Load(const gdi::FontFace& face);

    void* m_library = nullptr;  // FT_Library
    std::map<const gdi::FontFace*, Loaded> m_faces;
};

}  // namespace duvo::print
