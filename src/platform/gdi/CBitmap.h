// A bitmap: an image of 32-bit pixels that a memory device context draws
// into or that is copied from one with BitBlt.
#pragma once

#include "platform/gdi/BITMAP.h"
#include "platform/gdi/CGdiObject.h"

class CDC;
namespace duvo::gdi {
class Surface;
}

class CBitmap : public CGdiObject {
public:
    // A white image of nWidth x nHeight pixels for memory contexts made
    // compatible with pDC (which may be null). A side below 1 gives a 1 x 1
    // image; FALSE when the size exceeds the surface limits (Surface.h) or
    // this CBitmap already holds a bitmap.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // An image of the given pixels: nWidth * nHeight COLORREF values, row by
    // row from the top-left (the top byte of each value is ignored). FALSE for
    // no pixels, a side below 1 or above the limits.
    BOOL CreateFromPixels(int nWidth, int nHeight, const COLORREF* pixels);
    // An image from packed bits, one plane: 32 bits per pixel (0x00RRGGBB
    // values, rows from the top, 4 * nWidth bytes each) or 1 bit per pixel
    // (rows from the top, each padded to a multiple of 16 bits, the most
    // significant bit first; a set bit is white, a clear one black). Null bits
    // give a black image. FALSE for another format or a bad size.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);

    // Fills *pBitMap with the size and format; 0 when there is no bitmap.
    int GetBitmap(BITMAP* pBitMap) const;
    // The pixels, for the window layer and tests; null when there is no
    // bitmap. Valid while the bitmap lives.
    duvo::gdi::Surface* GetSurface() const;

    operator HBITMAP() const;
    static CBitmap* FromHandle(HBITMAP h);
};
