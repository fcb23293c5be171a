#include "platform/window/CScrollBar.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/gdi/PixelBlit.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/ClassicLook.h"

namespace {

using duvo::window::k3dFace;
using duvo::window::k3dHighlight;
constexpr COLORREF kGlyph = duvo::window::kWindowText;

// A raised button's edges and face.
void DrawRaised(CDC& dc, const CRect& r) {
    const CRect face = duvo::window::DrawEdge(dc, r, duvo::window::Edge::Raised);
    if (!face.IsRectEmpty()) dc.FillSolidRect(&face, k3dFace);
}

enum class Pointing { Up, Down, Left, Right };

// The black triangle of an arrow button: h rows (columns for left and
// right) of 1, 3, 5 … pixels, h = (side + 1) / 4 of the button's shorter
// side, centred, the tip towards where it points.
void DrawTriangle(CDC& dc, const CRect& r, Pointing to) {
    const int side = std::min(r.Width(), r.Height());
    const int h = (side + 1) / 4;
    if (h <= 0) return;
    const bool vertical = to == Pointing::Up || to == Pointing::Down;
    const int cx = r.left + (r.Width() - 1) / 2;
    const int cy = r.top + (r.Height() - 1) / 2;
    for (int i = 0; i < h; ++i) {
        // Row i from the tip is 2i + 1 pixels long.
        const bool tipFirst = to == Pointing::Up || to == Pointing::Left;
        const int at = (vertical ? r.top + (r.Height() - h) / 2 : r.left + (r.Width() - h) / 2) +
                       (tipFirst ? i : h - 1 - i);
        if (vertical) {
            dc.FillSolidRect(cx - i, at, 2 * i + 1, 1, kGlyph);
        } else {
            dc.FillSolidRect(at, cy - i, 1, 2 * i + 1, kGlyph);
        }
    }
}

// The track's dither: white where x + y is even (client coordinates), light
// grey elsewhere, copied from an image in one operation. Only the part inside
// the context's clip box is made: a bar may be far longer than its form.
void DrawTrack(CDC& dc, const CRect& track) {
    CRect box, r;
    if (dc.GetClipBox(&box) != 2 || !r.IntersectRect(track, box)) return;
    std::vector<COLORREF> pixels(static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()));
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            pixels[static_cast<size_t>(y) * r.Width() + x] =
                ((r.left + x + r.top + y) % 2 == 0) ? k3dHighlight : k3dFace;
    duvo::gdi::BlitPixels(dc, r, pixels, SRCCOPY);
}

}  // namespace

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    CRect r(rect);
    const bool vertical = (dwStyle & SBS_VERT) != 0;
    // SBS_LEFTALIGN is SBS_TOPALIGN and SBS_RIGHTALIGN is SBS_BOTTOMALIGN.
    if (dwStyle & SBS_LEFTALIGN) {
        if (vertical)
            r.right = r.left + kThickness;
        else
            r.bottom = r.top + kThickness;
    } else if (dwStyle & SBS_RIGHTALIGN) {
        if (vertical)
            r.left = r.right - kThickness;
        else
            r.top = r.bottom - kThickness;
    }
    if (!CWnd::Create(nullptr, WS_CHILD | dwStyle, r, pParentWnd, nID)) return FALSE;
    m_bVisible = CWnd::IsWindowVisible() != FALSE;
    return TRUE;
}

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
    const bool changed = minPos != m_nMin || maxPos != m_nMax;
    m_nMin = minPos;
    m_nMax = maxPos;
    m_nPos = Clamp(m_nPos);
    if (changed) Redraw(redraw);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    if (minPos) *minPos = m_nMin;
    if (maxPos) *maxPos = m_nMax;
}

int CScrollBar::SetScrollPos(int pos, BOOL redraw) {
    const int previous = m_nPos;
    m_nPos = Clamp(pos);
    if (m_nPos != previous) Redraw(redraw);
    return previous;
}

void CScrollBar::ShowScrollBar(BOOL show) {
    m_bVisible = show != FALSE;
    if (m_hWnd) ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CScrollBar::IsWindowVisible() const { return m_hWnd ? CWnd::IsWindowVisible() : m_bVisible; }

int CScrollBar::Clamp(int pos) const {
    return std::clamp(pos, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
}

void CScrollBar::Redraw(BOOL redraw) {
    if (redraw) Invalidate(FALSE);
}

// ---- geometry

BOOL CScrollBar::IsVertical() const { return (GetStyle() & SBS_VERT) != 0; }

int CScrollBar::Along() const {
    CRect client;
    GetClientRect(&client);
    return IsVertical() ? client.Height() : client.Width();
}

int CScrollBar::Across() const {
    CRect client;
    GetClientRect(&client);
    return IsVertical() ? client.Width() : client.Height();
}

CRect CScrollBar::Span(int from, int to) const {
    return IsVertical() ? CRect(0, from, Across(), to) : CRect(from, 0, to, Across());
}

int CScrollBar::ArrowLength() const { return std::min(Across(), Along() / 2); }

CRect CScrollBar::UpArrowRect() const { return Span(0, ArrowLength()); }

CRect CScrollBar::DownArrowRect() const { return Span(Along() - ArrowLength(), Along()); }

CRect CScrollBar::TrackRect() const { return Span(ArrowLength(), Along() - ArrowLength()); }

CRect CScrollBar::ThumbRect() const {
    const int thumb = Across();
    const int track = Along() - 2 * ArrowLength();
    if (m_nMax <= m_nMin || thumb <= 0 || track < thumb) return CRect();
    // Offset of the thumb in the track, rounded to the nearest pixel; the
    // range may span 2^32 values, so the product is taken in 64 bits.
    const __int128 free = track - thumb;
    const __int128 range = std::int64_t{m_nMax} - m_nMin;
    const __int128 offset = ((std::int64_t{m_nPos} - m_nMin) * free * 2 + range) / (2 * range);
    const int from = ArrowLength() + static_cast<int>(offset);
    return Span(from, from + thumb);
}

// ---- look

void CScrollBar::OnPaint() {
    CPaintDC dc(this);
    const bool vertical = IsVertical();
    DrawTrack(dc, TrackRect());
    const CRect up = UpArrowRect();
    const CRect down = DownArrowRect();
    DrawRaised(dc, up);
    DrawTriangle(dc, up, vertical ? Pointing::Up : Pointing::Left);
    DrawRaised(dc, down);
    DrawTriangle(dc, down, vertical ? Pointing::Down : Pointing::Right);
    DrawRaised(dc, ThumbRect());
}
