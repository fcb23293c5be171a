/*
 * Provides a drawing surface whose calls are recorded, and a planning to draw on it. A planche
 * ties one surface to a device context and a recorder, so a test can check both the pixels and the
 * calls that made them. A planning is filled with items, then bars, then day entries, and its
 * drawing methods pass the layout and its own lists to the grid and bar passes. Rectangles
 * reported for tooltips are kept in order across passes.
 */
#include "Planche.h"

#include <cstdlib>

#include "calendar/DateChaine.h"
#include "platform/gdi/Png.h"
#include "render/DCMemoire.h"

namespace grille_test {

// The context is made from surface, so surface must stay declared before dc in the struct: members
// are initialised in declaration order.
Planche::Planche(int largeur, int hauteur, COLORREF fond)
    : surface(std::make_shared<duvo::gdi::Surface>(largeur, hauteur, fond)),
      dc(CDC::FromSurface(surface)),
      trace(std::make_shared<duvo::gdi::Recorder>()) {
    // Attached last, so the trace starts with the first call a test makes.
    dc->SetRecorder(trace);
}

std::vector<std::string> Planche::Lignes(const std::string& prefix) const {
    std::vector<std::string> lignes;
    for (const std::string& l : trace->lines()) {
        // Searching back from position 0 can match only at the start of the line; an empty prefix
        // keeps every line.
        if (l.rfind(prefix, 0) == 0) lignes.push_back(l);
    }
    return lignes;
}

bool Planche::EcritPng(const std::string& name) const {
    const char* dir = std::getenv("DUVO_TEST_OUTPUT");
    // An unset or empty variable falls back to the current directory; with "out" and name "a" the
    // path is out/a.png.
    const std::string chemin = (dir && *dir ? std::string(dir) + "/" : std::string("./")) + name + ".png";
    return duvo::gdi::WritePng(*surface, chemin);
}

Planning::Planning() {
    geometrie.L = 100;
    geometrie.E = 50;
    geometrie.H = 20;
    geometrie.w = 25;
    geometrie.p = 0;
    PremierJour("20050220");
    police.CreateFont(15, 0, 0, 0, 700, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

void Planning::PremierJour(const char* date) {
    premierJour = date;
    // P0 is derived from premierJour, so assigning either field directly leaves the two passes on
    // different first days.
    geometrie.P0 = DateFromChaine(premierJour);
}

int Planning::AjouteItem(int ligne) {
    CItem item;
    item.NumItem = items.GetSize() + 1;
    item.IdItem = 100 + items.GetSize();
    item.Ligne = ligne;
    return items.Add(item);
}

int Planning::AjoutePlage(int indexItem, const char* debut, const char* fin, COLORREF fond,
                          const char* libelle) {
    CPlage b;
    b.NumPlage = plages.GetSize() + 1;
    // Numbers come from the size before the append: the first bar has index 0, NumPlage 1 and
    // IdPlage 1000.
    b.IdPlage = 1000 + plages.GetSize();
    b.IndexItem = indexItem;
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
    // Each bar gets its own list here, which AjouteJour relies on; copies of the bar share it
    // through the pointer.
    b.pJours = std::make_shared<CArray<CJour>>();
    return plages.Add(b);
}

void Planning::AjouteJour(int i, const char* date, const char* heureDebut, const char* heureFin) {
    CJour jour;
    jour.DatePlage = date;
    jour.HeureDebut = heureDebut;
    jour.HeureFin = heureFin;
    const auto minutes = [](const CString& h) {
        return AtoiC(h.Mid(0, 2).bytes()) * 60 + AtoiC(h.Mid(3, 2).bytes());
    };
    jour.MinutesDebut = minutes(jour.HeureDebut);
    jour.MinutesFin = minutes(jour.HeureFin);
    plages[i].pJours->Add(jour);
}

const CRect* Planning::InfoBulle(int i) const {
    const CRect* dernier = nullptr;
    for (const auto& [id, rect] : infoBulles) {
        // Keeps going after a match, since a bar drawn in several passes has several entries and
        // the last one counts.
        if (id == plages[i].IdInfoBulle) dernier = &rect;
    }
    return dernier;
}

EntreesGrille Planning::Grille() const {
    EntreesGrille e;
    e.geometrie = geometrie;
    e.zone = zone;
    e.nNbJours = nNbJours;
    e.couleurFond = couleurFond;
    return e;
}

// The leading :: is needed: without it the name finds this member, which takes no second argument.
void Planning::TraceGrille(CDC& dc) const { ::TraceGrille(dc, Grille()); }

void Planning::TracePlages(CDC& dc) {
    EntreesPlages e;
    e.geometrie = geometrie;
    e.premierJour = premierJour;
    e.nNbJours = nNbJours;
    e.pPolicePlage = &police;
    e.poseRectInfoBulle = [this](CPlage& plage, const CRect& rect) {
        infoBulles.emplace_back(plage.IdInfoBulle, rect);
    };
    ModelePlages m{plages, items, tracees, plageCourante, itemCourant, jourCourant, indexPlage};
    ::TracePlages(dc, e, m);
}

void Planning::Trace(CDC& dc) {
    TraceGrille(dc);
    TracePlages(dc);
}

void Planning::TraceEnBande(Planche& planche) {
    CDCMemoire dc(planche.dc.get(), ZoneGrille(Grille()));
    Trace(dc);
}

}  // namespace grille_test
