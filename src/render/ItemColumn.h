// The item column: the band at the left of the chart, under the header, with
// one cell per display row. Without group bands every item has a row, in the
// order the host added them; with group bands every group has a row (its band,
// label on the right and an expand box on the left) followed, while the group
// is expanded, by the rows of its items.
//
// Drawing the column also numbers the display rows, and the rest of the
// control depends on that numbering: the bar pass places each bar on its
// item's Ligne, the hit tests turn a y back into a row with it and the scroll
// range counts the two row counters. The numbering always covers every
// record; only the drawing is limited to the cells that can be seen.
#pragma once

#include "model/Groupe.h"
#include "model/Item.h"
#include "platform/base/CArray.h"
#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"

class CDC;

namespace duvo::render {

// What the column is drawn from: the layout of the last paint and the
// properties it reads.
struct ItemColumnLayout {
    int largeurMarge = 0;    // L, the column's width
    int hauteurEntete = 0;   // E; the column starts at y = E + 1
    int hauteurItem = 0;     // H, the row height
    int bas = 0;             // bottom edge of the bounds of the last paint
    int positionScroll = 0;  // p; the rows are scrolled up by p * H pixels
    COLORREF couleurFond = 0;
    bool afficheGroupe = false;
};

// What the pass writes, in place: each numbered record's Ligne in its array,
// the two row counters, and the working copies left holding the last item and
// the last group processed.
struct ItemColumnRecords {
    CArray<CItem>& items;
    CArray<CGroupe>& groupes;
    int& nbLignesItems;
    int& nbLignesGroupes;
    CItem& itemCourant;
    CGroupe& groupeCourant;
};

// The column's band, (0, E + 1, L, bas); a header height of INT_MAX gives the
// top INT_MAX instead of an overflowing edge.
CRect ItemColumnArea(const ItemColumnLayout& layout);

// Fills the band with the background colour, draws every cell that can be
// seen (see below) and numbers every record. dc draws in client coordinates;
// the band over ItemColumnArea is already open on it.
//
// What can be seen: what drawing on dc can reach (render/ReachableArea.h:
// its clip box, or the area of a device without pixels), and on screen only
// the band (on a printing surface, which nothing clips to the band, a row
// below it still lands on the page). Cells outside it are not drawn, so the
// work of drawing is bounded by the visible rows whatever the number of
// records.
void TraceItemColumn(CDC& dc, const ItemColumnLayout& layout, ItemColumnRecords records);

}  // namespace duvo::render
