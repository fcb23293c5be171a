// The bars of the planning grid, drawn over the grid in the order of
// m_tabPlages, and the geometry they leave behind for hit testing, dragging
// and tooltips until the next pass: each drawn bar's row, tracker rectangle,
// style and handle size, its tooltip rectangle, and the list of drawn bars.
//
// The pass writes into the control's records, so they are handed to it
// explicitly (ModelePlages): the bars (rows and trackers written back), the
// items (read for the rows), the drawn-bar list (rebuilt) and the working
// copies, which are left holding the last bar, item and day entry processed
// and the index of the last bar drawn.
#pragma once

#include <functional>

#include "model/DatesPlages.h"
#include "model/GridGeometry.h"
#include "model/Item.h"
#include "model/Jour.h"
#include "model/Plage.h"
#include "platform/base/CArray.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"

class CDC;
class CFont;

struct EntreesPlages {
    GeometrieGrille geometrie;  // L, E, H, w, p and P0
    CString premierJour;        // iniPremierJour: its first eight characters are what bar dates compare with
    LONG nNbJours = 1;          // N: the day after the range is P0 + N
    CFont* pPolicePlage = nullptr;  // m_fontPlage, for the labels
    // Gives the bar's tooltip tool (its IdInfoBulle) its rectangle (client
    // coordinates); may keep in the bar where the tool is.
    std::function<void(CPlage& plage, const CRect& rect)> poseRectInfoBulle;
};

struct ModelePlages {
    CArray<CPlage>& plages;      // m_tabPlages
    const CArray<CItem>& items;  // m_tabItems
    CArray<int>& tracees;        // m_tabPlagesTracees
    CPlage& plageCourante;       // m_plageCourante
    CItem& itemCourant;          // m_itemCourant
    CJour& jourCourant;          // m_jourCourant
    int& indexPlage;             // m_nIndexPlage
    DatesPlages& dates;          // m_datesPlages, which bars lie outside the shown dates
};

// For each bar, in array order: its row is copied from its item (a bar whose
// IndexItem designates no item keeps its stored Ligne); a bar wholly before
// the first displayed day or wholly on or after the day after the range is
// skipped unless it is selected; every other bar is listed, drawn (its day
// blocks, its fill, its black outline and handles, its white label) and
// written back with its rectangles. A listed bar that lies wholly outside
// what dc can reach (render/ReachableArea.h) gets its rectangles and its
// tracker's style all the same, but none of its drawing calls, which could
// change no pixel (on a printing surface, only what lies off the page is
// left out). Draws on dc in client coordinates; the
// text colour is left white, the background mode transparent, and the pen,
// brush and font are restored.
void TracePlages(CDC& dc, const EntreesPlages& entrees, ModelePlages& modele);
