// The header band above the planning grid: a row of month labels, a row of
// week labels and, when the day row is shown, one cell per day with the French
// weekday letter and the day of the month ("D20", "L21" …).
//
// The band is a function of the values below, drawn on any device context in
// client coordinates; CDUVOCtrl::TraceEntete gathers them from the control and
// opens the band (M, 0, W, H + 1) around the drawing. Column k (from 0) starts
// at x = M + k × w and shows the first day + k days; the band draws n + 2
// columns, up to two beyond the n that the width was divided into.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CDC;

namespace duvo::render {

struct HeaderBand {
    int nLargeurMarge = 0;                      // M: left edge of the band and of column 0
    int nHauteurEntete = 0;                     // H: the band covers y = 0 … H
    int nNbBandesEntete = 3;                    // D: header rows, 3 with the day row, 2 without; h = H / D
    int nLargeurJour = 0;                       // w: width of one day column
    int nNbJours = 0;                           // n: day columns the width was divided into
    int nDroite = 0;                            // W: right edge of the band
    CString premierJour;                        // date string (YYYYMMDD…) of column 0
    bool bAfficheJours = true;                  // the day row with its separators and cells
    int nAffichageSemaine = 1;                  // week label prefix: 1 "Semaine n\xB0", any other "N\xB0"
    COLORREF couleurFond = RGB(255, 255, 255);  // fill of (M, 0, W, H)

    // The band rectangle (M, 0, W, H + 1); a header height of INT_MAX gives
    // the bottom INT_MAX instead of an overflowing edge.
    CRect Area() const;

    // Draws the band on dc with dc's current text colour and background mode;
    // the fill sets the background colour that the labels' boxes take. The
    // pen and font selected before are selected back at the end.
    //
    // Nothing is drawn when there is no band to draw into: w <= 0, D <= 0,
    // W <= M or H < 0 (the band (M, 0, W, H + 1) is then empty, and a
    // printing surface, which nothing clips, would otherwise receive lines
    // and labels outside it).
    //
    // Columns are drawn only as far as anything of them can be visible on dc
    // (its clip box, or its whole area on a device without pixels): columns
    // wholly left of it are skipped, and the walk stops 31 columns after the
    // last one that starts left of its right edge, so that the month and week
    // blocks running across that edge still close where the full walk closes
    // them. Any number of days and any column width therefore take time in
    // proportion to the visible width only, and what can be seen is what
    // the full n + 2 columns would show.
    void Draw(CDC& dc) const;
};

}  // namespace duvo::render
