// TraceItem and TraceMiddle. TraceItem gathers the layout of the last paint
// and opens the band over the item column (render/ItemColumn.h), which draws
// the cells and writes the rows back into m_tabItems and m_tabGroupes, the two
// row counters and the working copies m_itemCourant and m_groupeCourant.
#include "model/DUVOCtrl.h"
#include "render/BandTarget.h"
#include "render/DCMemoire.h"
#include "render/ItemColumn.h"

void CDUVOCtrl::TraceItem() {
    duvo::render::ItemColumnLayout layout;
    layout.largeurMarge = iniLargeurMarge;
    layout.hauteurEntete = iniHauteurEntete;
    layout.hauteurItem = iniHauteurItem;
    layout.bas = m_rectZone.bottom;
    layout.positionScroll = m_scrollBar.GetScrollPos();
    layout.couleurFond = static_cast<COLORREF>(iniCouleurFond);
    layout.afficheGroupe = iniAfficheGroupe != FALSE;

    // Without a window (or with a band that makes no image) nothing is drawn,
    // but the rows are numbered all the same: the bar pass, the hit tests and
    // the scroll range read them.
    const CibleBande cible(*this);
    {
        CDCMemoire dc(cible, duvo::render::ItemColumnArea(layout));
        duvo::render::TraceItemColumn(
            dc, layout,
            {m_tabItems, m_tabGroupes, m_nNbLignesItems, m_nNbLignesGroupes, m_itemCourant, m_groupeCourant});
    }
    m_vue.ItemsTraces(*this, cible.Fenetre());
}

void CDUVOCtrl::TraceMiddle() {}
