// The scroll bar's pointer input: presses on its parts become scroll codes
// sent to its parent (CScrollBar.h tells which).
#include <algorithm>
#include <cstdint>

#include "platform/window/CScrollBar.h"
#include "platform/window/ThreadInput.h"

namespace {

constexpr UINT_PTR kRepeatTimer = 1;

}  // namespace

CScrollBar::Part CScrollBar::PartAt(CPoint point) const {
    if (UpArrowRect().PtInRect(point)) return Part::UpArrow;
    if (DownArrowRect().PtInRect(point)) return Part::DownArrow;
    const CRect thumb = ThumbRect();
    if (thumb.IsRectEmpty() || !TrackRect().PtInRect(point)) return Part::None;
    if (thumb.PtInRect(point)) return Part::Thumb;
    const int at = AlongOf(point);
    return at < (IsVertical() ? thumb.top : thumb.left) ? Part::PageUp : Part::PageDown;
}

UINT CScrollBar::CodeOf(Part part) {
    switch (part) {
        case Part::UpArrow:
            return SB_LINEUP;
        case Part::DownArrow:
            return SB_LINEDOWN;
        case Part::PageUp:
            return SB_PAGEUP;
        case Part::PageDown:
            return SB_PAGEDOWN;
        default:
            return SB_ENDSCROLL;
    }
}

int CScrollBar::AlongOf(CPoint point) const { return IsVertical() ? point.y : point.x; }

int CScrollBar::PositionFor(int thumbFrom) const {
    const CRect track = TrackRect();
    const CRect thumb = ThumbRect();
    const int trackFrom = IsVertical() ? track.top : track.left;
    const int free = (IsVertical() ? track.Height() - thumb.Height() : track.Width() - thumb.Width());
    if (free <= 0 || m_nMax <= m_nMin) return m_nMin;
    // ThumbRect's offset inverted and rounded to the nearest position; the
    // range may span 2^32 values.
    const std::int64_t offset = std::clamp(thumbFrom - trackFrom, 0, free);
    const std::int64_t range = std::int64_t{m_nMax} - m_nMin;
    return static_cast<int>(m_nMin + (offset * range * 2 + free) / (2 * std::int64_t{free}));
}

void CScrollBar::Notify(UINT code, int pos) {
    CWnd* parent = GetParent();
    if (!parent || !m_hWnd) return;
    parent->SendMessage(IsVertical() ? WM_VSCROLL : WM_HSCROLL,
                        MAKELONG(static_cast<WORD>(code), static_cast<WORD>(pos)),
                        reinterpret_cast<LPARAM>(m_hWnd));
}

void CScrollBar::OnLButtonDown(UINT, CPoint point) {
    const Part part = PartAt(point);
    if (part == Part::None) return;
    m_pressed = part;
    m_pointer = point;
    SetCapture();
    if (part == Part::Thumb) {
        const CRect thumb = ThumbRect();
        m_thumbFrom = IsVertical() ? thumb.top : thumb.left;
        m_grab = AlongOf(point) - m_thumbFrom;
        m_trackPos = m_startPos = m_nPos;
        return;
    }
    Notify(CodeOf(part));
    if (m_pressed == part) SetTimer(kRepeatTimer, kRepeatDelay);
}

// The second press of a double click is a press like the first.
void CScrollBar::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

void CScrollBar::OnMouseMove(UINT, CPoint point) {
    if (m_pressed == Part::None) return;
    m_pointer = point;
    if (m_pressed != Part::Thumb) return;
    // The thumb back where it was pressed stands for the position it had,
    // which rounding may not give when positions outnumber pixels.
    const int from = AlongOf(point) - m_grab;
    m_trackPos = from == m_thumbFrom ? m_startPos : PositionFor(from);
    Notify(SB_THUMBTRACK, m_trackPos);
}

void CScrollBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kRepeatTimer) return;
    // Repeats while the pointer stays on the part pressed; a page press
    // stops once the thumb has come under the pointer.
    if (m_pressed == Part::None || m_pressed == Part::Thumb) {
        KillTimer(kRepeatTimer);
        return;
    }
    SetTimer(kRepeatTimer, kRepeatInterval);
    if (PartAt(m_pointer) == m_pressed) Notify(CodeOf(m_pressed));
}

void CScrollBar::OnLButtonUp(UINT, CPoint) {
    if (m_pressed == Part::None) return;
    const Part pressed = m_pressed;
    EndPress();
    if (GetCapture() == this) ReleaseCapture();
    if (pressed == Part::Thumb) Notify(SB_THUMBPOSITION, m_trackPos);
    Notify(SB_ENDSCROLL);
}

void CScrollBar::OnCaptureChanged(CWnd*) { EndPress(); }

void CScrollBar::EndPress() {
    m_pressed = Part::None;
    KillTimer(kRepeatTimer);
}
