// The description of a bitmap returned by CBitmap::GetBitmap. Bitmaps of this
// layer are all 32 bits per pixel, one plane.
#pragma once

#include "platform/base/WinTypes.h"

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};
