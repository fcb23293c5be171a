// TraceEntete: the header band. It gathers the layout of the last paint and
// the properties the header reads, opens the band (M, 0, W, H + 1) on the
// band target and draws the header in it (render/HeaderBand.h).
#include "model/DUVOCtrl.h"
#include "model/GridGeometry.h"
#include "render/BandTarget.h"
#include "render/DCMemoire.h"
#include "render/HeaderBand.h"

void CDUVOCtrl::TraceEntete() {
    duvo::render::HeaderBand entete;
    entete.nLargeurMarge = iniLargeurMarge;
    entete.nHauteurEntete = iniHauteurEntete;
    entete.nNbBandesEntete = m_nNbBandesEntete;
    entete.nLargeurJour = m_nLargeurJour;
    entete.nNbJours = iniNbJours;
    // W is a width used as the right edge (the bounds start at x = 0); bounds
    // two billion pixels apart give INT_MAX instead of an overflow.
    entete.nDroite = EnCoordonnee(Pixels{m_rectZone.right} - m_rectZone.left);
    entete.premierJour = iniPremierJour;
    entete.bAfficheJours = iniAfficheJours != FALSE;
    entete.nAffichageSemaine = iniAffichageSemaine;
    entete.couleurFond = static_cast<COLORREF>(iniCouleurFond);

    const CibleBande cible(*this);
    {
        CDCMemoire dc(cible, entete.Area());
        entete.Draw(dc);
    }
    m_vue.EnteteTracee(*this, cible.Fenetre());
}
