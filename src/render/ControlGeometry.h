// The grid geometry of a control's last paint (model/GridGeometry.h) filled
// from the control: its properties, its column width and its scroll bar's
// position.
#pragma once

#include "calendar/DateChaine.h"
#include "model/DUVOCtrl.h"
#include "model/GridGeometry.h"

inline GeometrieGrille GeometrieDuControle(const CDUVOCtrl& ctrl) {
    GeometrieGrille g;
    g.L = ctrl.iniLargeurMarge;
    g.E = ctrl.iniHauteurEntete;
    g.H = ctrl.iniHauteurItem;
    g.w = ctrl.m_nLargeurJour;
    g.p = ctrl.m_scrollBar.GetScrollPos();
    g.P0 = DateFromChaine(ctrl.iniPremierJour);
    return g;
}
