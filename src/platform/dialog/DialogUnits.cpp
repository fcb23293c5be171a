/*
 * Converts between dialog units and pixels. Of measures a font to get the base units, the
 * conversions to pixels scale by them with MulDiv, and those from pixels look for the smallest
 * unit count that MulDiv takes far enough.
 */
#include "platform/dialog/DialogUnits.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/dialog/DialogTemplate.h"
#include "platform/gdi/CDC.h"

namespace duvo::dialog {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// a * b / c rounded to the nearest, halves away from zero; 0 when c is 0.
int MulDiv(int a, int b, int c) {
    if (c == 0) return 0;
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t half = std::llabs(c) / 2;
    // Half the divisor is added away from zero before the truncating division: 35 / 4 becomes 37 /
    // 4 = 9, and -14 / 4 becomes -16 / 4 = -4.
    const std::int64_t q = ((product < 0) != (c < 0)) ? (product - half) / c : (product + half) / c;
    return static_cast<int>(q);
}

// The fewest units u with MulDiv(u, base, per) >= pixels.
int CoveringUnits(int pixels, int base, int per) {
    if (base <= 0 || pixels <= 0) return 0;
    // The truncated quotient is only a first guess, which the loops correct for rounding. For 10
    // pixels with base 7 and per 4 it is 5, which gives 9 pixels, so the answer is 6.
    int units = static_cast<int>(std::int64_t{pixels} * per / base);
    while (MulDiv(units, base, per) < pixels) ++units;
    while (units > 0 && MulDiv(units - 1, base, per) >= pixels) --units;
    return units;
}

}  // namespace

DialogUnits DialogUnits::Of(CDC& dc, CFont& font) {
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const CSize extent = dc.GetTextExtent(kAlphabet, 52);
    if (old) dc.SelectObject(old);
    // Dividing the width of 52 letters by 26 gives twice the average, which is then halved with
    // rounding: 364 gives 14, then 15 / 2 = 7.
    return DialogUnits{static_cast<int>((extent.cx / 26 + 1) / 2), static_cast<int>(tm.tmHeight)};
}

int DialogUnits::ToPixelsX(int units) const { return MulDiv(units, baseX, 4); }

int DialogUnits::ToPixelsY(int units) const { return MulDiv(units, baseY, 8); }

CRect DialogUnits::ToPixels(const CRect& units) const {
    return CRect(ToPixelsX(units.left), ToPixelsY(units.top), ToPixelsX(units.right),
                 ToPixelsY(units.bottom));
}

int DialogUnits::FromPixelsX(int pixels) const { return CoveringUnits(pixels, baseX, 4); }

int DialogUnits::FromPixelsY(int pixels) const { return CoveringUnits(pixels, baseY, 8); }

BOOL CreateTemplateFont(CFont& font, const DialogTemplate& tmpl) {
    // A string_view need not end in a null character, so the name is copied for c_str.
    const std::string face(tmpl.faceName);
    return font.CreatePointFont(tmpl.pointSize * 10, face.c_str());
}

DialogUnits UnitsOf(const DialogTemplate& tmpl) {
    CFont font;
    CreateTemplateFont(font, tmpl);
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    return DialogUnits::Of(screen, font);
}

}  // namespace duvo::dialog
