// Change handlers of the fourteen properties. None repaints: a new value shows
// at the next paint. Only iniLargeurMarge refreshes its module-level copy at
// once; the copies of iniHauteurItem, iniHauteurEntete and iniDeplacementY
// wait for the next paint.
#include "model/DUVOCtrl.h"
#include "model/ModuleValues.h"

void CDUVOCtrl::OniniCouleurFondChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniNbJoursChanged() {
    if (iniNbJours < 1) iniNbJours = 1;
    SetModifiedFlag(TRUE);
}

void CDUVOCtrl::OniniHauteurItemChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniHauteurEnteteChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniLargeurMargeChanged() {
    g_nLargeurMarge = iniLargeurMarge;
    SetModifiedFlag(TRUE);
}

void CDUVOCtrl::OniniPremierJourChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniPlageFixeChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniDeplacementYChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniScrollChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniAfficheJoursChanged() {
    SetModifiedFlag(TRUE);
    m_nNbBandesEntete = iniAfficheJours ? 3 : 2;
}

void CDUVOCtrl::OniniAffichageSemaineChanged() {
    SetModifiedFlag(TRUE);
    if (iniAffichageSemaine != 1 && iniAffichageSemaine != 2) iniAffichageSemaine = 1;
}

void CDUVOCtrl::OniniAfficheItemChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniSelectionPlageChanged() { SetModifiedFlag(TRUE); }

void CDUVOCtrl::OniniAfficheGroupeChanged() { SetModifiedFlag(TRUE); }
