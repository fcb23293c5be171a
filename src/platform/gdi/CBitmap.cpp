/*
 * Builds the 32-bit surfaces behind bitmap handles and describes them to callers. Each creating
 * method refuses a CBitmap that already holds a handle, checks the size, fills a new Surface and
 * hands it to AttachNew inside a BitmapObject. Reading goes the other way, from the handle through
 * the BitmapObject to its surface, and gives 0 or null when there is no bitmap.
 */
#include "platform/gdi/CBitmap.h"

#include <cstring>

#include "platform/gdi/BitmapObject.h"

using duvo::gdi::BitmapObject;
using duvo::gdi::GdiObject;
using duvo::gdi::Surface;

namespace {

// The product is taken in 64 bits, so it cannot wrap before it is compared with kMaxPixels.
bool SizeFits(int w, int h) {
    return w >= 1 && h >= 1 && w <= Surface::kMaxSide && h <= Surface::kMaxSide &&
           std::int64_t{w} * h <= Surface::kMaxPixels;
}

}  // namespace

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight) {
    if (m_hObject) return FALSE;
    // One side below 1 shrinks both: 0 by 50 gives a 1 by 1 bitmap, not a failure.
    if (nWidth < 1 || nHeight < 1) nWidth = nHeight = 1;
    if (!SizeFits(nWidth, nHeight)) return FALSE;
    return AttachNew(new BitmapObject(std::make_shared<Surface>(nWidth, nHeight)));
}

BOOL CBitmap::CreateFromPixels(int nWidth, int nHeight, const COLORREF* pixels) {
    if (m_hObject || !pixels || !SizeFits(nWidth, nHeight)) return FALSE;
    auto surface = std::make_shared<Surface>(Surface::Unwritten(nWidth, nHeight));
    for (int y = 0; y < nHeight; ++y) {
        duvo::gdi::Pixel* row = surface->row(y);
        const COLORREF* from = pixels + static_cast<size_t>(y) * nWidth;
        for (int x = 0; x < nWidth; ++x) row[x] = duvo::gdi::PixelFromColor(from[x]);
    }
    return AttachNew(new BitmapObject(std::move(surface)));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    if (m_hObject || nPlanes != 1 || (nBitcount != 1 && nBitcount != 32) || !SizeFits(nWidth, nHeight))
        return FALSE;
    // Black stands for the 0 bits of a monochrome source, and for the whole bitmap when lpBits is
    // null.
    auto surface = std::make_shared<Surface>(nWidth, nHeight, RGB(0, 0, 0));
    const auto* bytes = static_cast<const unsigned char*>(lpBits);
    if (bytes && nBitcount == 32) {
        for (int y = 0; y < nHeight; ++y) {
            std::memcpy(surface->row(y), bytes + static_cast<size_t>(y) * nWidth * 4,
                        static_cast<size_t>(nWidth) * 4);
            // Clears the top byte the caller's data may carry: 0xFF102030 becomes 0x00102030.
            for (int x = 0; x < nWidth; ++x) surface->row(y)[x] &= 0x00FFFFFFu;
        }
    } else if (bytes) {
        // Monochrome rows are padded to 16 bits: 17 pixels take (17 + 15) / 16 * 2 = 4 bytes.
        const size_t rowBytes = (static_cast<size_t>(nWidth) + 15) / 16 * 2;
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x) {
                const unsigned char b = bytes[static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x) / 8];
                // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
                if ((b >> (7 - x % 8)) & 1) surface->row(y)[x] = 0x00FFFFFFu;
            }
    }
    return AttachNew(new BitmapObject(std::move(surface)));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const {
    Surface* s = GetSurface();
    if (!pBitMap || !s) return 0;
    *pBitMap = BITMAP{};
    pBitMap->bmWidth = s->width();
    pBitMap->bmHeight = s->height();
    pBitMap->bmWidthBytes = s->stride() * 4;
    pBitMap->bmPlanes = 1;
    pBitMap->bmBitsPixel = 32;
    // The caller keeps a pointer to the pixels: they are written from now on.
    s->ExposePixels();
    pBitMap->bmBits = s->empty() ? nullptr : s->row(0);
    return sizeof(BITMAP);
}

// The pointer is borrowed: the BitmapObject keeps its share of the surface.
Surface* CBitmap::GetSurface() const {
    const auto* bitmap = static_cast<const duvo::gdi::BitmapObject*>(ObjectOfKind(GdiObject::Kind::Bitmap));
    return bitmap ? bitmap->surface.get() : nullptr;
}

CBitmap::operator HBITMAP() const { return HandleOfKind(GdiObject::Kind::Bitmap); }

CBitmap* CBitmap::FromHandle(HBITMAP h) { return FromHandleOfKind<CBitmap>(h, GdiObject::Kind::Bitmap); }

namespace duvo::gdi {
std::unique_ptr<CGdiObject> BitmapObject::MakeWrapper() { return AsWrapper(std::make_unique<CBitmap>()); }
}  // namespace duvo::gdi
