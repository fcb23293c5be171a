// Finds faces by name and gives sized fonts.
//
// Names go through fontconfig with the requested weight and slant: "Arial"
// gives Liberation Sans, "Verdana", "MS Sans Serif" and "System" give DejaVu
// Sans on a machine with fonts-liberation2 and fonts-dejavu-core. A weight of
// 600 or more asks for a bold face, and a face that is not bold is emboldened;
// italic likewise (slanted when the family has no italic). When the face
// fontconfig gives cannot be loaded, any installed sans face is used instead
// (said once on standard error); when no face at all can be loaded, text is
// measured with plausible metrics and drawn as blank cells.
//
// Heights follow the classic font mapper: a positive height is the cell
// (ascent + descent) and gives the largest whole pixel size whose cell is not
// higher (Liberation Sans Bold: 13 pixels per em for a 15-pixel cell; DejaVu
// Sans has no size with a 16-pixel cell and gets the 15-pixel one), one pixel
// per em at least; a
// negative height is the em in pixels; 0 gives the size of a 16-pixel cell.
// A width (average character width) other than 0 scales the glyphs
// horizontally to it. Pixel sizes are limited to 1 … kMaxPixelSize.
//
// Used from the user-interface thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/gdi/SizedFont.h"

namespace duvo::gdi {

struct FontRequest {
    std::string family;  // UTF-8
    bool bold = false;
    bool italic = false;
    std::int64_t height = 0;  // device pixels: > 0 cell, < 0 em, 0 default
    std::int64_t width = 0;   // device pixels: average character width, 0 natural
};

// A loaded face file and what the sizes need from it.
struct FontFace {
    void* ftFace = nullptr;  // FT_Face
    std::string path;        // the font file and the face's index in it
    int index = 0;
    std::string family;
    bool emboldened = false;
    bool slanted = false;
    int unitsPerEm = 2048;
    int ascender = 0;   // font units above the baseline (OS/2 Windows ascent)
    int descender = 0;  // font units below the baseline, positive
    int avgWidth = 0;   // font units, 0 when unknown
};

class FontEngine {
public:
    static constexpr int kMaxPixelSize = 1000;

    static FontEngine& Instance();

    SizedFont& Get(const FontRequest& request);

    // The pixel size (pixels per em) a request gets on a face.
    static int PixelSizeFor(const FontFace& face, std::int64_t height);

private:
    FontEngine();
    FontFace* Face(const std::string& family, bool bold, bool italic);
    FontFace* Load(const std::string& path, int index, bool bold, bool italic);
    FontFace* Fallback(const std::string& family, bool bold, bool italic);

    void* m_library = nullptr;  // FT_Library
    std::map<std::tuple<std::string, bool, bool>, FontFace*> m_matches;
    std::map<std::tuple<std::string, int, bool, bool>, std::unique_ptr<FontFace>> m_faces;
    std::map<std::tuple<FontFace*, int, int>, std::unique_ptr<SizedFont>> m_sizes;
    FontFace m_blank;
    bool m_warned = false;
};

}  // namespace duvo::gdi
