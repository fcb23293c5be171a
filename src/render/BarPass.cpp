#include "render/BarPass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/AnnoncePlage.h"
#include "model/PlageTracker.h"
#include "platform/gdi/CDC.h"
#include "render/BarLook.h"
#include "render/ReachableArea.h"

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
    // The bounds as a text, equal for equal bounds (DatesPlages).
    std::string Cle() const { return std::string(premier) + '\n' + (apresBorne ? apres.bytes() : "-"); }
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

// Whether the pixels of r (in any order of its edges) and the pixel around
// them all lie outside aire: then nothing drawn within r can show.
bool HorsAire(const CRect& r, const CRect& aire) {
    const std::int64_t gauche = std::int64_t{std::min(r.left, r.right)} - 1;
    const std::int64_t droite = std::int64_t{std::max(r.left, r.right)} + 1;
    const std::int64_t haut = std::int64_t{std::min(r.top, r.bottom)} - 1;
    const std::int64_t bas = std::int64_t{std::max(r.top, r.bottom)} + 1;
    return aire.IsRectEmpty() || droite <= aire.left || gauche >= aire.right || bas <= aire.top ||
           haut >= aire.bottom;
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

// The day indexes of the dates a pass meets, kept by the number their first
// eight characters write: the drawn bars share few dates (about the days
// shown), each read once a pass. A date of another text is read at each use.
class IndexJours {
public:
    explicit IndexJours(const GeometrieGrille& g) : m_g(g) {}
    IndexJours(const IndexJours&) = delete;
    IndexJours& operator=(const IndexJours&) = delete;

    Pixels De(const CString& date) {
        const std::uint32_t code = Code(date.bytes());
        if (code == 0) return m_g.IndexJour(date);
        // IndexJour reads the first eight characters only, which the code holds.
        Entree& e = m_entrees[(code * 2654435761u) >> (32 - kBits)];
        if (e.code != code) e = {code, m_g.IndexJour(date)};
        return e.index;
    }

private:
    // 1 + the number the first eight characters write when they are eight
    // decimal digits, else 0.
    static std::uint32_t Code(std::string_view date) {
        if (date.size() < 8) return 0;
        std::uint32_t n = 0;
        for (size_t k = 0; k < 8; ++k) {
            const unsigned chiffre = static_cast<unsigned char>(date[k]) - unsigned{'0'};
            if (chiffre > 9) return 0;
            n = n * 10 + chiffre;
        }
        return n + 1;
    }

    static constexpr int kBits = 8;
    struct Entree {
        std::uint32_t code = 0;
        Pixels index = 0;
    };
    const GeometrieGrille& m_g;
    std::array<Entree, size_t{1} << kBits> m_entrees{};
};

// The drawing context of one bar pass.
struct Passe {
    CDC& dc;
    const EntreesPlages& e;
    ModelePlages& m;
    BrosseJours& brosse;
    CRect aire;  // what drawing on dc can reach, logical coordinates
    IndexJours& jours;
};

// Fills the blocks of a day bar's entries and returns the first and last of
// their dates (by text), or false when the bar has no entry.
bool TraceJours(const Passe& passe, const CPlage& b, const CArray<CJour>* jours, const CString*& premier,
                const CString*& dernier) {
    if (!jours || jours->GetSize() == 0) return false;
    CDC& dc = passe.dc;
    premier = dernier = &(*jours)[0].DatePlage;
    // With the null pen a block of (x1, y1, x2, y1 + H) fills the pixels
    // x1 … x2 - 2 by y1 … y1 + H - 2.
    CBrush* ancienneBrosse = dc.SelectObject(&passe.brosse.De(b.CouleurFond));
    for (int j = 0; j < jours->GetSize(); ++j) {
        const CJour& jour = (*jours)[j];
        const Pixels k = passe.jours.De(jour.DatePlage);
        const bool journeeEntiere = jour.HeureDebut.IsEmpty() && jour.HeureFin.IsEmpty();
        const RectPixels bloc =
            journeeEntiere ? passe.e.geometrie.RectJourEntier(k, b.Ligne)
                           : passe.e.geometrie.RectJourHeures(k, jour.MinutesDebut, jour.MinutesFin, b.Ligne);
        const CRect r = bloc.EnCRect();
        if (!HorsAire(r, passe.aire)) dc.Rectangle(&r);
        if (jour.DatePlage < *premier) premier = &jour.DatePlage;
        if (jour.DatePlage > *dernier) dernier = &jour.DatePlage;
    }
    // The working copy holds the last entry processed.
    passe.m.jourCourant = (*jours)[jours->GetSize() - 1];
    if (ancienneBrosse) dc.SelectObject(ancienneBrosse);
    return true;
}

// Draws bar b (its row already set) and gives it its rectangles.
void TraceUnePlage(const Passe& passe, CPlage& b) {
    CDC& dc = passe.dc;
    CRectTracker* tracker = b.pTracker.get();

    // Extent: a range bar from DateDebut to DateFin; a day bar from the
    // first to the last of its entries' dates.
    const bool plageDeDates = !b.DateDebut.IsEmpty() && !b.DateFin.IsEmpty();
    const CString* premier = &b.DateDebut;
    const CString* dernier = &b.DateFin;
    if (!plageDeDates && !TraceJours(passe, b, b.pJours.get(), premier, dernier)) {
        // A day bar without entries has no extent: nothing is drawn, and its
        // tracker and tooltip rectangles become empty, as for a bar never
        // drawn, so that no old rectangle of it is hit or shows a tip.
        const CRect vide;
        if (tracker) tracker->m_rect = vide;
        if (passe.e.poseRectInfoBulle) passe.e.poseRectInfoBulle(b, vide);
        return;
    }

    const GeometrieGrille& g = passe.e.geometrie;
    const RectPixels R = g.RectPlage(passe.jours.De(*premier), passe.jours.De(*dernier), b.Ligne);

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
    const BarLook look(aspect);
    if (!HorsAire(R.EnCRect(), passe.aire)) {
        look.Trace(dc, b, place);
    } else if (tracker) {
        tracker->m_nStyle = look.Style();
    }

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
    IndexJours jours(entrees.geometrie);
    const Passe passe{dc, entrees, modele, brosse, AireAtteinte(dc), jours};
    CArray<CPlage>& plages = modele.plages;
    modele.dates.Synchronise(plages, bornes.Cle(), [&](const CPlage& b) { return EstHorsPlage(b, bornes); });

    // The bars listed, in array order, then drawn where they lie in the
    // array; the working copies are then put where a copy of every bar into
    // them would have left them.
    const int n = plages.GetSize();
    for (int i = 0; i < n; ++i)
        if (!modele.dates.Hors(i)) modele.tracees.Add(i);
    const int nbTracees = modele.tracees.GetSize();
    for (int k = 0; k < nbTracees; ++k) {
        AnnonceTracees(plages, modele.tracees, k, kAvanceTrace);
        const int i = modele.tracees.GetAt(k);
        CPlage& b = plages.ElementAt(i);
        // A bar whose IndexItem designates no item (-1, past the items after
        // VideItem, or any other negative value, which must not be read
        // with) keeps its stored row.
        if (modele.items.IsValidIndex(b.IndexItem)) b.Ligne = modele.items[b.IndexItem].Ligne;
        modele.indexPlage = i;
        TraceUnePlage(passe, b);
    }
    // The pass wrote back rows, trackers and tooltip hints, never dates nor
    // the selection.
    DatesPlages::DatesInchangees(plages);

    for (int i = n - 1; i >= 0; --i) {
        if (!modele.items.IsValidIndex(plages.GetAt(i).IndexItem)) continue;
        modele.itemCourant = modele.items[plages.GetAt(i).IndexItem];
        break;
    }
    if (n > 0) {
        // The last bar, with its row as the pass gives it (a drawn bar has it
        // already).
        modele.plageCourante = plages.GetAt(n - 1);
        if (modele.items.IsValidIndex(modele.plageCourante.IndexItem)) {
            modele.plageCourante.Ligne = modele.items[modele.plageCourante.IndexItem].Ligne;
        }
    }

    if (anciennePlume) dc.SelectObject(anciennePlume);
    if (anciennePolice) dc.SelectObject(anciennePolice);
}
