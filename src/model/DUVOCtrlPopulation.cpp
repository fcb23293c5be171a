// The automation methods that fill and empty the collections. None of them
// draws or fires an event; the host calls Refresh when it wants the change
// shown. Every record is built in its working copy and appended as a copy,
// so the working copy keeps the last record after the call.
#include "model/DUVOCtrl.h"

#include <memory>

#include "calendar/DateChaine.h"
#include "model/PlageTracker.h"

namespace {

constexpr int kTaillePoignee = 5;  // handle size of a bar's tracker, pixels

// Minutes since midnight of a time text "HH:MM": the two characters from 0
// and the two from 3, each read as atoi reads it. "8:30" thus reads hour 8
// and minute "0"; an empty text gives 0. At most 99 * 60 + 99 in magnitude.
int MinutesDepuisMinuit(const CString& heure) {
    return AtoiC(heure.Mid(0, 2).bytes()) * 60 + AtoiC(heure.Mid(3, 2).bytes());
}

}  // namespace

void CDUVOCtrl::AddItem(LONG IdItem, CString LibItem, CString LibInfoBulle, LONG Couleur, LONG CouleurBordure,
                        LONG CouleurBordure2, LONG IdGroupe) {
    ++m_nNbItems;
    ++m_nNbLignesItems;

    m_itemCourant.NumItem = m_nNbItems;
    m_itemCourant.IdItem = IdItem;
    m_itemCourant.LibItem = LibItem;
    m_itemCourant.LibInfoBulle = LibInfoBulle;
    m_itemCourant.Ligne = 0;
    m_itemCourant.Couleur = static_cast<COLORREF>(Couleur);
    m_itemCourant.CouleurBordure = static_cast<COLORREF>(CouleurBordure);
    m_itemCourant.CouleurBordure2 = static_cast<COLORREF>(CouleurBordure2);
    m_itemCourant.IdGroupe = IdGroupe;

    m_tabItems.Add(m_itemCourant);
}

void CDUVOCtrl::AddGroupe(LONG IdGroupe, CString LibGroupe, CString LibInfoBulle, LONG Couleur,
                          LONG CouleurBordure, LONG CouleurBordure2) {
    ++m_nNbGroupes;
    ++m_nNbLignesGroupes;

    m_groupeCourant.NumGroupe = m_nNbGroupes;
    m_groupeCourant.IdGroupe = IdGroupe;
    m_groupeCourant.LibGroupe = LibGroupe;
    m_groupeCourant.LibInfoBulle = LibInfoBulle;
    m_groupeCourant.Ligne = 0;
    m_groupeCourant.Couleur = static_cast<COLORREF>(Couleur);
    m_groupeCourant.CouleurBordure = static_cast<COLORREF>(CouleurBordure);
    m_groupeCourant.CouleurBordure2 = static_cast<COLORREF>(CouleurBordure2);
    m_groupeCourant.Ouvert = true;

    m_tabGroupes.Add(m_groupeCourant);
}

// Nothing is validated: dates are stored as given, ids and numbers may repeat,
// and an IdItem no item carries leaves IndexItem at -1 for good.
void CDUVOCtrl::AddPlage(LONG NumPlage, LONG IdPlage, CString LibPlage, CString LibInfoBulle,
                         LONG CouleurFond, LONG CouleurBordure, LONG IdItem, CString DateDebut,
                         CString DateFin) {
    m_plageCourante.NumPlage = NumPlage;
    m_plageCourante.IdPlage = IdPlage;
    m_plageCourante.LibPlage = LibPlage;
    m_plageCourante.LibInfoBulle = LibInfoBulle;
    m_plageCourante.DateDebut = DateDebut;
    m_plageCourante.DateFin = DateFin;
    m_plageCourante.IdInfoBulle = NumPlage;
    m_plageCourante.Selectionnee = false;

    const CRect vide(0, 0, 0, 0);
    m_plageCourante.pTracker = std::make_shared<CPlageTracker>(&vide, CRectTracker::solidLine);
    m_plageCourante.pTracker->m_nHandleSize = kTaillePoignee;

    m_plageCourante.IdItem = IdItem;
    m_plageCourante.Ligne = 0;
    m_plageCourante.Modifiee = false;
    m_plageCourante.CouleurBordure = static_cast<COLORREF>(CouleurBordure);
    m_plageCourante.CouleurFond = static_cast<COLORREF>(CouleurFond);

    m_plageCourante.pJours = std::make_shared<CArray<CJour>>();

    // The last item carrying the id wins; the working copy is left holding
    // the last item, as a scan of the items leaves it.
    m_plageCourante.IndexItem = m_indexItems.Dernier(m_plageCourante.IdItem);
    if (m_tabItems.GetSize() > 0) m_itemCourant = m_tabItems.GetAt(m_tabItems.GetSize() - 1);

    // The tool's rectangle is given by each bar pass.
    m_infoBulle.AddTool(this, m_plageCourante.LibInfoBulle, &vide,
                        static_cast<UINT>(m_plageCourante.IdInfoBulle));

    m_tabPlages.Add(m_plageCourante);
    ++m_nNbPlages;
}

void CDUVOCtrl::CreatePlage(LONG IdPlage, CString LibPlage, CString LibInfoBulle, LONG CouleurFond,
                            LONG CouleurBordure, LONG IdItem) {
    m_bCreationPlage = true;
    m_nIdPlageCreation = IdPlage;
    m_nIdItemCreation = IdItem;
    m_strLibPlageCreation = LibPlage;
    m_strLibInfoBulleCreation = LibInfoBulle;
    m_nCouleurFondCreation = static_cast<COLORREF>(CouleurFond);
    m_nCouleurBordureCreation = static_cast<COLORREF>(CouleurBordure);
}

// The entry goes to the first bar carrying IdPlage, unchecked against the
// bar's dates; with no such bar it is stored nowhere.
void CDUVOCtrl::AddJour(LONG IdPlage, CString DatePlage, CString HeureDebut, CString HeureFin) {
    m_jourCourant.DatePlage = DatePlage;
    m_jourCourant.HeureDebut = HeureDebut;
    m_jourCourant.HeureFin = HeureFin;
    m_jourCourant.MinutesDebut = MinutesDepuisMinuit(m_jourCourant.HeureDebut);
    m_jourCourant.MinutesFin = MinutesDepuisMinuit(m_jourCourant.HeureFin);

    // The working copy shares the bar's own day list.
    if (TrouvePlage(IdPlage) >= 0 && m_plageCourante.pJours) m_plageCourante.pJours->Add(m_jourCourant);
}

int CDUVOCtrl::TrouvePlage(LONG IdPlage) {
    const int index = m_indexPlages.Premier(IdPlage);
    const int copiee = index >= 0 ? index : m_tabPlages.GetSize() - 1;
    if (copiee >= 0) m_plageCourante = m_tabPlages.GetAt(copiee);
    return index;
}

// Bars keep their IndexItem, which designates whatever item later takes
// that position.
void CDUVOCtrl::VideItem() {
    m_tabItems.RemoveAll();
    m_nNbItems = 0;
}

// Items keep their IdGroupe.
void CDUVOCtrl::VideGroupe() {
    m_tabGroupes.RemoveAll();
    m_nNbGroupes = 0;
}

// m_nNbPlages is not reset: bars created later with the pointer go on with
// the numbering.
//
// The drawn-bar list and the active bar are forgotten too: every index they
// hold designates a bar that is gone, and a bar added afterwards would take
// its place in them, to be hit, dragged or deleted before any pass drew it.
void CDUVOCtrl::VidePlage() {
    for (int i = 0; i < m_tabPlages.GetSize(); ++i)
        m_infoBulle.DelTool(this, static_cast<UINT>(m_tabPlages.GetAt(i).IdInfoBulle));
    // The working copy is left holding the last bar, as a scan leaves it, but
    // must not keep its tracker and day list alive.
    if (m_tabPlages.GetSize() > 0) m_plageCourante = m_tabPlages.GetAt(m_tabPlages.GetSize() - 1);
    m_plageCourante.pTracker.reset();
    m_plageCourante.pJours.reset();
    m_tabPlages.RemoveAll();

    m_tabPlagesTracees.RemoveAll();
    m_nPlageActive = -1;
    m_bPlageActive = false;
}

// Kept for hosts that call it; it changes nothing.
void CDUVOCtrl::ImgAddPlage() {}
