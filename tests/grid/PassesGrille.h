// What the grid tests hand the grid and bar passes: a planning (layout,
// items, bars) given to them the way the control gives them its members.
// They draw it on a drawing board (support/Planche.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/GridGeometry.h"
#include "model/Item.h"
#include "model/Jour.h"
#include "model/Plage.h"
#include "model/PlageTracker.h"
#include "platform/base/CArray.h"
#include "platform/gdi/CDC.h"
#include "render/BarPass.h"
#include "render/GridBand.h"
#include "support/Colours.h"
#include "support/Planche.h"

namespace grille_test {

using duvo::test::kBlanc;
using duvo::test::kBleu;
using duvo::test::kLigne;
using duvo::test::kNoir;
using duvo::test::kOmbre;
using duvo::test::kSelection;
using duvo::test::kVert;
using duvo::test::Planche;

// The control's default layout on a 600 x 400 client: L 100, E 50, H 20,
// w 25, 20 days from Sunday 20 February 2005, white background, no scroll.
struct PassesGrille {
    PassesGrille();

    void PremierJour(const char* date);
    // Appends an item shown on row ligne; returns its index.
    int AjouteItem(int ligne);
    // Appends a bar of the item at indexItem (-1: none) with its own tracker
    // and day list; NumPlage and IdInfoBulle are its index + 1. Returns its
    // index.
    int AjoutePlage(int indexItem, const char* debut, const char* fin, COLORREF fond = kVert,
                    const char* libelle = "");
    // Appends a day entry to bar i; the minutes are read as AddJour reads them.
    void AjouteJour(int i, const char* date, const char* heureDebut = "", const char* heureFin = "");
    CRectTracker& Tracker(int i) { return *plages[i].pTracker; }
    // The tooltip rectangle last given to bar i's tool, or null.
    const CRect* InfoBulle(int i) const;

    EntreesGrille Grille() const;
    void TraceGrille(CDC& dc) const;
    void TracePlages(CDC& dc);
    // Both passes on dc directly, in client coordinates.
    void Trace(CDC& dc);
    // Both passes through the band's off-screen surface over the grid area
    // of the planche's context, as the control paints them.
    void TraceEnBande(Planche& planche);

    GeometrieGrille geometrie;
    CString premierJour;
    LONG nNbJours = 20;
    CRect zone{0, 0, 600, 400};
    COLORREF couleurFond = kBlanc;
    CFont police;

    CArray<CItem> items;
    CArray<CPlage> plages;
    CArray<int> tracees;
    CPlage plageCourante;
    CItem itemCourant;
    CJour jourCourant;
    int indexPlage = -99;
    DatesPlages dates;
    std::vector<std::pair<int, CRect>> infoBulles;  // every tooltip rectangle given, in order
};

}  // namespace grille_test
