// One row of the chart, as the host added it.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CItem {
public:
    int NumItem = 0;       // m_nNbItems after AddItem incremented it: 1, 2, 3 ... since the last VideItem
    int IdItem = 0;        // the host's id; bars refer to it, not necessarily unique
    int Ligne = 0;         // 1-based display row of the last item-column pass; 0 while not shown
    COLORREF Couleur = 0;  // fill of the item's cell
    COLORREF CouleurBordure = 0;   // top-left colour of the cell's frame
    COLORREF CouleurBordure2 = 0;  // bottom-right colour of the cell's frame
    CString LibItem;
    CString LibInfoBulle;  // stored only
    int IdGroupe = 0;      // matched against CGroupe::IdGroupe
};
