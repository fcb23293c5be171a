// One face at one pixel size, with its metrics and its glyph cache.
//
// Glyphs are monochrome (aliased): FreeType's TrueType bytecode interpreter
// of version 35 hints each outline for one-bit rendering, and every glyph is
// a set of pixel runs with a hinted whole-pixel advance. The same build and
// the same font files give the same pixels on every run.
//
// Text is Windows-1252: the caches have one slot per byte, filled on first
// use from the glyph of that byte's Unicode character. Advances and pixels
// are cached apart, so that measuring a text (however long) loads each
// distinct byte's hinted advance once and rasterizes nothing; a glyph is
// rasterized only when it is drawn.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace duvo::gdi {

struct FontFace;

// A horizontal run of set pixels, relative to the pen position on the
// baseline: x to the right, y downward (negative above the baseline).
struct GlyphRun {
    int dy = 0;
    int dx = 0;
    int length = 0;
};

// A glyph's pixels; its advance is SizedFont::AdvanceOf.
struct Glyph {
    std::vector<GlyphRun> runs;
    // The extent of the runs, relative to the pen: [minDx, maxDx) x [minDy, maxDy).
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
};

class SizedFont {
public:
    // face null: a blank font that measures like a sans face of that size and
    // draws no glyphs (no font file could be used at all).
    SizedFont(FontFace* face, int ppem, int xppem);
    ~SizedFont();
    SizedFont(const SizedFont&) = delete;
    SizedFont& operator=(const SizedFont&) = delete;

    // Metrics in pixels. height = ascent + descent, the text cell. The glyphs
    // are ppem pixels high per em and xppem wide.
    int ppem = 0;
    int xppem = 0;
    int ascent = 0;
    int descent = 0;
    int height = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int underlinePosition = 1;  // rows below the baseline
    int underlineThickness = 1;
    int strikeoutPosition = 0;  // rows above the baseline
    // How far a glyph's pixels may lie from its pen position along the text,
    // either way: a glyph whose pen lies farther than this from a region
    // touches no pixel of it.
    int reach = 0;
    // The family the glyphs come from (after substitution), for diagnostics.
    std::string family;

    // The face the glyphs come from (the blank face when none could be
    // loaded: its ftFace is null).
    const FontFace& face() const { return *m_face; }

    // The hinted advance of a byte's glyph, whole pixels.
    int AdvanceOf(unsigned char byte) {
        const int advance = m_advances[byte];
        return advance >= 0 ? advance : LoadAdvance(byte);
    }
    // The glyph's pixels, rasterized on first use.
    const Glyph& GlyphOf(unsigned char byte);
    // The sum of the advances of bytes.
    std::int64_t Advance(std::string_view bytes);

private:
    // The glyph of byte loaded into the face's slot, hinted for one-bit
    // rendering and slanted or emboldened as the face asks; null when it
    // cannot be loaded.
    void* LoadOutline(unsigned char byte);
    int LoadAdvance(unsigned char byte);
    void Rasterize(unsigned char byte);

    FontFace* m_face;
    void* m_size = nullptr;           // the FT_Size of this pixel size on the shared face
    std::array<int, 256> m_advances;  // -1 until loaded
    std::array<Glyph, 256> m_glyphs;
    std::bitset<256> m_rasterized;
};

}  // namespace duvo::gdi
