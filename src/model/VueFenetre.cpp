/*
 * Remembers what the grid, item-column and header passes drew on the window, by copying the inputs
 * they used, and later compares those copies with the control to tell whether the window still
 * shows its current state. A pass drawn elsewhere drops its own copy, and the matching query then
 * answers no. Bars are not copied: change watchers on their collection and day lists stand for
 * them. GroupeBascule must follow the grid and column passes, since both forget the toggle.
 */
#include "model/VueFenetre.h"

#include <cstring>

#include "model/DUVOCtrl.h"

// logPolice is compared only when both sides hold a font, as GrilleDe leaves it unfilled
// otherwise.
bool VueFenetre::Grille::operator==(const Grille& o) const {
    return L == o.L && E == o.E && H == o.H && w == o.w && premierJour == o.premierJour && zone == o.zone &&
           nbJours == o.nbJours && couleurFond == o.couleurFond && police == o.police &&
           (!police || std::memcmp(&logPolice, &o.logPolice, sizeof(LOGFONT)) == 0);
}

VueFenetre::Grille VueFenetre::GrilleDe(const CDUVOCtrl& ctrl) {
    Grille g;
    g.L = ctrl.iniLargeurMarge;
    g.E = ctrl.iniHauteurEntete;
    g.H = ctrl.iniHauteurItem;
    g.w = ctrl.m_nLargeurJour;
    g.premierJour = ctrl.iniPremierJour;
    g.zone = ctrl.m_rectZone;
    g.nbJours = ctrl.iniNbJours;
    g.couleurFond = ctrl.iniCouleurFond;
    g.police = ctrl.m_fontPlage.GetSafeHandle() && ctrl.m_fontPlage.GetLogFont(&g.logPolice) != 0;
    return g;
}

namespace {

// A cell as the item pass draws it, kept in place: the texts keep their room.
void Garde(VueFenetre::Cellule& c, COLORREF couleur, COLORREF bordure, COLORREF bordure2,
           const CString& libelle, int idGroupe, bool ouvert) {
    c.couleur = couleur;
    c.bordure = bordure;
    c.bordure2 = bordure2;
    c.libelle = libelle;
    c.idGroupe = idGroupe;
    c.ouvert = ouvert;
}

// Tests the same fields Garde stores; a field added to one must be added to the other, or a change
// to it goes unnoticed.
bool Egale(const VueFenetre::Cellule& c, COLORREF couleur, COLORREF bordure, COLORREF bordure2,
           const CString& libelle, int idGroupe, bool ouvert) {
    return c.couleur == couleur && c.bordure == bordure && c.bordure2 == bordure2 && c.libelle == libelle &&
           c.idGroupe == idGroupe && c.ouvert == ouvert;
}

}  // namespace

void VueFenetre::Colonne::Garde(const CDUVOCtrl& ctrl) {
    L = ctrl.iniLargeurMarge;
    E = ctrl.iniHauteurEntete;
    H = ctrl.iniHauteurItem;
    // Only the bottom edge of the zone is kept, so a change of its width alone does not count
    // here.
    bas = ctrl.m_rectZone.bottom;
    couleurFond = ctrl.iniCouleurFond;
    afficheGroupe = ctrl.iniAfficheGroupe != FALSE;
    items.resize(static_cast<size_t>(ctrl.m_tabItems.GetSize()));
    for (int i = 0; i < ctrl.m_tabItems.GetSize(); ++i) {
        const CItem& item = ctrl.m_tabItems[i];
        ::Garde(items[static_cast<size_t>(i)], item.Couleur, item.CouleurBordure, item.CouleurBordure2,
                item.LibItem, item.IdGroupe, false);
    }
    groupes.resize(static_cast<size_t>(ctrl.m_tabGroupes.GetSize()));
    for (int i = 0; i < ctrl.m_tabGroupes.GetSize(); ++i) {
        const CGroupe& groupe = ctrl.m_tabGroupes[i];
        ::Garde(groupes[static_cast<size_t>(i)], groupe.Couleur, groupe.CouleurBordure,
                groupe.CouleurBordure2, groupe.LibGroupe, groupe.IdGroupe, groupe.Ouvert);
    }
}

// bascule is the index in m_tabGroupes of a group expected to have been opened or closed since the
// copy, or -1 for none.
bool VueFenetre::Colonne::Montre(const CDUVOCtrl& ctrl, int bascule) const {
    // The sizes must match before the loops, which index the copied cells by the control's
    // positions.
    if (L != ctrl.iniLargeurMarge || E != ctrl.iniHauteurEntete || H != ctrl.iniHauteurItem ||
        bas != ctrl.m_rectZone.bottom || couleurFond != ctrl.iniCouleurFond ||
        afficheGroupe != (ctrl.iniAfficheGroupe != FALSE) ||
        items.size() != static_cast<size_t>(ctrl.m_tabItems.GetSize()) ||
        groupes.size() != static_cast<size_t>(ctrl.m_tabGroupes.GetSize()))
        return false;
    for (int i = 0; i < ctrl.m_tabItems.GetSize(); ++i) {
        const CItem& item = ctrl.m_tabItems[i];
        if (!Egale(items[static_cast<size_t>(i)], item.Couleur, item.CouleurBordure, item.CouleurBordure2,
                   item.LibItem, item.IdGroupe, false))
            return false;
    }
    for (int i = 0; i < ctrl.m_tabGroupes.GetSize(); ++i) {
        const CGroupe& groupe = ctrl.m_tabGroupes[i];
        // The toggled group must hold the opposite state: with bascule 2 and group 2 copied open,
        // it matches only if Ouvert is now false. The other groups must be as copied.
        if (!Egale(groupes[static_cast<size_t>(i)], groupe.Couleur, groupe.CouleurBordure,
                   groupe.CouleurBordure2, groupe.LibGroupe, groupe.IdGroupe,
                   i == bascule ? !groupe.Ouvert : groupe.Ouvert))
            return false;
    }
    return true;
}

void VueFenetre::GrilleTracee(CDUVOCtrl& ctrl, bool surFenetre) {
    m_grille = surFenetre;
    m_groupeBascule.reset();
    m_jours.clear();
    if (!surFenetre) return;
    m_positionGrille = ctrl.m_scrollBar.GetScrollPos();
    m_entreesGrille = GrilleDe(ctrl);
    // A bar is drawn from its days when its dates are empty; the pass drew
    // the days of the listed ones.
    for (int k = 0; k < ctrl.m_tabPlagesTracees.GetSize(); ++k) {
        const int i = ctrl.m_tabPlagesTracees[k];
        if (!ctrl.m_tabPlages.IsValidIndex(i)) continue;
        const CPlage& b = ctrl.m_tabPlages.GetAt(i);
        if (!b.pJours || (!b.DateDebut.IsEmpty() && !b.DateFin.IsEmpty())) continue;
        // Marked seen now, so that only changes after this pass make MontreSauf answer no.
        b.pJours->MarkSeen(kSuiviJours);
        m_jours.push_back(b.pJours.get());
    }
}

// Records that the group at this index was toggled, under the caller's serie; without a serie, an
// earlier toggle is just forgotten.
void VueFenetre::GroupeBascule(int groupe, std::optional<UINT> serie) {
    m_groupeBascule.reset();
    if (!serie) return;
    m_groupeBascule = groupe;
    m_serieBascule = *serie;
}

// Gives the toggled group's index when serie equals the recorded one and the toggle is the only
// difference found. Toggling the group back gives empty, since its state then equals the copy.
std::optional<int> VueFenetre::Bascule(const CDUVOCtrl& ctrl, int position, UINT serie) const {
    if (!m_groupeBascule || serie != m_serieBascule || !MontreSauf(ctrl, position, *m_groupeBascule))
        return std::nullopt;
    return m_groupeBascule;
}

VueFenetre::Entete VueFenetre::EnteteDe(const CDUVOCtrl& ctrl) {
    Entete e;
    e.L = ctrl.iniLargeurMarge;
    e.E = ctrl.iniHauteurEntete;
    e.bandes = ctrl.m_nNbBandesEntete;
    e.w = ctrl.m_nLargeurJour;
    e.nbJours = ctrl.iniNbJours;
    e.gauche = ctrl.m_rectZone.left;
    e.droite = ctrl.m_rectZone.right;
    e.premierJour = ctrl.iniPremierJour;
    e.afficheJours = ctrl.iniAfficheJours != FALSE;
    e.affichageSemaine = ctrl.iniAffichageSemaine;
    e.couleurFond = ctrl.iniCouleurFond;
    return e;
}

void VueFenetre::EnteteTracee(const CDUVOCtrl& ctrl, bool surFenetre) {
    m_entete.reset();
    if (surFenetre) m_entete = EnteteDe(ctrl);
}

bool VueFenetre::MontreEntete(const CDUVOCtrl& ctrl) const { return m_entete && *m_entete == EnteteDe(ctrl); }

void VueFenetre::ItemsTraces(const CDUVOCtrl& ctrl, bool surFenetre) {
    m_colonne = surFenetre;
    m_groupeBascule.reset();
    if (!surFenetre) return;
    // Kept apart from the grid's position, so MontreSauf can detect that the two were drawn at
    // different scroll positions.
    m_positionColonne = ctrl.m_scrollBar.GetScrollPos();
    m_entreesColonne.Garde(ctrl);
}

// -1 matches no group index, so each group must be as copied.
bool VueFenetre::Montre(const CDUVOCtrl& ctrl, int position) const { return MontreSauf(ctrl, position, -1); }

bool VueFenetre::MontreSauf(const CDUVOCtrl& ctrl, int position, int bascule) const {
    if (!m_grille || !m_colonne || m_positionGrille != position || m_positionColonne != position)
        return false;
    // No bar written since the grid pass (the record of a day list does not
    // change when the list does: those lists are watched themselves).
    if (ctrl.m_tabPlages.FirstChanged(DatesPlages::kSuivi) != CArray<CPlage>::kUnchanged) return false;
    // m_jours holds plain pointers that do not keep the lists alive, and a removed bar may release
    // its list; the test of the bar collection must therefore stay before this loop.
    for (const CArray<CJour>* jours : m_jours)
        if (jours->FirstChanged(kSuiviJours) != CArray<CJour>::kUnchanged) return false;
    return GrilleDe(ctrl) == m_entreesGrille && m_entreesColonne.Montre(ctrl, bascule);
}

// Judges the item column alone: changes to bars or day lists are not looked at.
bool VueFenetre::MontreColonne(const CDUVOCtrl& ctrl, int position) const {
    return m_colonne && m_positionColonne == position && m_entreesColonne.Montre(ctrl, -1);
}
