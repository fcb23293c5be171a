// A font: a face found by name through fontconfig, at a size, weight, slant
// and escapement. See FontEngine.h for how names, heights and weights become
// glyphs.
#pragma once

#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/LOGFONT.h"

class CDC;

class CFont : public CGdiObject {
public:
    // FALSE only when this CFont already holds a font: any name, size and
    // field values make a font (a face that cannot be found falls back to an
    // installed sans face when the font is first drawn with).
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // nPointSize in tenths of a point at the resolution of pDC (LOGPIXELSY),
    // or of the screen (96 per inch) when pDC is null: the em height in
    // pixels is nPointSize * dpi / 720, rounded, converted to pDC's logical
    // units; the font's height is its negative (an em height).
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);

    // Fills *pLogFont with the font's description; 0 when there is no font.
    int GetLogFont(LOGFONT* pLogFont) const;

    operator HFONT() const;
    static CFont* FromHandle(HFONT h);
};
