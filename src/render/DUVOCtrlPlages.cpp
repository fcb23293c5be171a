// TracePlage: the grid band and its bars. It gathers the layout of the last
// paint and the records, opens the band over the grid area and draws the grid
// (render/GridBand.h), then the bars (render/BarPass.h), which leave behind
// the drawn-bar list, the bars' rows and their tracker and tooltip
// rectangles, and the press's table of them (model/TouchesPlages.h).
#include "model/DUVOCtrl.h"
#include "model/TouchesPlages.h"
#include "platform/window/CToolTipCtrl.h"
#include "render/BandTarget.h"
#include "render/BarPass.h"
#include "render/ControlGeometry.h"
#include "render/DCMemoire.h"
#include "render/GridBand.h"

void CDUVOCtrl::TracePlage() {
    EntreesGrille grille;
    grille.geometrie = GeometrieDuControle(*this);
    grille.zone = m_rectZone;
    grille.nNbJours = iniNbJours;
    grille.couleurFond = static_cast<COLORREF>(iniCouleurFond);

    EntreesPlages plages;
    plages.geometrie = grille.geometrie;
    plages.premierJour = iniPremierJour;
    plages.nNbJours = iniNbJours;
    plages.pPolicePlage = &m_fontPlage;
    plages.poseRectInfoBulle = [this](CPlage& plage, const CRect& rect) {
        m_infoBulle.SetToolRect(this, static_cast<UINT>(plage.IdInfoBulle), &rect, plage.OutilInfoBulle);
    };
    ModelePlages modele{m_tabPlages,   m_tabItems,    m_tabPlagesTracees, m_plageCourante,
                        m_itemCourant, m_jourCourant, m_nIndexPlage,      m_datesPlages};

    const CibleBande cible(*this);
    {
        CDCMemoire dc(cible, ZoneGrille(grille));
        TraceGrille(dc, grille);
        TracePlages(dc, plages, modele);
        m_infoBulle.SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(m_bInfoBulleActive), 0);
        m_infoBulle.SendMessage(TTM_UPDATE);
    }
    m_vue.GrilleTracee(*this, cible.Fenetre());
    // The press's table of the drawn bars, made while the pass's records
    // are still in the caches: the first press after a paint finds it made.
    m_touches.De(m_tabPlages, m_tabPlagesTracees);
}
