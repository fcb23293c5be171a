// The control's paint: the band protocol's target and the corner band.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/DUVOCtrl.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "render/DCMemoire.h"

namespace {

// v held in the int range.
int EnInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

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
