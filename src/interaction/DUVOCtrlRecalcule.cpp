// A bar's rectangle on screen turned back into the days and the row it
// covers: the inverse of the bar geometry of the bar pass. It draws and fires
// nothing; the press handler and the drag step fire MovePlage and repaint.
#include "model/DUVOCtrl.h"

#include <cstdlib>

#include "model/PlageTracker.h"
#include "platform/base/IntegerArithmetic.h"
#include "render/ControlGeometry.h"

// Steps, on bar i worked on in m_plageCourante, with the inverses of the grid
// geometry (model/GridGeometry.h):
//   columns  c0 = floor((R.left - L) / w), n = Arrondi(|R.left - R.right| / w)
//            in 32-bit float; the bar covers days P0 + c0 .. P0 + c0 + n - 1
//   row      the bottom edge gives the 1-based display row
//            (R.bottom - E + s) / H, s the rows scrolled up in pixels
//   item     kept when that row is the bar's own item's row; otherwise the
//            last item shown on that row, and with none the bar stays as it
//            was (no dates, no rectangle, no mark)
// The columns are taken before R is normalized, the row after.
//
// A column width or row height below 1 pixel (a control no wider than its
// item column, a host-set row height of 0 or less) gives no grid to convert
// to: the bar is then left unchanged, as for a row without item.
void CDUVOCtrl::RecalculePlage(CRect R, int i) {
    if (!m_tabPlages.IsValidIndex(i)) return;
    m_plageCourante = m_tabPlages[i];

    const GeometrieGrille g = GeometrieDuControle(*this);
    if (g.w < 1 || g.H < 1) return;

    const Pixels c0 = g.ColonneSous(R.left);
    const Pixels n = g.JoursDeLargeur(std::llabs(Pixels{R.left} - R.right));
    const Pixels c1 = c0 + n;

    Pixels ligneActuelle = 0;
    if (m_tabItems.IsValidIndex(m_plageCourante.IndexItem)) {
        m_itemCourant = m_tabItems[m_plageCourante.IndexItem];
        ligneActuelle = m_itemCourant.Ligne;
    }

    R.NormalizeRect();

    const Pixels ligne = g.LigneDuBas(R.bottom);
    if (ligne != ligneActuelle) {
        bool trouve = false;
        for (int k = 0; k < m_tabItems.GetSize(); ++k) {
            m_itemCourant = m_tabItems[k];
            if (m_itemCourant.Ligne != 0 && m_itemCourant.Ligne == ligne) {
                m_plageCourante.IdItem = m_itemCourant.IdItem;
                m_plageCourante.IndexItem = k;
                trouve = true;
            }
        }
        if (!trouve) return;
    }

    CDateJulienne jour = g.P0;
    jour.AddJours(duvo::SaturateTo<int>(c0));
    m_plageCourante.DateDebut = jour.Format("%Y%m%d000000");
    jour.AddJours(duvo::SaturateTo<int>(c1 - c0 - 1));
    m_plageCourante.DateFin = jour.Format("%Y%m%d000000");

    if (m_plageCourante.pTracker) m_plageCourante.pTracker->m_rect = R;
    m_plageCourante.Modifiee = true;
    m_tabPlages.SetAt(i, m_plageCourante);
}
