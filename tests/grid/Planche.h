// What the grid tests draw on and with: a client-sized surface that records
// every call made on it, and a planning (layout, items, bars) handed to the
// grid and bar passes the way the control hands them its members.
#pragma once

#include <memory>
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
#include "platform/gdi/Recorder.h"
#include "platform/gdi/Surface.h"
#include "render/BarPass.h"
#include "render/GridBand.h"

namespace grille_test {

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kOmbre = 0x67C1FA;
constexpr COLORREF kLigne = 0xDDDDDD;
constexpr COLORREF kSelection = 0xBEBEBE;
constexpr COLORREF kVert = RGB(0, 128, 0);
constexpr COLORREF kBleu = RGB(0, 0, 200);

// A white surface of the control's client size, with a device context over
// it (device coordinates are client coordinates) that records.
struct Planche {
    explicit Planche(int largeur = 600, int hauteur = 400, COLORREF fond = RGB(0x11, 0x22, 0x33));

    COLORREF At(int x, int y) const { return surface->GetColor(x, y); }
    // The recorded lines that start with prefix, in call order.
    std::vector<std::string> Lignes(const std::string& prefix) const;
    // Writes the surface to $DUVO_TEST_OUTPUT/name.png; false when it cannot.
    bool EcritPng(const std::string& name) const;

    std::shared_ptr<duvo::gdi::Surface> surface;
    std::unique_ptr<CDC> dc;
    std::shared_ptr<duvo::gdi::Recorder> trace;
};

// The control's default layout on a 600 x 400 client: L 100, E 50, H 20,
// w 25, 20 days from Sunday 20 February 2005, white background, no scroll.
struct Planning {
    Planning();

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
    std::vector<std::pair<int, CRect>> infoBulles;  // every tooltip rectangle given, in order
};

}  // namespace grille_test
