// The control's paint: OnDraw, which lays the chart out from the bounds,
// publishes the module-level values the tracker reads and paints the four
// bands and the scroll bar (after a group's toggle, the item column and the
// grid only where they change); and the corner band.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "model/DUVOCtrl.h"
#include "model/ModuleValues.h"
#include "platform/base/IntegerArithmetic.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "render/BandTarget.h"
#include "render/DCMemoire.h"
#include "render/PaintLayout.h"
#include "render/Retrace.h"

namespace {

// What the layout of a paint reads: the bounds, the properties, the rows
// this paint's item column numbered and the rows that fitted at the previous
// paint.
EntreesMiseEnPage EntreesDe(const CDUVOCtrl& ctrl, const CRect& bornes) {
    EntreesMiseEnPage e;
    e.bornes = bornes;
    e.nNbJours = ctrl.iniNbJours;
    e.nLargeurMarge = ctrl.iniLargeurMarge;
    e.nHauteurEntete = ctrl.iniHauteurEntete;
    e.nHauteurItem = ctrl.iniHauteurItem;
    e.nNbLignesItems = ctrl.m_nNbLignesItems;
    e.nNbLignesGroupes = ctrl.m_nNbLignesGroupes;
    e.nNbLignesVisiblesAvant = ctrl.m_nNbLignesVisibles;
    return e;
}

// The layout becomes the control's: its zone, column width and visible
// rows, and the scroll bar shown along the zone's right edge, or hidden.
void Applique(CDUVOCtrl& ctrl, const MiseEnPage& m) {
    ctrl.m_bScrollVisible = m.bScrollVisible;
    ctrl.m_rectZone = m.zone;
    if (m.bScrollVisible) {
        ctrl.m_scrollBar.SetWindowPos(nullptr, m.zone.right, 0, kLargeurScroll, m.zone.bottom, SWP_NOZORDER);
        ctrl.m_scrollBar.ShowScrollBar(TRUE);
    } else {
        ctrl.m_scrollBar.ShowScrollBar(FALSE);
    }
    ctrl.m_nLargeurJour = m.nLargeurJour;
    ctrl.m_nNbLignesVisibles = m.nNbLignesVisibles;
}

// The values the bar tracker reads (model/ModuleValues.h); the days a bar may
// reach stay as they were while the layout has no column width.
void PublieValeursModule(const CDUVOCtrl& ctrl, const MiseEnPage& m) {
    g_bDeplacementY = ctrl.iniDeplacementY;
    g_nLargeurJour = ctrl.m_nLargeurJour;
    g_nHauteurItem = ctrl.iniHauteurItem;
    g_nHauteurEntete = ctrl.iniHauteurEntete;
    if (m.nNbJoursVisibles) g_nNbJoursVisibles = *m.nNbJoursVisibles;
}

}  // namespace

void CDUVOCtrl::OnDraw(CDC* pdc, const CRect& rcBounds, const CRect&) {
    const DessinExterne externe(*this, pdc);
    PeintBandes(rcBounds, externe.Actif());
    // Drawn on another context at another size than the window's, the
    // layout (the bars' rectangles, the scroll bar, the module values) is
    // not the window's any more: the window's next paint gives it back.
    CRect client;
    GetClientRect(&client);
    if (externe.Actif() && GetSafeHwnd() && client != rcBounds) InvalidateControl();
}

int CDUVOCtrl::PeintBandes(const CRect& rcBounds, bool externe) {
    // After a group's toggle the window may keep or move what it shows: the
    // item column and the grid then draw only the strips left (render/
    // DUVOCtrlBascule.cpp), else all of it (an empty strip).
    std::array<CRect, 2> parties;
    const int nbParties = externe ? 0 : PrepareBascule(EntreesDe(*this, rcBounds), parties);
    const std::span<const CRect> retraces(parties.data(), static_cast<size_t>(std::max(nbParties, 1)));

    // The bounds, which the corner and the item column paint in.
    m_rectZone = rcBounds;
    // The corner and the item column, which numbers the rows the layout
    // counts.
    if (iniAfficheItem) {
        TraceCoin();
        for (const CRect& partie : retraces) {
            const Retrace retrace(*this, partie);
            TraceItem();
        }
    }
    // The layout, whose scroll decision is taken against the rows that fitted
    // at the previous paint.
    const MiseEnPage miseEnPage = CalculeMiseEnPage(EntreesDe(*this, rcBounds));
    Applique(*this, miseEnPage);
    PublieValeursModule(*this, miseEnPage);
    // The header, then the grid and its bars, in the zone of the layout. The
    // header does not depend on the rows: after a toggle, the window may
    // show it already.
    if (!nbParties || !m_vue.MontreEntete(*this)) TraceEntete();
    for (const CRect& partie : retraces) {
        const Retrace retrace(*this, partie);
        TracePlage();
    }
    // The rows the scroll bar moves through.
    m_scrollBar.SetScrollRange(0, miseEnPage.nScrollMax, TRUE);
    return nbParties;
}

BOOL CDUVOCtrl::OnEraseBkgnd(CDC*) { return FALSE; }

void CDUVOCtrl::TraceCoin() {
    // A header height of INT_MAX: the band's bottom stays INT_MAX instead of
    // overflowing.
    const CRect bande(0, 0, iniLargeurMarge, duvo::SaturateTo<LONG>(std::int64_t{iniHauteurEntete} + 1));
    const CibleBande cible(*this);
    CDCMemoire dc(cible, bande);
    dc.FillSolidRect(&bande, iniCouleurFond);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&pen);
    dc.MoveTo(0, iniHauteurEntete);
    dc.LineTo(iniLargeurMarge, iniHauteurEntete);
}
