#include "render/HeaderBand.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "calendar/DateChaine.h"
#include "calendar/DateJulienne.h"
#include "calendar/Holidays.h"
#include "model/GridGeometry.h"
#include "platform/base/CRect.h"
#include "platform/base/IntegerArithmetic.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/GdiConstants.h"
#include "render/ReachableArea.h"

namespace duvo::render {

namespace {

// One line, centred both ways in its rectangle and clipped to it, no mnemonic
// processing: 0x825.
constexpr UINT kFormatLibelle = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// A month block spans at most 31 columns, a week block 7: once the walk has
// passed the last column that starts left of the visible edge, the blocks that
// column belongs to are closed within this many more columns.
constexpr Pixels kColonnesDeFermeture = 31;

// A coordinate handed to the device context, held to the int range (only
// absurd column widths reach its ends, far outside anything visible).
int Coord(Pixels v) { return EnCoordonnee(v); }

// The weekday letter of a "%w" digit, "0" for Sunday to "6" for Saturday.
const char* LettreJour(char chiffre) {
    static constexpr const char* kLettres[7] = {"D", "L", "M", "M", "J", "V", "S"};
    return chiffre >= '0' && chiffre <= '6' ? kLettres[chiffre - '0'] : "";
}

// Days from the Monday that starts the date's week: 0 on a Monday … 6 on a
// Sunday.
int JoursDepuisLundi(const CDateJulienne& date) { return (date.GetJourSemaine() + 5) % 7; }

CDateJulienne Decale(CDateJulienne date, Pixels jours) {
    // Day numbers wrap around modulo 2^32, so the shift may be taken so too.
    date.AddJours(static_cast<int>(static_cast<std::uint32_t>(jours)));
    return date;
}

// Draws one month or week label in (gauche, haut, droite, bas); a rectangle
// of zero or negative width shows nothing.
void TraceLibelle(CDC& dc, const CString& texte, Pixels gauche, int haut, Pixels droite, int bas) {
    CRect rect(Coord(gauche), haut, Coord(droite), bas);
    dc.DrawText(texte, &rect, kFormatLibelle);
}

void TraceLigne(CDC& dc, Pixels x0, int y0, Pixels x1, int y1) {
    dc.MoveTo(Coord(x0), y0);
    dc.LineTo(Coord(x1), y1);
}

}  // namespace

CRect HeaderBand::Area() const { return CRect(nLargeurMarge, 0, nDroite, Coord(Pixels{nHauteurEntete} + 1)); }

void HeaderBand::Draw(CDC& dc) const {
    GeometrieGrille geometrie;
    geometrie.L = nLargeurMarge;
    geometrie.w = nLargeurJour;
    const Pixels M = nLargeurMarge;
    const Pixels W = nDroite;
    const Pixels w = nLargeurJour;
    const int H = nHauteurEntete;
    const int D = nNbBandesEntete;
    // No band to draw into (see the header); D <= 0 would also divide by zero.
    if (w <= 0 || D <= 0 || W <= M || H < 0) return;
    const int h = H / D;
    const CString prefixeSemaine = nAffichageSemaine == 1 ? "Semaine n\xB0" : "N\xB0";

    // Columns that can show anything: those from kDebut, whose predecessors
    // lie wholly left of the visible span, up to kFin (see the header).
    const Pixels nColonnes = std::max<Pixels>(0, Pixels{nNbJours} + 2);
    const CRect visible = AireAtteinte(dc);
    const Pixels nCommencantAvantBord = visible.right > M ? duvo::CeilDiv(visible.right - M, w) : 0;
    const Pixels kFin = std::min(nColonnes, nCommencantAvantBord + kColonnesDeFermeture);
    const Pixels kDebut = std::min(kFin, visible.left > M ? (visible.left - M) / w : 0);

    CFont petitePolice;
    petitePolice.CreatePointFont(90, "Arial");
    CFont policeLibelle;
    policeLibelle.CreateFont(13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, "Verdana");
    CPen pen(PS_INSIDEFRAME, 1, RGB(0, 0, 0));
    CPen* ancienPen = dc.SelectObject(&pen);
    // The font selected before the band's first font, to select back.
    std::optional<CFont*> anciennePolice;
    auto choisitPolice = [&](CFont& police) {
        CFont* avant = dc.SelectObject(&police);
        if (!anciennePolice) anciennePolice = avant;
    };

    // The bottom pixel row, y = H, keeps the band's first fill unless a line
    // covers it.
    CRect fond(Coord(M), 0, Coord(W), H);
    dc.FillSolidRect(&fond, couleurFond);

    if (bAfficheJours) {
        TraceLigne(dc, M, H, W, H);
        TraceLigne(dc, M, 0, M, H);
    } else {
        TraceLigne(dc, M, 0, M, 2 * h);
    }
    TraceLigne(dc, M, 2 * h, W, 2 * h);
    TraceLigne(dc, M, h, W, h);
    if (bAfficheJours) {
        for (Pixels k = kDebut; k < kFin; ++k) {
            const Pixels x = geometrie.XColonne(k);
            TraceLigne(dc, x, 2 * h, x, H);
        }
    }

    // The labels. Each month block is labelled when the next month starts, in
    // the rectangle from the previous month boundary (or the band's left edge)
    // to this one; each week block likewise at the next Monday, with that
    // Monday's "%U" number. Only the left edges are kept from block to block.
    CDateJulienne date = Decale(DateFromChaine(premierJour), kDebut);
    Pixels gaucheMois = M + 1;
    Pixels gaucheSemaine = M + 1;
    if (kDebut > 0) {
        // The blocks the first drawn column belongs to began at its month's
        // 1st and at its Monday, or at the band's left edge.
        const CDateJulienne avant = Decale(date, -1);
        gaucheMois = geometrie.XColonne(std::max<Pixels>(0, kDebut - avant.GetJour())) + 1;
        gaucheSemaine = geometrie.XColonne(std::max<Pixels>(0, kDebut - 1 - JoursDepuisLundi(avant))) + 1;
    }

    for (Pixels k = kDebut; k < kFin; ++k) {
        const Pixels x = geometrie.XColonne(k);
        const CString jour = date.Format("%d");
        if (jour == "01") {
            const CString libelle = LibelleMois(date.GetMois() - 1) + " " + Decale(date, -1).Format("%Y");
            choisitPolice(policeLibelle);
            TraceLibelle(dc, libelle, gaucheMois, 1, x - 1, h - 1);
            gaucheMois = x + 1;
            TraceLigne(dc, x, 0, x, h);
        }
        const CString chiffre = date.Format("%w");
        if (chiffre[0] == '1') {
            choisitPolice(policeLibelle);
            TraceLibelle(dc, prefixeSemaine + date.Format("%U"), gaucheSemaine, h + 1, x - 1, 2 * h - 1);
            gaucheSemaine = x + 1;
            TraceLigne(dc, x, h, x, 2 * h);
        }
        if (bAfficheJours) {
            choisitPolice(petitePolice);
            CRect cellule(Coord(x + 1), 2 * h + 1, Coord(x + w - 1), H - 1);
            dc.DrawText(LettreJour(chiffre[0]) + jour, &cellule, kFormatLibelle);
        }
        date.AddJours(1);
    }

    // The last month block and the last week block close at the end of the
    // walk. They follow the rule of every other block: the month block names
    // the month and year of its own columns (those of the last column drawn),
    // and the week block carries the "%U" number of the Monday that would
    // close it, the first Monday after the last column drawn.
    const Pixels x = geometrie.XColonne(kFin);
    const CDateJulienne dernier = Decale(date, -1);
    const CDateJulienne lundiSuivant = Decale(dernier, 7 - JoursDepuisLundi(dernier));
    choisitPolice(policeLibelle);
    TraceLibelle(dc, LibelleMois(dernier.GetMois()) + " " + dernier.Format("%Y"), gaucheMois, 1, x - 1,
                 h - 1);
    TraceLibelle(dc, prefixeSemaine + lundiSuivant.Format("%U"), gaucheSemaine, h + 1, x - 1, 2 * h - 1);
    TraceLigne(dc, x, h, x, 2 * h);

    if (anciennePolice && *anciennePolice) dc.SelectObject(*anciennePolice);
    if (ancienPen) dc.SelectObject(ancienPen);
}

}  // namespace duvo::render
