/*
 * Gives a new control its defaults and supplies its persistence, control flags and full refresh.
 * The defaults matter on every load, since the persistence code stores no property.
 */
#include "model/DUVOCtrl.h"

#include "model/DUVOIds.h"
#include "model/ModuleValues.h"
#include "platform/gdi/GdiConstants.h"

CDUVOCtrl::CDUVOCtrl() {
    InitializeIIDs(&IID_DDUVO, &IID_DDUVOEvents);

    iniLargeurMarge = 100;
    m_nNbPlages = 0;
    m_nNbGroupes = 0;
    m_nNbItems = 0;
    m_bCreationEnCours = false;
    m_bCreationPlage = false;
    iniHauteurEntete = 50;
    iniHauteurItem = 20;
    iniAfficheGroupe = 1;
    iniCouleurFond = 0xFFFFFF;
    iniNbJours = 20;
    iniPremierJour = "20050220";
    iniPlageFixe = 0;
    m_nPlageActive = -1;
    m_bPlageActive = false;
    iniDeplacementY = 0;

    // Shared by the whole process, so constructing another control overwrites them; the ini
    // members must already hold their defaults here.
    g_nLargeurMarge = iniLargeurMarge;
    g_bDeplacementY = iniDeplacementY;
    g_nHauteurItem = iniHauteurItem;
    g_nHauteurEntete = iniHauteurEntete;
    g_bCreation = false;

    m_bInfoBulleActive = true;
    iniAfficheJours = 1;
    // Has to agree with iniAfficheJours = 1, because no change handler runs here to derive it.
    m_nNbBandesEntete = 3;
    iniAffichageSemaine = 1;
    iniAfficheItem = 1;
    iniSelectionPlage = 1;
    m_bScrollVisible = false;

    m_fontPlage.CreateFont(15, 0, 0, 0, 700, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

void CDUVOCtrl::DoPropExchange(CPropExchange* pPX) {
    DWORD version = kVersion;
    // TRUE makes a later save write kVersion even when an older version was loaded.
    pPX->ExchangeVersion(version, kVersion, TRUE);
    COleControl::DoPropExchange(pPX);
}

void CDUVOCtrl::OnResetState() { COleControl::OnResetState(); }

// canOptimizeDraw lets drawing leave its GDI objects selected when the container permits it.
DWORD CDUVOCtrl::GetControlFlags() { return COleControl::GetControlFlags() | canOptimizeDraw; }

void CDUVOCtrl::Refresh() {
    InvalidateControl(nullptr, TRUE);
    SetModifiedFlag(TRUE);
}
