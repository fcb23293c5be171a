/*
 * Paints edges, dotted focus outlines and disabled text straight onto the caller's CDC, keeping no
 * state between calls. An edge goes through a lookup of four colours, then two nested one-pixel
 * frames. A focus outline is split into strips that do not overlap, each inverted by one blit.
 */
#include "platform/window/ClassicLook.h"

#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/gdi/PixelBlit.h"

namespace duvo::window {

namespace {

struct Rings {
    COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
};

Rings RingsOf(Edge edge) {
    switch (edge) {
        case Edge::Raised:
            return {k3dLight, k3dDarkShadow, k3dHighlight, k3dShadow};
        case Edge::Button:
            return {k3dHighlight, k3dDarkShadow, k3dLight, k3dShadow};
        case Edge::Sunken:
            return {k3dShadow, k3dHighlight, k3dDarkShadow, k3dLight};
        case Edge::Etched:
            return {k3dShadow, k3dHighlight, k3dHighlight, k3dShadow};
    }
    // Reached only by a value outside the enumerators; all four colours are then 0, which is
    // black.
    return {};
}

// Inverts the pixels of the row or column r (one pixel thick) whose device
// x + y is even, in one blit of a black and white image.
void InvertEveryOther(CDC& dc, const CRect& r) {
    if (r.IsRectEmpty()) return;
    CPoint origin = r.TopLeft();
    dc.LPtoDP(&origin);
    // SRCINVERT XORs the image in, so white flips a pixel and black leaves it. Taking the parity
    // from device coordinates keeps the dots of separate strips in step.
    std::vector<COLORREF> pixels(static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()));
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            pixels[static_cast<size_t>(y) * r.Width() + x] =
                (origin.x + x + origin.y + y) % 2 == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    gdi::BlitPixels(dc, r, pixels, SRCINVERT);
}

}  // namespace

CRect DrawEdge(CDC& dc, const CRect& r, Edge edge) {
    const Rings rings = RingsOf(edge);
    CRect inside = r;
    if (inside.IsRectEmpty()) return inside;
    dc.Draw3dRect(&inside, rings.outerTopLeft, rings.outerBottomRight);
    inside.DeflateRect(1, 1);
    if (inside.IsRectEmpty()) return inside;
    dc.Draw3dRect(&inside, rings.innerTopLeft, rings.innerBottomRight);
    inside.DeflateRect(1, 1);
    return inside;
}

void DrawFocusRect(CDC& dc, const CRect& r) {
    if (r.IsRectEmpty()) return;
    InvertEveryOther(dc, CRect(r.left, r.top, r.right, r.top + 1));
    if (r.Height() > 1) InvertEveryOther(dc, CRect(r.left, r.bottom - 1, r.right, r.bottom));
    // The columns skip the corner rows, since a pixel inverted twice would vanish. For r = (0, 0,
    // 4, 3) the rows are y = 0 and y = 2, and the columns cover only y = 1.
    if (r.Height() > 2) {
        InvertEveryOther(dc, CRect(r.left, r.top + 1, r.left + 1, r.bottom - 1));
        if (r.Width() > 1) InvertEveryOther(dc, CRect(r.right - 1, r.top + 1, r.right, r.bottom - 1));
    }
}

void DrawDisabledText(CDC& dc, const CString& text, const CRect& r, UINT format) {
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF color = dc.SetTextColor(k3dHighlight);
    CRect shadow = r;
    shadow.OffsetRect(1, 1);
    // The highlight goes first so that the shadow-coloured text lies over it; an opaque background
    // in the second pass would wipe it out.
    dc.DrawText(text, &shadow, format);
    dc.SetTextColor(k3dShadow);
    CRect face = r;
    dc.DrawText(text, &face, format);
    dc.SetTextColor(color);
    dc.SetBkMode(mode);
}

}  // namespace duvo::window
