// CWnd::ScrollOwnPixels and ScrollPaintedPixels: a move of the rows of the
// form's raster under a window, allowed only where they are the window's own;
// CWnd::ShowsOwnPixels asks the same without moving anything.
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/gdi/Surface.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowNode.h"

using duvo::window::WindowNode;

namespace {

bool Meets(const CRect& a, const CRect& b) {
    CRect overlap;
    return overlap.IntersectRect(a, b) != FALSE;
}

// Whether area (form coordinates) of node's form holds node's own last
// drawing, as ScrollOwnPixels asks; the context painting, when not null, is
// not counted as open there.
bool OwnPixels(WindowNode& node, const CRect& area, const CDC* painting) {
    if (node.ActiveRecorder()) return false;
    CRect visible;
    if (!visible.IntersectRect(node.VisibleInForm(), area) || visible != area) return false;
    bool above = false;
    for (WindowNode* other : node.FormInPaintOrder()) {
        if (above && Meets(other->VisibleInForm(), area)) return false;
        if (other == &node) above = true;
        // A hidden window draws nothing: what waits for its paint is not
        // drawn until it shows, which invalidates it whole.
        CRect update = other->update;
        const CPoint o = other->FormOrigin();
        update.OffsetRect(o.x, o.y);
        if (other->IsVisible() && Meets(update, area)) return false;
        for (const auto& dc : other->dcs)
            if (dc.get() != painting && Meets(other->ClipInForm(*dc), area)) return false;
    }
    return true;
}

// Moves the rows of area (form coordinates) by dy within it and notes them
// drawn.
void MoveRows(WindowNode& node, duvo::gdi::Surface& surface, const CRect& area, int dy) {
    const int height = area.Height();
    // Nothing stays in place to move.
    if (dy == 0 || std::abs(dy) >= height) return;
    // Rows copied in the order that reads each before it is written over.
    const size_t bytes = static_cast<size_t>(area.Width()) * sizeof(duvo::gdi::Pixel);
    const auto copy = [&](int y) {
        std::memcpy(surface.row(y) + area.left, surface.row(y - dy) + area.left, bytes);
    };
    if (dy < 0) {
        for (int y = area.top; y < area.bottom + dy; ++y) copy(y);
    } else {
        for (int y = area.bottom - 1; y >= area.top + dy; --y) copy(y);
    }
    node.NoteDrawn(area);
}

// lpRect in form coordinates, when it is not empty and is node's own.
std::optional<CRect> OwnArea(HWND h, LPCRECT lpRect) {
    if (!WindowNode::IsLive(h) || !lpRect) return std::nullopt;
    CRect area(*lpRect);
    const CPoint o = h->FormOrigin();
    area.OffsetRect(o.x, o.y);
    if (!h->Form().surface || area.IsRectEmpty() || !OwnPixels(*h, area, nullptr)) return std::nullopt;
    return area;
}

}  // namespace

BOOL CWnd::ShowsOwnPixels(LPCRECT lpRect) { return OwnArea(m_hWnd, lpRect).has_value(); }

BOOL CWnd::ScrollOwnPixels(int dy, LPCRECT lpRect) {
    const std::optional<CRect> own = OwnArea(m_hWnd, lpRect);
    if (!own) return FALSE;
    MoveRows(*m_hWnd, *m_hWnd->Form().surface, *own, dy);
    return TRUE;
}

UINT CWnd::GetUpdateSerial() const { return WindowNode::IsLive(m_hWnd) ? m_hWnd->updateSerial : 0; }

BOOL CWnd::ScrollPaintedPixels(int dy, LPCRECT lpScroll, LPCRECT lpOwn) {
    if (!WindowNode::IsLive(m_hWnd) || !lpScroll || !lpOwn || !m_hWnd->paintDC) return FALSE;
    WindowNode& node = *m_hWnd;
    CRect area(*lpScroll), own(*lpOwn);
    CRect inside;
    if (own.IsRectEmpty() || (!area.IsRectEmpty() && (!inside.IntersectRect(area, own) || inside != area)))
        return FALSE;
    const CPoint o = node.FormOrigin();
    area.OffsetRect(o.x, o.y);
    own.OffsetRect(o.x, o.y);
    const std::shared_ptr<duvo::gdi::Surface> surface = node.Form().surface;
    if (!surface || !OwnPixels(node, own, node.paintDC)) return FALSE;
    MoveRows(node, *surface, area, dy);
    return TRUE;
}
