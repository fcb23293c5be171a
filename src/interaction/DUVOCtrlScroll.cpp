// The vertical scroll bar's notifications: the rows move by a line, a page
// of 7 rows, to the thumb's position, to the top or to the bottom, and the
// grid and the item column are redrawn at once (by moving what the window
// shows where that gives the same pixels: render/DUVOCtrlDefilement.cpp).
// The header does not depend on the rows and is left as it is.
#include <cstdint>

#include "model/DUVOCtrl.h"
#include "platform/base/IntegerArithmetic.h"

namespace {

constexpr int kLignesParPage = 7;

// The position after the scroll code, from pos and the limit max (taken in
// 64 bits: the row counts may lie anywhere in the int range).
//
//   code                    new position
//   SB_LINEUP (0)           pos - 1 when pos > 0, else pos
//   SB_LINEDOWN (1)         pos + 1 when pos < max, else pos
//   SB_PAGEUP (2)           pos - 7 when pos > 7, else 0
//   SB_PAGEDOWN (3)         pos + 7 when pos < max - 7, else max
//   SB_THUMBPOSITION (4)    the position given
//   SB_THUMBTRACK (5)       the position given
//   SB_TOP (6)              0
//   SB_BOTTOM (7)           max
//   any other               pos
std::int64_t NouvellePosition(UINT code, std::int64_t pos, std::int64_t max, UINT nPos) {
    switch (code) {
        case SB_LINEUP:
            return pos > 0 ? pos - 1 : pos;
        case SB_LINEDOWN:
            return pos < max ? pos + 1 : pos;
        case SB_PAGEUP:
            return pos > kLignesParPage ? pos - kLignesParPage : 0;
        case SB_PAGEDOWN:
            return pos < max - kLignesParPage ? pos + kLignesParPage : max;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return nPos;
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return max;
        default:
            return pos;
    }
}

}  // namespace

// The scroll bar keeps the position inside the range the paint gave it;
// every reader takes the position back from it.
void CDUVOCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    const std::int64_t max = std::int64_t{m_nNbLignesItems} + m_nNbLignesGroupes - m_nNbLignesVisibles;
    const int avant = m_scrollBar.GetScrollPos();
    const std::int64_t position = NouvellePosition(nSBCode, avant, max, nPos);
    m_scrollBar.SetScrollPos(duvo::SaturateTo<int>(position), TRUE);

    if (!RetraceDefilement(avant)) {
        TracePlage();
        TraceItem();
    }
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}
