// What the control's window shows of the grid band and of the item column:
// for each, the scroll position and the inputs of the last pass that drew it
// on the window. A scroll may then move the window's pixels instead of
// drawing them again, but only while they are certainly what a full redraw
// of the control as it now stands would draw at that position.
//
// Every input the two passes draw from is kept or watched: the layout and
// the properties they read (by value), the bar font (its LOGFONT), the items
// and groups (their drawn fields, by value), the bars (no record written
// since the grid pass: the bar collection's change watcher that the pass
// marks, DatesPlages::kSuivi), and the day lists of the bars drawn with
// their days (their own change watcher, kSuiviJours, which nothing else
// uses). A pass on another target (a print's page, a container's context)
// leaves the window as it was and forgets what it showed.
#pragma once

#include <vector>

#include "platform/base/CArray.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/gdi/LOGFONT.h"

class CDUVOCtrl;
class CJour;

class VueFenetre {
public:
    static constexpr int kSuiviJours = 0;
    // An item's cell or a group's band, in the fields the item pass draws.
    struct Cellule {
        COLORREF couleur = 0, bordure = 0, bordure2 = 0;
        CString libelle;
        int idGroupe = 0;
        bool ouvert = false;
    };

    // The grid band has just been drawn, on the window when surFenetre.
    void GrilleTracee(CDUVOCtrl& ctrl, bool surFenetre);
    // The item column has just been drawn, on the window when surFenetre.
    void ItemsTraces(const CDUVOCtrl& ctrl, bool surFenetre);
    // Whether the window shows both as a full redraw of ctrl, as it now
    // stands, would draw them at scroll position position.
    bool Montre(const CDUVOCtrl& ctrl, int position) const;
    // Whether the window shows the item column as an item pass of ctrl, as
    // it now stands, would draw it at scroll position position (the pixels
    // of the last pass on the window, its inputs unchanged since).
    bool MontreColonne(const CDUVOCtrl& ctrl, int position) const;

private:
    // What the grid pass reads besides the bars, the items' rows and the
    // scroll position.
    struct Grille {
        int L = 0, E = 0, H = 0, w = 0;
        CString premierJour;
        CRect zone;
        LONG nbJours = 0;
        LONG couleurFond = 0;
        bool police = false;
        LOGFONT logPolice;
        bool operator==(const Grille&) const;
    };
    // What the item pass reads besides the scroll position, kept in place
    // from one pass to the next.
    struct Colonne {
        int L = 0, E = 0, H = 0;
        LONG bas = 0;
        LONG couleurFond = 0;
        bool afficheGroupe = false;
        std::vector<Cellule> items, groupes;
        void Garde(const CDUVOCtrl& ctrl);
        bool Montre(const CDUVOCtrl& ctrl) const;
    };
    static Grille GrilleDe(const CDUVOCtrl& ctrl);

    bool m_grille = false;
    int m_positionGrille = 0;
    Grille m_entreesGrille;
    std::vector<CArray<CJour>*> m_jours;  // the day lists the grid pass drew
    bool m_colonne = false;
    int m_positionColonne = 0;
    Colonne m_entreesColonne;
};
