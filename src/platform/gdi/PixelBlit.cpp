/*
 * Wraps the caller's pixels in a temporary bitmap, selects it into a memory context and blits that
 * onto the target.
 */
#include "platform/gdi/PixelBlit.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"

namespace duvo::gdi {

BOOL BlitPixels(CDC& dc, const CRect& r, std::span<const COLORREF> pixels, DWORD rop) {
    if (r.IsRectEmpty() || pixels.size() < static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()))
        return FALSE;
    CBitmap image;
    CDC memory;
    if (!image.CreateFromPixels(r.Width(), r.Height(), pixels.data()) || !memory.CreateCompatibleDC(&dc))
        return FALSE;
    CBitmap* previous = memory.SelectObject(&image);
    if (!previous) return FALSE;
    dc.BitBlt(r.left, r.top, r.Width(), r.Height(), &memory, 0, 0, rop);
    // Puts the earlier bitmap back so image is no longer selected when it is destroyed.
    memory.SelectObject(previous);
    return TRUE;
}

}  // namespace duvo::gdi
