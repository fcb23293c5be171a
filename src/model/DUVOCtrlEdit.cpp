// The two population methods that draw: ModifPlage repaints the bars at once,
// DeletePlage refreshes the whole control.
#include "model/DUVOCtrl.h"

namespace {

// The keep value of ModifPlage's texts. Compared byte for byte over the whole
// text, so " -1" or "-1" followed by a NUL byte is stored, not kept.
bool EstValeurConservee(const CString& texte) { return texte.bytes() == "-1"; }

}  // namespace

// Modifiee is left alone and the tooltip keeps the text AddPlage gave it; the
// new LibInfoBulle is what Save reports.
void CDUVOCtrl::ModifPlage(LONG IdPlage, CString LibPlage, CString LibInfoBulle, LONG CouleurFond,
                           LONG CouleurBordure, CString DateDebut, CString DateFin) {
    const int index = TrouvePlage(IdPlage);
    if (index < 0) return;

    if (!EstValeurConservee(LibPlage)) m_plageCourante.LibPlage = LibPlage;
    if (!EstValeurConservee(LibInfoBulle)) m_plageCourante.LibInfoBulle = LibInfoBulle;
    if (!EstValeurConservee(DateDebut)) m_plageCourante.DateDebut = DateDebut;
    if (!EstValeurConservee(DateFin)) m_plageCourante.DateFin = DateFin;
    // Colours have no keep value: -1 is stored as 0xFFFFFFFF.
    m_plageCourante.CouleurBordure = static_cast<COLORREF>(CouleurBordure);
    m_plageCourante.CouleurFond = static_cast<COLORREF>(CouleurFond);

    m_tabPlages.SetAt(index, m_plageCourante);
    TracePlage();
}

// Only bars listed by the last bar pass can be deleted; entries that
// designate no bar are skipped.
//
// The entries after the removed bar are moved down with their bars, and the
// removed bar's entries dropped, so that the list keeps naming the bars that
// were drawn until the next pass rebuilds it: without that, a second call
// before the repaint, or a press, would reach bars that were never drawn.
//
// The bar is the one carrying IdPlage that comes first in the list; with
// none, the working copy and m_nIndexPlage are left at the last entry that
// designates a bar, as a scan of the list leaves them.
void CDUVOCtrl::DeletePlage(LONG IdPlage) {
    int rang = -1;
    m_indexPlages.PourChaque(IdPlage, [&](int position) {
        const int r = m_indexTracees.Premier(position);
        if (r >= 0 && (rang < 0 || r < rang)) rang = r;
    });
    if (rang < 0) {
        for (int k = m_tabPlagesTracees.GetSize() - 1; k >= 0; --k) {
            const int index = m_tabPlagesTracees.GetAt(k);
            if (!m_tabPlages.IsValidIndex(index)) continue;
            m_nIndexPlage = index;
            m_plageCourante = m_tabPlages.GetAt(index);
            break;
        }
        return;
    }

    const int index = m_tabPlagesTracees.GetAt(rang);
    m_nIndexPlage = index;
    m_plageCourante = m_tabPlages.GetAt(index);

    if (m_plageCourante.pJours) m_plageCourante.pJours->RemoveAll();
    // The working copy lets go of tracker and day list; removing the element
    // releases them.
    m_plageCourante.pTracker.reset();
    m_plageCourante.pJours.reset();
    m_infoBulle.DelTool(this, static_cast<UINT>(m_plageCourante.IdInfoBulle));
    m_tabPlages.RemoveAt(index);
    m_tabPlages.FreeExtra();

    for (int j = m_tabPlagesTracees.GetSize() - 1; j >= 0; --j) {
        const int entree = m_tabPlagesTracees.GetAt(j);
        if (entree == index) {
            m_tabPlagesTracees.RemoveAt(j);
        } else if (entree > index) {
            m_tabPlagesTracees.SetAt(j, entree - 1);
        }
    }

    m_nPlageActive = -1;
    Refresh();
}
