#include "render/DCMemoire.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/IntegerArithmetic.h"

namespace {

// b - a in 64 bits, held in [0, INT_MAX]: the side of a rectangle whose
// edges may lie two billion apart.
int Cote(LONG a, LONG b) { return duvo::SaturateTo<int>(std::max<std::int64_t>(std::int64_t{b} - a, 0)); }

}  // namespace

CDCMemoire::CDCMemoire(CDC* pCible, const CRect& rectBande) : m_pCible(pCible), m_rectBande(rectBande) {
    if (!pCible || !pCible->GetSafeHdc()) return;
    if (pCible->IsPrinting()) {
        // Shares the printer's context: the band draws on the page itself.
        Attach(pCible->GetSafeHdc());
        FillSolidRect(&m_rectBande, pCible->GetBkColor());
        return;
    }
    // A target that shows nothing (a control sized 0 x 0, a collapsed pane)
    // gets no image and no context: the band draws nowhere.
    CRect clip;
    if (pCible->GetClipBox(&clip) != SIMPLEREGION) return;
    if (!CreateCompatibleDC(pCible)) return;
    m_bEcran = true;

    CRect rectImage = m_rectBande;
    pCible->LPtoDP(&rectImage);
    pCible->LPtoDP(&clip);
    rectImage.IntersectRect(rectImage, clip);
    const int largeur = Cote(rectImage.left, rectImage.right);
    const int hauteur = Cote(rectImage.top, rectImage.bottom);
    if (largeur == 0 || hauteur == 0 || !m_image.CreateCompatibleBitmap(pCible, largeur, hauteur) ||
        !(m_pAncienBitmap = SelectObject(&m_image))) {
        // Nothing to show: the band's drawing lands nowhere.
        IntersectClipRect(0, 0, 0, 0);
        return;
    }
    SetMapMode(pCible->GetMapMode());
    SetWindowExt(pCible->GetWindowExt());
    SetViewportExt(pCible->GetViewportExt());
    pCible->DPtoLP(&rectImage);
    m_rectImage = rectImage;
    SetWindowOrg(m_rectImage.left, m_rectImage.top);
    m_bCopie = false;
    FillSolidRect(&m_rectBande, pCible->GetBkColor());
}

CDCMemoire::~CDCMemoire() {
    if (!m_bEcran) {
        if (GetSafeHdc()) Detach();
        return;
    }
    if (m_pAncienBitmap && !m_bCopie) {
        m_bCopie = true;
        m_pCible->BitBlt(m_rectImage.left, m_rectImage.top, Cote(m_rectImage.left, m_rectImage.right),
                         Cote(m_rectImage.top, m_rectImage.bottom), this, m_rectImage.left, m_rectImage.top,
                         SRCCOPY);
        SelectObject(m_pAncienBitmap);
    }
}
