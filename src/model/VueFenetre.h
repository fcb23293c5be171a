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
//
// A double click on a group's band opens or closes it and asks for the
// window's repaint: until the next pass, the window shows the full redraw of
// the control as it stood except that group's open state, and the paint may
// move rows instead of drawing them (render/DUVOCtrlBascule.cpp). The
// inputs of the header band, which does not depend on the rows, are kept
// too: that paint draws it again only when they changed.
#pragma once

#include <optional>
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
    // The double click has just opened or closed the group of index groupe
    // and asked for the window's repaint; serie is the window's update
    // serial right after that request (CWnd::GetUpdateSerial), or nothing
    // when a repaint was waiting already (what it covers may not be the
    // window's own pixels).
    void GroupeBascule(int groupe, std::optional<UINT> serie);
    // That group, while the window shows both bands as a full redraw of ctrl
    // at scroll position position would draw them if the group's open state
    // alone were back as it was, and serie is still the update serial of the
    // double click's request: nothing else asked for a repaint since, and no
    // pass drew.
    std::optional<int> Bascule(const CDUVOCtrl& ctrl, int position, UINT serie) const;
    // The header band has just been drawn, on the window when surFenetre.
    void EnteteTracee(const CDUVOCtrl& ctrl, bool surFenetre);
    // Whether the window shows the header ctrl would draw now.
    bool MontreEntete(const CDUVOCtrl& ctrl) const;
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
        // Whether ctrl's items and groups are those kept, but for the open
        // state of the group of index bascule (none: -1), which differs.
        bool Montre(const CDUVOCtrl& ctrl, int bascule) const;
    };
    static Grille GrilleDe(const CDUVOCtrl& ctrl);
    // What the header band is drawn from (render/HeaderBand.h).
    struct Entete {
        int L = 0, E = 0, bandes = 0, w = 0;
        LONG nbJours = 0;
        LONG gauche = 0, droite = 0;  // the zone's edges
        CString premierJour;
        bool afficheJours = false;
        LONG affichageSemaine = 0;
        LONG couleurFond = 0;
        bool operator==(const Entete&) const = default;
    };
    static Entete EnteteDe(const CDUVOCtrl& ctrl);
    // Montre, the group of index bascule (none: -1) open or closed since.
    bool MontreSauf(const CDUVOCtrl& ctrl, int position, int bascule) const;

    bool m_grille = false;
    int m_positionGrille = 0;
    Grille m_entreesGrille;
    std::vector<CArray<CJour>*> m_jours;  // the day lists the grid pass drew
    bool m_colonne = false;
    int m_positionColonne = 0;
    Colonne m_entreesColonne;
    std::optional<Entete> m_entete;
    std::optional<int> m_groupeBascule;  // the group of the double click since the last pass
    UINT m_serieBascule = 0;
};
