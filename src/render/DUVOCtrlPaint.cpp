// The control's paint: the layout of the paint, the module-level values the
// tracker reads, the four bands, the scroll bar; the band protocol's target
// and the corner band.
#include <cstdint>

#include "model/DUVOCtrl.h"
#include "model/ModuleValues.h"
#include "platform/base/IntegerArithmetic.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "render/DCMemoire.h"
#include "render/PaintLayout.h"

void CDUVOCtrl::OnDraw(CDC* pdc, const CRect& rcBounds, const CRect&) {
    // The bands of this paint draw on a printing surface directly (step 1 of
    // the band protocol); a screen paint's context is not used.
    CDC* const pImpressionAvant = m_pDCImpression;
    m_pDCImpression = pdc && pdc->IsPrinting() ? pdc : nullptr;

    // 1.
    m_rectZone = rcBounds;
    // 2.
    if (iniAfficheItem) {
        TraceCoin();
        TraceItem();
    }
    // 3. to 6. Against the visible rows of the previous paint.
    EntreesMiseEnPage entrees;
    entrees.bornes = rcBounds;
    entrees.nNbJours = iniNbJours;
    entrees.nLargeurMarge = iniLargeurMarge;
    entrees.nHauteurEntete = iniHauteurEntete;
    entrees.nHauteurItem = iniHauteurItem;
    entrees.nNbLignesItems = m_nNbLignesItems;
    entrees.nNbLignesGroupes = m_nNbLignesGroupes;
    entrees.nNbLignesVisiblesAvant = m_nNbLignesVisibles;
    const MiseEnPage miseEnPage = CalculeMiseEnPage(entrees);
    m_bScrollVisible = miseEnPage.bScrollVisible;
    m_rectZone = miseEnPage.zone;
    if (m_bScrollVisible) {
        m_scrollBar.SetWindowPos(nullptr, m_rectZone.right, 0, kLargeurScroll, m_rectZone.bottom,
                                 SWP_NOZORDER);
        m_scrollBar.ShowScrollBar(TRUE);
    } else {
        m_scrollBar.ShowScrollBar(FALSE);
    }
    m_nLargeurJour = miseEnPage.nLargeurJour;
    m_nNbLignesVisibles = miseEnPage.nNbLignesVisibles;
    // 7.
    g_bDeplacementY = iniDeplacementY;
    g_nLargeurJour = m_nLargeurJour;
    g_nHauteurItem = iniHauteurItem;
    g_nHauteurEntete = iniHauteurEntete;
    // 8.
    if (miseEnPage.nNbJoursVisibles) g_nNbJoursVisibles = *miseEnPage.nNbJoursVisibles;
    // 9.
    TraceEntete();
    TracePlage();
    // 10.
    m_scrollBar.SetScrollRange(0, miseEnPage.nScrollMax, TRUE);

    m_pDCImpression = pImpressionAvant;
}

BOOL CDUVOCtrl::OnEraseBkgnd(CDC*) { return FALSE; }

CDC* CDUVOCtrl::PrendCibleBande() {
    return m_pDCImpression ? m_pDCImpression : GetDC(nullptr, OLEDC_PAINTBKGND);
}

void CDUVOCtrl::RendCibleBande(CDC* pCible) {
    // A printing surface stays with the print.
    if (pCible && pCible != m_pDCImpression) ReleaseDC(pCible);
}

void CDUVOCtrl::TraceCoin() {
    CDC* pCible = PrendCibleBande();
    {
        // A header height of INT_MAX: the band's bottom stays INT_MAX
        // instead of overflowing.
        const CRect bande(0, 0, iniLargeurMarge, duvo::SaturateTo<LONG>(std::int64_t{iniHauteurEntete} + 1));
        CDCMemoire dc(pCible, bande);
        dc.FillSolidRect(&bande, iniCouleurFond);
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        dc.MoveTo(0, iniHauteurEntete);
        dc.LineTo(iniLargeurMarge, iniHauteurEntete);
    }
    RendCibleBande(pCible);
}
