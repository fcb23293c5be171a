// TraceItem and TraceMiddle. TraceItem gathers the layout of the last paint
// and opens the band over the item column (render/ItemColumn.h), which draws
// the cells and writes the rows back into m_tabItems and m_tabGroupes, the two
// row counters and the working copies m_itemCourant and m_groupeCourant;
// NumeroteItems does the writing without the drawing, where ColonneMontree
// says the window shows the column already.
#include "model/DUVOCtrl.h"
#include "platform/gdi/CDC.h"
#include "render/BandTarget.h"
#include "render/DCMemoire.h"
#include "render/ItemColumn.h"

namespace {

duvo::render::ItemColumnLayout Disposition(const CDUVOCtrl& ctrl) {
    duvo::render::ItemColumnLayout layout;
    layout.largeurMarge = ctrl.iniLargeurMarge;
    layout.hauteurEntete = ctrl.iniHauteurEntete;
    layout.hauteurItem = ctrl.iniHauteurItem;
    layout.bas = ctrl.m_rectZone.bottom;
    layout.positionScroll = ctrl.m_scrollBar.GetScrollPos();
    layout.couleurFond = static_cast<COLORREF>(ctrl.iniCouleurFond);
    layout.afficheGroupe = ctrl.iniAfficheGroupe != FALSE;
    return layout;
}

duvo::render::ItemColumnRecords Enregistrements(CDUVOCtrl& ctrl) {
    return {ctrl.m_tabItems,         ctrl.m_tabGroupes,  ctrl.m_nNbLignesItems,
            ctrl.m_nNbLignesGroupes, ctrl.m_itemCourant, ctrl.m_groupeCourant};
}

}  // namespace

void CDUVOCtrl::TraceItem() {
    const duvo::render::ItemColumnLayout layout = Disposition(*this);
    // Without a window (or with a band that makes no image) nothing is drawn,
    // but the rows are numbered all the same: the bar pass, the hit tests and
    // the scroll range read them.
    const CibleBande cible(*this);
    {
        CDCMemoire dc(cible, duvo::render::ItemColumnArea(layout));
        duvo::render::TraceItemColumn(dc, layout, Enregistrements(*this));
    }
    m_vue.ItemsTraces(*this, cible.Fenetre());
}

// The window shows the item column exactly as the item pass would draw it
// now: the pass's pixels at this scroll position, its inputs unchanged since
// (model/VueFenetre.h), and every pixel of the column the window's own,
// nothing over it, waiting to be painted, drawing or recording there.
bool CDUVOCtrl::ColonneMontree() {
    if (m_pDCExterne || !m_vue.MontreColonne(*this, m_scrollBar.GetScrollPos())) return false;
    const CRect colonne = duvo::render::ItemColumnArea(Disposition(*this));
    return ShowsOwnPixels(&colonne) != FALSE;
}

// The pass on a context of no device, as without a window: the same rows,
// counters and working copies, nothing drawn. What the window shows is left
// as it was.
void CDUVOCtrl::NumeroteItems() {
    CDC aucun;
    duvo::render::TraceItemColumn(aucun, Disposition(*this), Enregistrements(*this));
}

void CDUVOCtrl::TraceMiddle() {}
