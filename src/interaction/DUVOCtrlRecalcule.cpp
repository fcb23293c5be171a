// A bar's rectangle on screen turned back into the days and the row it
// covers: the inverse of the bar geometry of the bar pass. It draws and fires
// nothing; the press handler and the drag step fire MovePlage and repaint.
#include "model/DUVOCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "calendar/DateChaine.h"
#include "model/PlageTracker.h"
#include "platform/base/IntegerArithmetic.h"

namespace {

// Pixel arithmetic is done in 64 bits: rectangle edges, margin, header and
// scroll offset may each be anywhere in the 32-bit range.
using Pixels = std::int64_t;

}  // namespace

// f + 0.5 (f - 0.5 below zero) is taken in double precision, so that the
// shift itself never rounds: 0.49999997f gives 0, not 1. A value beyond the
// int range saturates at its end; NaN gives 0.
int CDUVOCtrl::Arrondi(float f) {
    if (std::isnan(f)) return 0;
    double decale = 0.0;
    if (f > 0) {
        decale = static_cast<double>(f) + 0.5;
    } else if (f < 0) {
        decale = static_cast<double>(f) - 0.5;
    }
    if (decale >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (decale <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(decale);
}

// Steps, on bar i worked on in m_plageCourante:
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

    const Pixels w = m_nLargeurJour;
    const Pixels H = iniHauteurItem;
    if (w < 1 || H < 1) return;
    const Pixels L = iniLargeurMarge;
    const Pixels E = iniHauteurEntete;
    const Pixels s = static_cast<Pixels>(m_scrollBar.GetScrollPos()) * H;

    const Pixels wpx = std::llabs(static_cast<Pixels>(R.left) - R.right);
    const Pixels c0 = duvo::FloorDiv<Pixels>(static_cast<Pixels>(R.left) - L, w);
    const Pixels n = Arrondi(static_cast<float>(wpx) / static_cast<float>(w));
    const Pixels c1 = c0 + n;

    Pixels ligneActuelle = 0;
    if (m_tabItems.IsValidIndex(m_plageCourante.IndexItem)) {
        m_itemCourant = m_tabItems[m_plageCourante.IndexItem];
        ligneActuelle = m_itemCourant.Ligne;
    }

    R.NormalizeRect();

    const Pixels ligne = (static_cast<Pixels>(R.bottom) - E + s) / H;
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

    CDateJulienne jour = DateFromChaine(iniPremierJour);
    jour.AddJours(duvo::SaturateToInt32(c0));
    m_plageCourante.DateDebut = jour.Format("%Y%m%d000000");
    jour.AddJours(duvo::SaturateToInt32(c1 - c0 - 1));
    m_plageCourante.DateFin = jour.Format("%Y%m%d000000");

    if (m_plageCourante.pTracker) m_plageCourante.pTracker->m_rect = R;
    m_plageCourante.Modifiee = true;
    m_tabPlages.SetAt(i, m_plageCourante);
}
