/*
 * Builds a planning in memory and runs the grid and bar passes over it. Items come first, then
 * bars, then day entries, since each step takes an index returned by the one before. The drawing
 * methods copy the layout into an input structure, and the bar pass is also handed the fixture's
 * own lists, so a test can read tracees afterwards. Tooltip rectangles pile up in infoBulles from
 * one pass to the next.
 */
#include "grid/PassesGrille.h"

#include "calendar/DateChaine.h"
#include "render/DCMemoire.h"

namespace grille_test {

PassesGrille::PassesGrille() {
    geometrie.L = 100;
    geometrie.E = 50;
    geometrie.H = 20;
    geometrie.w = 25;
    geometrie.p = 0;
    PremierJour("20050220");
    police.CreateFont(15, 0, 0, 0, 700, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

void PassesGrille::PremierJour(const char* date) {
    premierJour = date;
    // The grid pass gets only geometrie, the bar pass also premierJour, so both must change
    // together or bars and columns disagree.
    geometrie.P0 = DateFromChaine(premierJour);
}

int PassesGrille::AjouteItem(int ligne) {
    CItem item;
    item.NumItem = items.GetSize() + 1;
    item.IdItem = 100 + items.GetSize();
    item.Ligne = ligne;
    return items.Add(item);
}

int PassesGrille::AjoutePlage(int indexItem, const char* debut, const char* fin, COLORREF fond,
                              const char* libelle) {
    CPlage b;
    b.NumPlage = plages.GetSize() + 1;
    b.IdPlage = 1000 + plages.GetSize();
    b.IndexItem = indexItem;
    // The id is looked up now, so the item must already exist; with -1 the bar keeps IndexItem -1
    // and gets IdItem 0.
    b.IdItem = items.IsValidIndex(indexItem) ? items[indexItem].IdItem : 0;
    b.LibPlage = libelle;
    b.DateDebut = debut;
    b.DateFin = fin;
    b.CouleurFond = fond;
    b.CouleurBordure = 0x123456;
    b.IdInfoBulle = b.NumPlage;
    const CRect vide;
    b.pTracker = std::make_shared<CPlageTracker>(&vide, CRectTracker::solidLine);
    b.pTracker->m_nHandleSize = 5;
    b.pJours = std::make_shared<CArray<CJour>>();
    return plages.Add(b);
}

void PassesGrille::AjouteJour(int i, const char* date, const char* heureDebut, const char* heureFin) {
    CJour jour;
    jour.DatePlage = date;
    jour.HeureDebut = heureDebut;
    jour.HeureFin = heureFin;
    const auto minutes = [](const CString& h) {
        // Fixed positions: "13:30" gives 13 * 60 + 30 = 810, and the character at index 2 is not
        // read.
        return AtoiC(h.Mid(0, 2).bytes()) * 60 + AtoiC(h.Mid(3, 2).bytes());
    };
    jour.MinutesDebut = minutes(jour.HeureDebut);
    jour.MinutesFin = minutes(jour.HeureFin);
    plages[i].pJours->Add(jour);
}

const CRect* PassesGrille::InfoBulle(int i) const {
    const CRect* dernier = nullptr;
    // No early exit, so the latest rectangle wins. The pointer aims into infoBulles and may dangle
    // once another pass appends to it.
    for (const auto& [id, rect] : infoBulles) {
        if (id == plages[i].IdInfoBulle) dernier = &rect;
    }
    return dernier;
}

EntreesGrille PassesGrille::Grille() const {
    EntreesGrille e;
    e.geometrie = geometrie;
    e.zone = zone;
    e.nNbJours = nNbJours;
    e.couleurFond = couleurFond;
    return e;
}

void PassesGrille::TraceGrille(CDC& dc) const { ::TraceGrille(dc, Grille()); }

void PassesGrille::TracePlages(CDC& dc) {
    EntreesPlages e;
    e.geometrie = geometrie;
    e.premierJour = premierJour;
    e.nNbJours = nNbJours;
    e.pPolicePlage = &police;
    e.poseRectInfoBulle = [this](CPlage& plage, const CRect& rect) {
        infoBulles.emplace_back(plage.IdInfoBulle, rect);
    };
    ModelePlages m{plages, items, tracees, plageCourante, itemCourant, jourCourant, indexPlage, dates};
    ::TracePlages(dc, e, m);
}

void PassesGrille::Trace(CDC& dc) {
    // The grid goes first; drawn second, it would cover the bars.
    TraceGrille(dc);
    TracePlages(dc);
}

void PassesGrille::TraceEnBande(Planche& planche) {
    CDCMemoire dc(planche.dc.get(), ZoneGrille(Grille()));
    Trace(dc);
}

}  // namespace grille_test
