#include "render/BarPass.h"

#include <string_view>

#include "model/PlageTracker.h"
#include "platform/gdi/CDC.h"
#include "render/BarLook.h"

namespace {

constexpr int kTaillePoignee = 5;  // side of the tracker's handles, pixels
constexpr int kAnneeMax = 9999;    // the last year an eight-digit date can write

// The first eight bytes of a date string, or fewer when it is shorter or
// holds a NUL byte before (where a C-string reader stops). Views compare in
// unsigned byte order, and an empty date before every other.
std::string_view HuitPremiers(const CString& date) {
    const std::string_view texte = std::string_view(date.bytes()).substr(0, 8);
    return texte.substr(0, texte.find('\0'));
}

// The displayed range as the culling compares it.
struct Bornes {
    std::string_view premier;  // the first displayed day
    CString apres;             // the day after the range, "%Y%m%d"
    // FALSE when the day after the range lies beyond the year 9999 (or beyond
    // the day numbers): no eight-digit date is on or after it, while its text,
    // longer than eight digits, would compare after dates it follows.
    bool apresBorne = false;
};

Bornes BornesDe(const EntreesPlages& e) {
    Bornes bornes;
    bornes.premier = HuitPremiers(e.premierJour);
    const CDateJulienne& P0 = e.geometrie.P0;
    if (Pixels{P0.m_nJourJulien} + e.nNbJours <= INT32_MAX) {
        CDateJulienne apres = P0;
        apres.AddJours(e.nNbJours);
        if (apres.GetAnnee() <= kAnneeMax) {
            bornes.apres = apres.Format("%Y%m%d");
            bornes.apresBorne = true;
        }
    }
    return bornes;
}

// An unselected bar whose dates both lie before the first displayed day, or
// both on or after the day after the range. A bar that ends on the first
// displayed day is drawn, in the first column: only dates strictly before it
// are before the range. A selected bar is never skipped.
bool EstHorsPlage(const CPlage& b, const Bornes& bornes) {
    if (b.Selectionnee) return false;
    const std::string_view debut = HuitPremiers(b.DateDebut);
    const std::string_view fin = HuitPremiers(b.DateFin);
    if (debut < bornes.premier && fin < bornes.premier) return true;
    const std::string_view apres = bornes.apres.bytes();
    return bornes.apresBorne && debut >= apres && fin >= apres;
}

// The brush of the day blocks, made again only when a day bar's colour
// differs from the previous one's.
class BrosseJours {
public:
    CBrush& De(COLORREF couleur) {
        if (!m_brosse.GetSafeHandle() || couleur != m_couleur) {
            m_brosse.DeleteObject();
            m_brosse.CreateSolidBrush(couleur);
            m_couleur = couleur;
        }
        return m_brosse;
    }

private:
    CBrush m_brosse;
    COLORREF m_couleur = 0;
};

// The drawing context of one bar pass.
struct Passe {
    CDC& dc;
    const EntreesPlages& e;
    ModelePlages& m;
    BrosseJours& brosse;
};

// Fills the blocks of a day bar's entries and returns the first and last of
// their dates (by text), or false when the bar has no entry.
bool TraceJours(const Passe& passe, const CArray<CJour>* jours, const CString*& premier,
                const CString*& dernier) {
    if (!jours || jours->GetSize() == 0) return false;
    CPlage& b = passe.m.plageCourante;
    CDC& dc = passe.dc;
    premier = dernier = &(*jours)[0].DatePlage;
    // With the null pen a block of (x1, y1, x2, y1 + H) fills the pixels
    // x1 … x2 - 2 by y1 … y1 + H - 2.
    CBrush* ancienneBrosse = dc.SelectObject(&passe.brosse.De(b.CouleurFond));
    for (int j = 0; j < jours->GetSize(); ++j) {
        const CJour& jour = (*jours)[j];
        passe.m.jourCourant = jour;
        const Pixels k = passe.e.geometrie.IndexJour(jour.DatePlage);
        const bool journeeEntiere = jour.HeureDebut.IsEmpty() && jour.HeureFin.IsEmpty();
        const RectPixels bloc =
            journeeEntiere ? passe.e.geometrie.RectJourEntier(k, b.Ligne)
                           : passe.e.geometrie.RectJourHeures(k, jour.MinutesDebut, jour.MinutesFin, b.Ligne);
        const CRect r = bloc.EnCRect();
        dc.Rectangle(&r);
        if (jour.DatePlage < *premier) premier = &jour.DatePlage;
        if (jour.DatePlage > *dernier) dernier = &jour.DatePlage;
    }
    if (ancienneBrosse) dc.SelectObject(ancienneBrosse);
    return true;
}

// Draws the bar in m.plageCourante (its row already set) and gives it its
// rectangles.
void TraceUnePlage(const Passe& passe) {
    CPlage& b = passe.m.plageCourante;
    CDC& dc = passe.dc;
    CRectTracker* tracker = b.pTracker.get();

    // Extent: a range bar from DateDebut to DateFin; a day bar from the
    // first to the last of its entries' dates.
    const bool plageDeDates = !b.DateDebut.IsEmpty() && !b.DateFin.IsEmpty();
    const CString* premier = &b.DateDebut;
    const CString* dernier = &b.DateFin;
    if (!plageDeDates && !TraceJours(passe, b.pJours.get(), premier, dernier)) {
        // A day bar without entries has no extent: nothing is drawn, and its
        // tracker and tooltip rectangles become empty, as for a bar never
        // drawn, so that no old rectangle of it is hit or shows a tip.
        const CRect vide;
        if (tracker) tracker->m_rect = vide;
        if (passe.e.poseRectInfoBulle) passe.e.poseRectInfoBulle(b, vide);
        return;
    }

    const GeometrieGrille& g = passe.e.geometrie;
    const RectPixels R = g.RectPlage(g.IndexJour(*premier), g.IndexJour(*dernier), b.Ligne);

    if (tracker) tracker->m_nHandleSize = kTaillePoignee;
    if (passe.e.poseRectInfoBulle) passe.e.poseRectInfoBulle(b, R.EnCRect());

    // The fill inside R's edge pixels; the tracker's outline, which lies one
    // pixel outside its rectangle, on R's edge pixels; the label from 2
    // pixels right of R's left edge. A selected bar shows its handles.
    const BarLook::Aspect aspect = !plageDeDates    ? BarLook::Aspect::Jours
                                   : b.Selectionnee ? BarLook::Aspect::Selectionne
                                                    : BarLook::Aspect::NonSelectionne;
    BarLook::Placement place;
    place.fond = RectPixels{R.left + 1, R.top + 1, R.right - 1, R.bottom - 1}.EnCRect();
    place.contour = place.fond;
    place.libelle = RectPixels{R.left + 2, R.top, R.right, R.bottom}.EnCRect();
    BarLook(aspect).Trace(dc, b, place);

    // What hit testing and dragging use until the next pass, in client
    // coordinates: R with its left edge 2 pixels to the right.
    if (tracker) tracker->m_rect = place.libelle;
}

}  // namespace

void TracePlages(CDC& dc, const EntreesPlages& entrees, ModelePlages& modele) {
    // Labels are drawn with a transparent background: white on the bar's own
    // fill. (Drawn opaque they would sit on whatever background colour the
    // last fill left behind, usually the weekend shading.)
    BarLook::PrepareLibelles(dc);
    CFont* anciennePolice = entrees.pPolicePlage ? dc.SelectObject(entrees.pPolicePlage) : nullptr;
    // The blocks of day bars are drawn without outline; nothing else of the
    // bars draws with the selected pen.
    CPen plumeNulle(PS_NULL, 1, 0);
    CPen* anciennePlume = dc.SelectObject(&plumeNulle);

    modele.tracees.RemoveAll();
    const Bornes bornes = BornesDe(entrees);
    BrosseJours brosse;
    const Passe passe{dc, entrees, modele, brosse};

    // Only the bars drawn are copied into the working copy; the working
    // copies are then put where a copy of every bar would have left them.
    int dernierItem = -1;
    bool dernierSaute = false;
    for (int i = 0; i < modele.plages.GetSize(); ++i) {
        const CPlage& b = modele.plages[i];
        // A bar whose IndexItem designates no item (-1, past the items after
        // VideItem, or any other negative value, which must not be read
        // with) keeps its stored row.
        int ligne = b.Ligne;
        if (modele.items.IsValidIndex(b.IndexItem)) {
            dernierItem = b.IndexItem;
            ligne = modele.items[b.IndexItem].Ligne;
        }
        dernierSaute = EstHorsPlage(b, bornes);
        if (dernierSaute) continue;

        modele.plageCourante = b;
        modele.plageCourante.Ligne = ligne;
        modele.indexPlage = i;
        modele.tracees.Add(i);
        TraceUnePlage(passe);
        modele.plages.SetAt(i, modele.plageCourante);
    }
    if (dernierItem >= 0) modele.itemCourant = modele.items[dernierItem];
    if (dernierSaute) {
        const int dernier = modele.plages.GetSize() - 1;
        modele.plageCourante = modele.plages[dernier];
        if (modele.items.IsValidIndex(modele.plageCourante.IndexItem)) {
            modele.plageCourante.Ligne = modele.items[modele.plageCourante.IndexItem].Ligne;
        }
    }

    if (anciennePlume) dc.SelectObject(anciennePlume);
    if (anciennePolice) dc.SelectObject(anciennePolice);
}
