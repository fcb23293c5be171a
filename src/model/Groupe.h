// One group band, as the host added it.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CGroupe {
public:
    int NumGroupe = 0;             // m_nNbGroupes after AddGroupe incremented it
    int IdGroupe = 0;              // the host's id; items refer to it
    int Ligne = 0;                 // 1-based display row of the band given by the last item-column pass
    COLORREF Couleur = 0;          // band fill
    COLORREF CouleurBordure = 0;   // top-left frame colour
    COLORREF CouleurBordure2 = 0;  // bottom-right frame colour
    CString LibGroupe;
    CString LibInfoBulle;  // stored only
    bool Ouvert = false;   // the group's items are shown under the band
};
