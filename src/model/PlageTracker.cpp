#include "model/PlageTracker.h"

#include <algorithm>

#include "model/GridGeometry.h"
#include "model/ModuleValues.h"

namespace {

// The grid as the module-level values give it: L, E, H and w of the last
// paint (no scroll; the adjustment works in client pixels).
GeometrieGrille GrilleDesValeursModule() {
    GeometrieGrille g;
    g.L = g_nLargeurMarge;
    g.E = g_nHauteurEntete;
    g.H = g_nHauteurItem;
    g.w = g_nLargeurJour;
    return g;
}

}  // namespace

// Handle codes: 8 the body (a move), 5 the right edge, 7 the left edge; any
// other code leaves the rectangle unchanged.
//
// A column width or row height below 1 pixel (a control no wider than its
// item column, a host-set row height of 0 or less) gives no grid to snap to:
// the rectangle is then left as the drag step left it.
void CPlageTracker::AdjustRect(int handle, RECT* rect) {
    const GeometrieGrille g = GrilleDesValeursModule();
    if (!rect || g.w < 1 || g.H < 1) return;

    const bool creation = g_bCreation;
    const bool moveRows = !creation && g_bDeplacementY;
    if (creation) handle = hitRight;
    const Pixels x0 = g.L;
    const Pixels w = g.w;
    // One pixel past the right line of the last reachable column.
    const Pixels xMax = g.XColonne(g_nNbJoursVisibles) + 1;

    Pixels left = rect->left;
    Pixels top = rect->top;
    Pixels right = rect->right;
    Pixels bottom = rect->bottom;

    switch (handle) {
        case hitMiddle: {
            const Pixels width = right - left;
            if (moveRows) {
                top = g.AccrocheLigne(top);
                bottom = top + g.H;
            } else {
                top = g_rectPlage.top;
                bottom = g_rectPlage.bottom;
            }
            left = g.AccrocheColonne(left);
            right = left + width;
            break;
        }
        case hitRight:
            if (right > x0 && right >= xMax) {
                right = xMax;
            } else if (right > x0 && right >= left + w / 2) {
                right = g.AccrocheColonne(right);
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
                left = std::min(g.AccrocheColonne(left), right - w);
            } else {
                // At or past the right limit, or less than half a column from
                // the right edge: the bar keeps one column.
                left = right - w;
            }
            break;
        default:
            return;
    }
    rect->left = EnCoordonnee(left);
    rect->top = EnCoordonnee(top);
    rect->right = EnCoordonnee(right);
    rect->bottom = EnCoordonnee(bottom);
}

void CPlageTracker::OnChangedRect(const CRect&) {}

UINT CPlageTracker::GetHandleMask() const { return (1u << hitRight) | (1u << hitLeft); }
