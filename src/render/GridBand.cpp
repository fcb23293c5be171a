#include "render/GridBand.h"

#include <algorithm>
#include <string_view>

#include "calendar/Holidays.h"
#include "platform/base/IntegerArithmetic.h"
#include "platform/gdi/CDC.h"
#include "render/ReachableArea.h"

namespace {

constexpr COLORREF kCouleurLignes = 0xDDDDDD;  // dotted row and day lines
constexpr COLORREF kCouleurOmbre = 0x67C1FA;   // weekend and public-holiday columns
constexpr int kHauteurPoliceFerie = 13;        // cell height of the holiday names, pixels

// date moved by n days, n >= 0 of any size (the day number wraps around as
// AddJours wraps it).
void AvanceJours(CDateJulienne& date, Pixels n) {
    for (; n > INT32_MAX; n -= INT32_MAX) date.AddJours(INT32_MAX);
    date.AddJours(static_cast<int>(n));
}

bool EstWeekEnd(std::string_view libelle) { return libelle == "Samedi" || libelle == "Dimanche"; }

// The drawing context of one grid pass.
struct Grille {
    CDC& dc;
    const GeometrieGrille& g;
    Pixels haut;  // E + 1, the first row of the grid
    Pixels ZH;    // bottom edge of the shading and baseline of the names
    LibellesJours& libelles;
};

// The shading and, for a public holiday, the name of the column of day index
// k, whose date is jour. A weekend column is shaded without text.
void TraceColonne(const Grille& grille, Pixels k, const CDateJulienne& jour) {
    const std::string_view libelle = grille.libelles.De(jour);
    if (libelle.empty()) return;
    const Pixels x = grille.g.XColonne(k);
    const CRect ombre(EnCoordonnee(x), EnCoordonnee(grille.haut), EnCoordonnee(x + grille.g.w),
                      EnCoordonnee(grille.ZH));
    grille.dc.FillSolidRect(&ombre, kCouleurOmbre);
    if (EstWeekEnd(libelle)) return;
    // In the holiday font, turned 90 degrees: the text runs upward from the
    // bottom edge and its 13-pixel cell lies right of x + w / 3; it is not
    // clipped to its column.
    grille.dc.TextOut(EnCoordonnee(x + grille.g.w / 3), EnCoordonnee(grille.ZH), libelle.data(),
                      static_cast<int>(libelle.size()));
}

}  // namespace

CRect ZoneGrille(const EntreesGrille& entrees) {
    const CRect& Z = entrees.zone;
    return CRect(entrees.geometrie.L, EnCoordonnee(Pixels{entrees.geometrie.E} + 1),
                 EnCoordonnee(Pixels{Z.right} - Z.left), Z.bottom);
}

void TraceGrille(CDC& dc, const EntreesGrille& entrees) {
    const GeometrieGrille& g = entrees.geometrie;
    const CRect zoneGrille = ZoneGrille(entrees);
    dc.FillSolidRect(&zoneGrille, entrees.couleurFond);

    CFont policeFerie;
    policeFerie.CreateFont(kHauteurPoliceFerie, 0, 900, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                           "Verdana");
    CPen plumeLignes(PS_DOT, 1, kCouleurLignes);
    CPen* anciennePlume = dc.SelectObject(&plumeLignes);
    CFont* anciennePolice = dc.SelectObject(&policeFerie);

    // The gaps of the dotted lines and the cells of the names show what lies
    // under them. Drawn opaque, they would take the background colour, which
    // every FillSolidRect changes: after the first shaded column the day
    // lines of plain columns would come out dotted in the shading colour, and
    // the name of a narrow column would paint the next column.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    // Nothing outside the clip box can show: every loop below is bounded by it.
    const CRect clip = AireAtteinte(dc);
    const bool visible = !clip.IsRectEmpty();

    const CRect& Z = entrees.zone;
    const Pixels ZW = Pixels{Z.right} - Z.left;
    const Pixels ZH = Pixels{Z.bottom} - Z.top;
    LibellesJours libelles;
    const Grille grille{dc, g, Pixels{g.E} + 1, ZH, libelles};

    // Row lines at y = E + j·H, j >= 1, as long as y <= ZH. They need H >= 1
    // to advance: with a row height of 0 or below there are no rows and no
    // row lines are drawn. The first and last lines drawn are the first and
    // last inside the clip.
    if (visible && g.H >= 1) {
        const Pixels premier = std::max<Pixels>(1, duvo::CeilDiv<Pixels>(Pixels{clip.top} - g.E, g.H));
        const Pixels yMax = std::min<Pixels>(ZH, Pixels{clip.bottom} - 1);
        for (Pixels y = Pixels{g.E} + premier * g.H; y <= yMax; y += g.H) {
            dc.MoveTo(g.L, EnCoordonnee(y));
            dc.LineTo(EnCoordonnee(ZW), EnCoordonnee(y));
        }
    }

    // Day columns. Iteration i (1 … N + 2) draws the day line of day index
    // i - 1, then shades and names column i, so that the line on a shaded
    // column's left edge is drawn over its shading. A column width of 0 or
    // below (a control no wider than its item column) leaves the grid without
    // width: no column is drawn.
    if (visible && g.w >= 1) {
        // The first column is shaded and named like the others, before the
        // line on its left edge (the first line of the loop).
        TraceColonne(grille, 0, g.P0);

        // Column i reaches at most w + 2·13 pixels right of its left line (its
        // shading w, its name's cell from w / 3 on, with a margin): the
        // iterations whose line and column both lie left of the clip are
        // skipped, and the loop stops at the first line right of the clip.
        const Pixels portee = Pixels{g.w} + 2 * kHauteurPoliceFerie;
        const Pixels debut =
            std::max<Pixels>(1, duvo::FloorDiv<Pixels>(Pixels{clip.left} - g.L - portee, g.w) + 1);
        const Pixels fin = Pixels{entrees.nNbJours} + 2;
        CDateJulienne jour = g.P0;
        if (debut <= fin) AvanceJours(jour, debut);
        for (Pixels i = debut; i <= fin; ++i) {
            const Pixels x = g.XColonne(i - 1);
            if (x >= clip.right) break;
            dc.MoveTo(EnCoordonnee(x), g.E);
            dc.LineTo(EnCoordonnee(x), Z.bottom);
            TraceColonne(grille, i, jour);
            jour.AddJours(1);
        }
    }

    if (anciennePolice) dc.SelectObject(anciennePolice);
    if (anciennePlume) dc.SelectObject(anciennePlume);
}

std::optional<Pixels> HautNomsFeries(CDC& dc, const EntreesGrille& entrees) {
    const GeometrieGrille& g = entrees.geometrie;
    if (g.w < 1) return std::nullopt;
    // The names' font unturned, whose advances along the text are those of
    // the turned one.
    CFont police;
    police.CreateFont(kHauteurPoliceFerie, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                      "Verdana");
    CFont* ancienne = dc.SelectObject(&police);
    // The columns TraceGrille draws: 0, then i = 1 ... N + 2 while the line
    // on its left edge lies left of the zone's right edge.
    const Pixels ZW = Pixels{entrees.zone.right} - entrees.zone.left;
    const Pixels fin = Pixels{entrees.nNbJours} + 2;
    LibellesJours libelles;
    CDateJulienne jour = g.P0;
    std::optional<Pixels> longueur;
    for (Pixels i = 0; i <= fin && (i == 0 || g.XColonne(i - 1) < ZW); ++i) {
        const std::string_view libelle = libelles.De(jour);
        if (!libelle.empty() && !EstWeekEnd(libelle)) {
            const Pixels l = dc.GetTextExtent(libelle.data(), static_cast<int>(libelle.size())).cx;
            longueur = std::max(longueur.value_or(0), l);
        }
        jour.AddJours(1);
    }
    if (ancienne) dc.SelectObject(ancienne);
    if (!longueur) return std::nullopt;
    // A glyph's ink may stand out of its advance: a cell's height of margin
    // on either end.
    return Pixels{entrees.zone.bottom} - entrees.zone.top - *longueur - 2 * kHauteurPoliceFerie;
}
