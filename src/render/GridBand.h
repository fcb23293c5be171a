// The planning grid under the bars: its background, the row lines, the day
// lines, the shading of weekends and French public holidays, and the
// holidays' names written upward in their columns.
#pragma once

#include <optional>

#include "model/GridGeometry.h"
#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"

class CDC;

struct EntreesGrille {
    GeometrieGrille geometrie;  // L, E, H, w and P0; the scroll position is not read
    CRect zone;                 // m_rectZone: ZW = right - left, ZH = bottom - top
    LONG nNbJours = 1;          // N, the number of day columns
    COLORREF couleurFond = RGB(255, 255, 255);
};

// The grid area G = (L, E + 1, ZW, Z.bottom), in client coordinates.
CRect ZoneGrille(const EntreesGrille& entrees);

// Draws the grid on dc, in this order: G filled with couleurFond; the row
// lines at y = E + H, E + 2H, … up to ZH; then, column after column, each
// day's line at its left edge from y = E to Z.bottom after the shading and
// name of the column before it. The lines do not move with scrolling. Only
// what can fall inside dc's clip box (on a device that only records, its
// area) is drawn: the loops start and stop at its edges, so any layout (two
// billion days, a row height of 0) takes time in proportion to that area. The device context's pen and font
// are restored afterwards; its text colour and background mode are left as the grid set them (black,
// transparent).
void TraceGrille(CDC& dc, const EntreesGrille& entrees);

// The top of the rows the public holidays' names of the columns the grid
// draws can reach, or nothing when no name shows. The names are the only
// part of the grid that does not repeat from one row to the next: they stand
// on the grid's bottom edge, whatever the rows. dc measures them.
std::optional<Pixels> HautNomsFeries(CDC& dc, const EntreesGrille& entrees);
