// CWnd::ScrollOwnPixels: a move of the rows of the form's raster under a
// window, allowed only where they are the window's own; CWnd::ShowsOwnPixels
// asks the same without moving anything.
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
// drawing, as ScrollOwnPixels asks.
bool OwnPixels(WindowNode& node, const CRect& area) {
    if (node.ActiveRecorder()) return false;
    CRect visible;
    if (!visible.IntersectRect(node.VisibleInForm(), area) || visible != area) return false;
    bool above = false;
    for (WindowNode* other : node.FormInPaintOrder()) {
        if (above && Meets(other->VisibleInForm(), area)) return false;
        if (other == &node) above = true;
        CRect update = other->update;
        const CPoint o = other->FormOrigin();
        update.OffsetRect(o.x, o.y);
        if (Meets(update, area)) return false;
        for (const auto& dc : other->dcs)
            if (Meets(other->ClipInForm(*dc), area)) return false;
    }
    return true;
}

// lpRect in form coordinates, when it is not empty and is node's own.
std::optional<CRect> OwnArea(HWND h, LPCRECT lpRect) {
    if (!WindowNode::IsLive(h) || !lpRect) return std::nullopt;
    CRect area(*lpRect);
    const CPoint o = h->FormOrigin();
    area.OffsetRect(o.x, o.y);
    if (!h->Form().surface || area.IsRectEmpty() || !OwnPixels(*h, area)) return std::nullopt;
    return area;
}

}  // namespace

BOOL CWnd::ShowsOwnPixels(LPCRECT lpRect) { return OwnArea(m_hWnd, lpRect).has_value(); }

BOOL CWnd::ScrollOwnPixels(int dy, LPCRECT lpRect) {
    const std::optional<CRect> own = OwnArea(m_hWnd, lpRect);
    if (!own) return FALSE;
    WindowNode& node = *m_hWnd;
    const CRect area = *own;
    const std::shared_ptr<duvo::gdi::Surface> surface = node.Form().surface;
    const int height = area.Height();
    // Nothing stays in place to move.
    if (dy == 0 || std::abs(dy) >= height) return TRUE;
    // Rows copied in the order that reads each before it is written over.
    const size_t bytes = static_cast<size_t>(area.Width()) * sizeof(duvo::gdi::Pixel);
    const auto copy = [&](int y) {
        std::memcpy(surface->row(y) + area.left, surface->row(y - dy) + area.left, bytes);
    };
    if (dy < 0) {
        for (int y = area.top; y < area.bottom + dy; ++y) copy(y);
    } else {
        for (int y = area.bottom - 1; y >= area.top + dy; --y) copy(y);
    }
    node.NoteDrawn(area);
    return TRUE;
}
