#include "render/BandTarget.h"

#include "model/DUVOCtrl.h"
#include "platform/gdi/CDC.h"
#include "platform/window/WindowFromDC.h"

CibleBande::CibleBande(CDUVOCtrl& ctrl)
    : m_ctrl(ctrl), m_pCible(ctrl.m_pDCExterne ? ctrl.m_pDCExterne : ctrl.GetDC(nullptr, OLEDC_PAINTBKGND)) {
    if (!Fenetre()) return;
    if (!ctrl.m_rectRetrace.IsRectEmpty()) m_pCible->IntersectClipRect(&ctrl.m_rectRetrace);
    // A band drawn in another layout than the item column's last pass may
    // reach the column (a narrower column leaves its right part to the grid
    // and the header, a taller header reaches its top rows), and a paint
    // while the column is hidden leaves there whatever other windows drew:
    // the window no longer certainly shows the column. The column's own pass
    // records it again once drawn.
    if (!ctrl.iniAfficheItem || !ctrl.m_vue.MontreColonne(ctrl, ctrl.m_scrollBar.GetScrollPos()))
        ctrl.m_vue.ItemsTraces(ctrl, false);
}

bool CibleBande::Fenetre() const { return m_pCible && m_pCible != m_ctrl.m_pDCExterne; }

CibleBande::~CibleBande() {
    if (m_pCible && m_pCible != m_ctrl.m_pDCExterne) m_ctrl.ReleaseDC(m_pCible);
}

DessinExterne::DessinExterne(CDUVOCtrl& ctrl, CDC* pdc) : m_ctrl(ctrl), m_pAvant(ctrl.m_pDCExterne) {
    const bool fenetre =
        !pdc || (ctrl.GetSafeHwnd() && WindowFromDC(pdc->GetSafeHdc()) == ctrl.GetSafeHwnd());
    ctrl.m_pDCExterne = fenetre ? nullptr : pdc;
}

DessinExterne::~DessinExterne() { m_ctrl.m_pDCExterne = m_pAvant; }

bool DessinExterne::Actif() const { return m_ctrl.m_pDCExterne != nullptr; }
