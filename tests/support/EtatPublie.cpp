/*
 * Copies what a planning shows and holds into one plain value: the form's pixels, the control's
 * bars, rows and counters, its current bar, item and group, and the scroll bar. The lists are
 * filled in index order, so two snapshots can be compared entry by entry. Nothing is painted or
 * dispatched here, so the caller must bring the planning up to date first.
 */
#include "support/EtatPublie.h"

#include "model/DUVOCtrl.h"
#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "platform/gdi/Surface.h"
#include "support/Planning.h"

namespace duvo::test {

EtatPublie EtatDe(const Planning& p) {
    EtatPublie e;
    const duvo::gdi::Surface& s = p.form.GetSurface();
    // Row by row: on a surface 600 wide, the pixel at (5, 2) lands at index 1205.
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) e.pixels.push_back(s.GetColor(x, y));
    const CDUVOCtrl& c = p.ctrl;
    for (int k = 0; k < c.m_tabPlagesTracees.GetSize(); ++k) e.tracees.push_back(c.m_tabPlagesTracees[k]);
    for (int i = 0; i < c.m_tabPlages.GetSize(); ++i) {
        const CPlage& b = c.m_tabPlages[i];
        // A bar without a tracker still adds an entry, an empty rectangle, so that index i stays
        // bar i.
        e.rects.push_back(b.pTracker ? b.pTracker->m_rect : CRect(0, 0, 0, 0));
        const auto tool = c.m_infoBulle.FindTool(&c, static_cast<UINT>(b.IdInfoBulle));
        // -1 on all sides marks a bar with no tooltip tool, distinct from a tool whose rectangle
        // is all zeros.
        e.bulles.push_back(tool ? tool->rect : CRect(-1, -1, -1, -1));
        e.lignes.push_back(b.Ligne);
        e.selection.push_back(b.Selectionnee);
    }
    // Items and then groups follow the bars in the same list, so this order is part of the result.
    for (int i = 0; i < c.m_tabItems.GetSize(); ++i) e.lignes.push_back(c.m_tabItems[i].Ligne);
    for (int i = 0; i < c.m_tabGroupes.GetSize(); ++i) e.lignes.push_back(c.m_tabGroupes[i].Ligne);
    e.nbItems = c.m_nNbLignesItems;
    e.nbGroupes = c.m_nNbLignesGroupes;
    e.nbVisibles = c.m_nNbLignesVisibles;
    e.indexPlage = c.m_nIndexPlage;
    e.idCourante = c.m_plageCourante.IdPlage;
    e.ligneCourante = c.m_plageCourante.Ligne;
    e.active = c.m_nPlageActive;
    e.armee = c.m_bPlageActive;
    e.rectArme = g_rectPlage;
    const CItem& item = c.m_itemCourant;
    e.itemCourant = {item.NumItem, item.IdItem, item.Ligne, static_cast<int>(item.Couleur), item.IdGroupe};
    e.libItem = item.LibItem;
    const CGroupe& groupe = c.m_groupeCourant;
    e.groupeCourant = {groupe.NumGroupe, groupe.IdGroupe, groupe.Ligne, static_cast<int>(groupe.Couleur),
                       groupe.Ouvert};
    e.libGroupe = groupe.LibGroupe;
    c.m_scrollBar.GetScrollRange(&e.scrollMin, &e.scrollMax);
    e.scrollPos = c.m_scrollBar.GetScrollPos();
    e.zone = c.m_rectZone;
    return e;
}

}  // namespace duvo::test
