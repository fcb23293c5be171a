/*
 * Turns a font request into a sized font in two steps: first a face is chosen, then a pixel size
 * is worked out from that face's metrics. A name goes through fontconfig to a file, which FreeType
 * opens; if that fails, a substitute is tried and finally a blank face, so there is always a face
 * to size. Matches, faces and sizes are each cached in a map from which nothing is removed, so the
 * raw face pointers shared between the maps stay valid.
 */
#include "platform/gdi/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/base/IntegerArithmetic.h"

namespace duvo::gdi {

namespace {

// The cell height at a pixel size, rounded as the sized font rounds it.
std::int64_t CellAt(const FontFace& f, std::int64_t ppem) {
    // Ascent and descent are rounded up separately, so one more pixel per em can raise the cell by
    // two and skip a height.
    return CeilDiv<std::int64_t>(f.ascender * ppem, f.unitsPerEm) +
           CeilDiv<std::int64_t>(f.descender * ppem, f.unitsPerEm);
}

struct Match {
    std::string path;
    int index = 0;
};

// fontconfig's best face for a family, weight and slant.
bool FcBest(const std::string& family, bool bold, bool italic, Match& out) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    if (!family.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch needs both substitutions first: the configured aliases, then defaults for
    // whatever is still unset. It returns the nearest font, so success does not mean the family
    // exists.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
    if (ok) {
        // The string belongs to match, so it is copied before match is destroyed.
        out.path = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &out.index) != FcResultMatch) out.index = 0;
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace

FontEngine& FontEngine::Instance() {
    // Never destroyed: faces and sizes stay valid until the process ends.
    static auto* engine = new FontEngine;
    return *engine;
}

FontEngine::FontEngine() {
    // fontconfig keeps its configuration until FcFini; releasing it at exit
    // keeps the leak checker quiet. No fontconfig object outlives a call here.
    FcInit();
    std::atexit([] { FcFini(); });
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        // Set before any face is loaded, and the result is not checked: a FreeType built without
        // this interpreter keeps its own default.
        FT_Property_Set(library, "truetype", "interpreter-version", &version);
        m_library = library;
    }
    m_blank.family = "(none)";
    // With the default 2048 units per em, 1638 + 410 makes the cell one em high before rounding.
    m_blank.ascender = 1638;
    m_blank.descender = 410;
}

int FontEngine::PixelSizeFor(const FontFace& f, std::int64_t height) {
    std::int64_t ppem;
    if (height < 0) {
        ppem = -height;
    } else {
        // The cap keeps the product below small; the result is limited to kMaxPixelSize anyway.
        const std::int64_t cell = height == 0 ? 16 : std::min<std::int64_t>(height, 4 * kMaxPixelSize);
        const std::int64_t span = std::max(1, f.ascender + f.descender);
        // A first estimate that ignores rounding; the loops then correct it. With metrics 1638 and
        // 410 of 2048, a 16-pixel cell starts at 16, whose cell is 13 + 4 = 17, and steps down to
        // 15, where 12 + 4 = 16 fits.
        ppem = std::max<std::int64_t>(1, cell * f.unitsPerEm / span);
        while (ppem < kMaxPixelSize && CellAt(f, ppem + 1) <= cell) ++ppem;
        while (ppem > 1 && CellAt(f, ppem) > cell) --ppem;
    }
    return static_cast<int>(std::clamp<std::int64_t>(ppem, 1, kMaxPixelSize));
}

SizedFont& FontEngine::Get(const FontRequest& request) {
    FontFace* face = Face(request.family, request.bold, request.italic);
    const int ppem = PixelSizeFor(*face, request.height);
    int xppem = ppem;
    if (request.width != 0 && face->avgWidth > 0) {
        const std::int64_t w =
            std::min<std::int64_t>(request.width < 0 ? -request.width : request.width, kMaxPixelSize);
        // Rounds to the nearest size: width 6 with an average of 904 in 2048 units gives (12288 +
        // 452) / 904 = 14. The sign of the width is ignored.
        xppem = static_cast<int>(std::clamp<std::int64_t>(
            (w * face->unitsPerEm + face->avgWidth / 2) / face->avgWidth, 1, kMaxPixelSize));
    }
    // Keyed by the resulting sizes, so different heights that come to the same pixels share one
    // font.
    auto& slot = m_sizes[{face, ppem, xppem}];
    if (!slot) slot = std::make_unique<SizedFont>(face, ppem, xppem);
    return *slot;
}

FontFace* FontEngine::Face(const std::string& family, bool bold, bool italic) {
    auto& slot = m_matches[{family, bold, italic}];
    if (slot) return slot;
    Match m;
    FontFace* face = nullptr;
    if (m_library && FcBest(family, bold, italic, m)) face = Load(m.path, m.index, bold, italic);
    if (!face) face = Fallback(family, bold, italic);
    // A fallback is remembered too, so each family and style is looked up once.
    slot = face;
    return face;
}

FontFace* FontEngine::Fallback(const std::string& family, bool bold, bool italic) {
    FontFace* face = nullptr;
    Match m;
    if (m_library && FcBest("sans-serif", bold, italic, m)) face = Load(m.path, m.index, bold, italic);
    if (!face && m_library) {
        // any scalable face fontconfig knows
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcFontSet* set = FcFontList(nullptr, pattern, objects);
        for (int i = 0; set && i < set->nfont && !face; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            // Load copies the path, which belongs to set, and the loop ends at the first face that
            // loads.
            face = Load(reinterpret_cast<const char*>(file), index, bold, italic);
        }
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    if (!m_warned) {
        m_warned = true;
        if (face)
            std::fprintf(stderr, "duvo: no usable font face for \"%s\"; drawing its text in %s\n",
                         family.c_str(), face->family.c_str());
        else
            std::fprintf(stderr, "duvo: no usable font face is installed; text is drawn as blank cells\n");
    }
    return face ? face : &m_blank;
}

FontFace* FontEngine::Load(const std::string& path, int index, bool bold, bool italic) {
    // Bold and italic are in the key because the face stores its synthetic styles, so one file may
    // be opened several times. A failed load leaves the slot null and is tried again when next
    // asked for.
    auto& slot = m_faces[{path, index, bold, italic}];
    if (slot) return slot.get();
    FT_Face ft = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(m_library), path.c_str(), index, &ft) != 0) return nullptr;
    // Units per em is a divisor in the size calculations, so zero is refused here.
    if (!FT_IS_SCALABLE(ft) || FT_Select_Charmap(ft, FT_ENCODING_UNICODE) != 0 || ft->units_per_EM == 0) {
        FT_Done_Face(ft);
        return nullptr;
    }
    auto face = std::make_unique<FontFace>();
    face->ftFace = ft;
    face->path = path;
    face->index = index;
    face->family = ft->family_name ? ft->family_name : "";
    face->emboldened = bold && !(ft->style_flags & FT_STYLE_FLAG_BOLD);
    face->slanted = italic && !(ft->style_flags & FT_STYLE_FLAG_ITALIC);
    face->unitsPerEm = ft->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        face->ascender = os2->usWinAscent;
        face->descender = os2->usWinDescent;
        face->avgWidth = std::max<int>(0, os2->xAvgCharWidth);
    } else {
        face->ascender = ft->ascender;
        // FreeType's descender is negative below the baseline, while FontFace keeps it positive.
        // avgWidth stays 0 here, so Get ignores a requested width.
        face->descender = -ft->descender;
    }
    if (face->ascender + face->descender <= 0) {
        face->ascender = ft->units_per_EM * 4 / 5;
        face->descender = ft->units_per_EM / 5;
    }
    slot = std::move(face);
    return slot.get();
}

}  // namespace duvo::gdi
