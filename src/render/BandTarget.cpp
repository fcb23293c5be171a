#include "render/BandTarget.h"

#include "model/DUVOCtrl.h"
#include "platform/gdi/CDC.h"

CibleBande::CibleBande(CDUVOCtrl& ctrl)
    : m_ctrl(ctrl),
      m_pCible(ctrl.m_pDCImpression ? ctrl.m_pDCImpression : ctrl.GetDC(nullptr, OLEDC_PAINTBKGND)) {}

CibleBande::~CibleBande() {
    if (m_pCible && m_pCible != m_ctrl.m_pDCImpression) m_ctrl.ReleaseDC(m_pCible);
}

ImpressionEnCours::ImpressionEnCours(CDUVOCtrl& ctrl, CDC* pdc)
    : m_ctrl(ctrl), m_pAvant(ctrl.m_pDCImpression) {
    ctrl.m_pDCImpression = pdc && pdc->IsPrinting() ? pdc : nullptr;
}

ImpressionEnCours::~ImpressionEnCours() { m_ctrl.m_pDCImpression = m_pAvant; }
