// The description of a font as CreateFont takes it. Heights and widths are in
// logical units: a positive height asks for a cell of that height (ascent plus
// descent), a negative one for an em of that height, 0 for the default size.
// Escapement is in tenths of a degree, counterclockwise.
#pragma once

#include "platform/base/WinTypes.h"

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    // Windows-1252 bytes, NUL-terminated; longer names are cut to 31 bytes.
    char lfFaceName[LF_FACESIZE] = {};
};
using LPLOGFONT = LOGFONT*;
