#include "model/PlageTracker.h"

#include <algorithm>
#include <cstdint>

#include "model/ModuleValues.h"
#include "platform/base/IntegerArithmetic.h"

namespace {

// All arithmetic is done in 64 bits: the layout values come from the host's
// properties and may be anywhere in the 32-bit range.
using Pixels = std::int64_t;

// Snaps an offset d from a base line to the nearer multiple of the step u
// (u >= 1): with q the largest multiple of u not above d and r = d - q, q
// when r < u / 2 (integer half), else q + u. Half-way goes to q + u.
Pixels Snap(Pixels d, Pixels u) {
    const Pixels q = duvo::FloorDiv(d, u) * u;
    return d - q < u / 2 ? q : q + u;
}

}  // namespace

// Handle codes: 8 the body (a move), 5 the right edge, 7 the left edge; any
// other code leaves the rectangle unchanged.
//
// A column width or row height below 1 pixel (a control no wider than its
// item column, a host-set row height of 0 or less) gives no grid to snap to:
// the rectangle is then left as the drag step left it.
void CPlageTracker::AdjustRect(int handle, RECT* rect) {
    const Pixels w = g_nLargeurJour;
    const Pixels x0 = g_nLargeurMarge;
    const Pixels y0 = g_nHauteurEntete;
    const Pixels h = g_nHauteurItem;
    if (!rect || w < 1 || h < 1) return;

    const bool creation = g_bCreation;
    const bool moveRows = !creation && g_bDeplacementY;
    if (creation) handle = hitRight;
    // One pixel past the right line of the last reachable column.
    const Pixels xMax = static_cast<Pixels>(g_nNbJoursVisibles) * w + x0 + 1;

    Pixels left = rect->left;
    Pixels top = rect->top;
    Pixels right = rect->right;
    Pixels bottom = rect->bottom;

    switch (handle) {
        case hitMiddle: {
            const Pixels width = right - left;
            if (moveRows) {
                top = y0 + Snap(top - y0, h);
                bottom = top + h;
            } else {
                top = g_rectPlage.top;
                bottom = g_rectPlage.bottom;
            }
            left = x0 + Snap(left - x0, w);
            right = left + width;
            break;
        }
        case hitRight:
            if (right > x0 && right >= xMax) {
                right = xMax;
            } else if (right > x0 && right >= left + w / 2) {
                right = x0 + Snap(right - x0, w);
            } else {
                // At or left of the first column's left line, or less than
                // half a column from the left edge: the bar keeps one column.
                right = left + w;
            }
            if (creation) {
                left = g_nXCreation;
                top = g_rectPlage.top;
                bottom = g_rectPlage.bottom;
                if (right <= left) right = left + w;
            }
            break;
        case hitLeft:
            if (left < xMax && left <= x0) {
                left = x0;  // not left of the first displayed day
            } else if (left < xMax && left <= right - w / 2) {
                // A left edge about half a column from the right edge can snap
                // up onto it, leaving less than a column: the bar keeps one
                // column instead.
                left = std::min(x0 + Snap(left - x0, w), right - w);
            } else {
                // At or past the right limit, or less than half a column from
                // the right edge: the bar keeps one column.
                left = right - w;
            }
            break;
        default:
            return;
    }
    rect->left = duvo::SaturateToInt32(left);
    rect->top = duvo::SaturateToInt32(top);
    rect->right = duvo::SaturateToInt32(right);
    rect->bottom = duvo::SaturateToInt32(bottom);
}

void CPlageTracker::OnChangedRect(const CRect&) {}

UINT CPlageTracker::GetHandleMask() const { return (1u << hitRight) | (1u << hitLeft); }
