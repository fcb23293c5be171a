// The control's paint: the layout of the paint, the module-level values the
// tracker reads, the four bands, the scroll bar; the band protocol's target
// and the corner band.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "model/DUVOCtrl.h"
#include "model/ModuleValues.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "render/DCMemoire.h"

namespace {

// The scroll bar's width, taken off the right of the bounds while it shows.
constexpr int kLargeurScroll = 17;

// v held in the int range.
int EnInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// a / b computed in floating point and rounded up toward +infinity, held in
// the int range; b > 0. Operands of up to 2^33 in magnitude are exact in a
// double and so is the rounding up of their quotient.
int PlafondDivision(std::int64_t a, std::int64_t b) {
    return EnInt(static_cast<std::int64_t>(std::ceil(static_cast<double>(a) / static_cast<double>(b))));
}

}  // namespace

// Every sum and difference of the layout is taken in 64 bits and held in the
// int range, so that hostile values (a day count of 2 147 483 647, a margin
// wider than the control, a header taller than it, bounds of 0 x 0) give a
// defined layout: bands without area, which paint nothing.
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
    // 3. Against the visible rows of the previous paint.
    const std::int64_t nbLignes = std::int64_t{m_nNbLignesItems} + m_nNbLignesGroupes;
    m_bScrollVisible = nbLignes >= m_nNbLignesVisibles;
    // 4.
    if (m_bScrollVisible) {
        m_rectZone.right = EnInt(std::int64_t{m_rectZone.right} - kLargeurScroll);
        m_scrollBar.SetWindowPos(nullptr, m_rectZone.right, 0, kLargeurScroll, m_rectZone.bottom,
                                 SWP_NOZORDER);
        m_scrollBar.ShowScrollBar(TRUE);
    } else {
        m_scrollBar.ShowScrollBar(FALSE);
    }
    // 5. iniNbJours is at least 1 through its change handler; a value written
    // around it counts as 1 here rather than dividing by zero.
    const std::int64_t W = std::int64_t{m_rectZone.right} - m_rectZone.left;
    const std::int64_t nbJours = std::max<LONG>(iniNbJours, 1);
    m_nLargeurJour = PlafondDivision(W - iniLargeurMarge, nbJours);
    // 6. A row height of 0 or below fits no row (the division has no sense
    // there): 0 visible rows, so every later paint shows the scroll bar.
    const std::int64_t hauteurLignes = std::int64_t{m_rectZone.bottom} - m_rectZone.top - iniHauteurEntete;
    m_nNbLignesVisibles = iniHauteurItem > 0 ? PlafondDivision(hauteurLignes, iniHauteurItem) : 0;
    // 7.
    g_bDeplacementY = iniDeplacementY;
    g_nLargeurJour = m_nLargeurJour;
    g_nHauteurItem = iniHauteurItem;
    g_nHauteurEntete = iniHauteurEntete;
    // 8.
    if (m_nLargeurJour != 0) {
        g_nNbJoursVisibles = EnInt(nbJours + iniLargeurMarge > W ? nbJours - 1 : nbJours);
    }
    // 9.
    TraceEntete();
    TracePlage();
    // 10.
    m_scrollBar.SetScrollRange(0, EnInt(nbLignes - m_nNbLignesVisibles + 1), TRUE);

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
        const CRect bande(0, 0, iniLargeurMarge, EnInt(std::int64_t{iniHauteurEntete} + 1));
        CDCMemoire dc(pCible, bande);
        dc.FillSolidRect(&bande, iniCouleurFond);
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        dc.MoveTo(0, iniHauteurEntete);
        dc.LineTo(iniLargeurMarge, iniHauteurEntete);
    }
    RendCibleBande(pCible);
}
