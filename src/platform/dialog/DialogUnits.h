// Dialog units: the coordinates of templates, which follow the dialog's
// font. One horizontal unit is a quarter of the font's average character
// width and one vertical unit an eighth of its cell height, so a dialog and
// its texts grow together whatever face the font maps to.
//
// The average character width is that of the 52 letters A-Z and a-z, in
// whole pixels rounded as (extent / 26 + 1) / 2; the cell height is the
// font's tmHeight. "MS Sans Serif" 8 points maps to DejaVu Sans at an
// 11-pixel em (gdi/FontEngine.h): base units 7 x 14 pixels.
//
// Conversion rounds to the nearest pixel, halves away from zero:
//   x pixels = round(x units * base x / 4), y pixels = round(y units * base y / 8).
#pragma once

#include "platform/base/CRect.h"

class CDC;
class CFont;

namespace duvo::dialog {

struct DialogTemplate;

struct DialogUnits {
    int baseX = 0;  // average character width, pixels
    int baseY = 0;  // cell height, pixels

    // The base units of font as pDC measures it.
    static DialogUnits Of(CDC& dc, CFont& font);

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    // Each edge converted (MapDialogRect).
    CRect ToPixels(const CRect& units) const;
    // The fewest units whose pixels cover pixels (the inverse, rounded up).
    int FromPixelsX(int pixels) const;
    int FromPixelsY(int pixels) const;
};

// Creates font as template tmpl asks (its face at its point size on the
// screen, 96 dots per inch); FALSE when font already holds one.
BOOL CreateTemplateFont(CFont& font, const DialogTemplate& tmpl);
// The base units of tmpl's font on the screen.
DialogUnits UnitsOf(const DialogTemplate& tmpl);

}  // namespace duvo::dialog
