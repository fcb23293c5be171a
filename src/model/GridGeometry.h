// The geometry of the planning grid, forward and inverse: where a day column,
// a display row, a day block and a bar lie in client pixels, and which
// column, row or number of days a pixel position or width stands for. The
// bands, the hit tests, the drags and the rectangle-to-dates conversion all
// take their positions from here, so that what is drawn and what is hit
// never differ by a pixel. It reads no control: render/ControlGeometry.h
// fills it from a control's last paint, the bar tracker from the
// module-level values (model/ModuleValues.h).
//
// Symbols (the layout of the last paint):
//   L   iniLargeurMarge   x of the left day line of day index 0
//   E   iniHauteurEntete  y of the header's bottom line; rows start at E + 1
//   H   iniHauteurItem    row height
//   w   m_nLargeurJour    day column width
//   p   scroll position   rows scrolled up; s = p·H pixels
//   P0  iniPremierJour    the date of day index 0
//
// Every input may be any int, including hostile ones (negative or zero
// widths and heights, a margin of two billion). Each formula is worked out
// exactly in 128 bits and only its result is brought into ±kLimitePixels
// (2^40): a coordinate held there lies off every surface, and stays off when
// a caller adds values within ±2^32 to it (a window origin, a margin, w / 3),
// while 64-bit sums of a few such values cannot overflow. EnCoordonnee then
// brings a result into the 32-bit range of the drawing calls.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "calendar/DateChaine.h"
#include "calendar/DateJulienne.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/IntegerArithmetic.h"

// Pixel positions, 64 bits wide.
using Pixels = std::int64_t;

constexpr Pixels kLimitePixels = Pixels{1} << 40;

// v held within ±kLimitePixels.
constexpr Pixels BornePixels(__int128 v) {
    return static_cast<Pixels>(std::clamp<__int128>(v, -kLimitePixels, kLimitePixels));
}

// v held within the 32-bit range, for a drawing call or a stored rectangle.
constexpr LONG EnCoordonnee(Pixels v) { return duvo::SaturateTo<LONG>(v); }

// Nearest integer, halves away from zero: for f > 0 the integer part of
// f + 0.5, for f < 0 that of f - 0.5, 0 for 0. The shift is taken in double
// precision, so that it never rounds itself: 0.49999997f gives 0, not 1. A
// value beyond the int range saturates at its end; NaN gives 0.
int Arrondi(float f);

// A half-open rectangle in Pixels, each edge within ±kLimitePixels.
struct RectPixels {
    Pixels left = 0;
    Pixels top = 0;
    Pixels right = 0;
    Pixels bottom = 0;

    // The same edges held in the 32-bit range.
    CRect EnCRect() const {
        return CRect(EnCoordonnee(left), EnCoordonnee(top), EnCoordonnee(right), EnCoordonnee(bottom));
    }
};

struct GeometrieGrille {
    int L = 0;
    int E = 0;
    int H = 0;
    int w = 0;
    int p = 0;
    CDateJulienne P0;

    // ---- Forward: from columns, rows and dates to pixels

    // Pixels the rows are scrolled up: s = p·H.
    Pixels Defilement() const { return BornePixels(__int128{p} * H); }

    // x of the day line at the left edge of the column of day index k (any
    // sign): L + k·w. The column spans XColonne(k) … XColonne(k + 1) − 1.
    Pixels XColonne(Pixels k) const { return BornePixels(__int128{L} + __int128{k} * w); }

    // Top y of display row ligne (1-based; row 0 lies above the grid), just
    // below the row's top line, scrolled by s: E + (ligne − 1)·H + 1 − s. The
    // row's bottom line is at YLigne(ligne) + H − 1.
    Pixels YLigne(Pixels ligne) const {
        return BornePixels(__int128{E} + (__int128{ligne} - 1) * H + 1 - __int128{p} * H);
    }

    // Day index of a date string (its first eight characters): date − P0 in
    // days; 0 for P0 itself. Within ±2^32.
    Pixels IndexJour(const CString& date) const {
        return Pixels{DateFromChaine(date).m_nJourJulien} - P0.m_nJourJulien;
    }

    // The rectangle of a bar from the day index kPremier to kDernier on
    // display row ligne: from the day line at the left edge of its first day
    // to the day line at the right edge of its last day, both included, and
    // from just below its row's top line to the row's bottom line included.
    //   x1 = L + kPremier·w, x2 = x1 + (kDernier − kPremier)·w + w + 1,
    //   y1 = YLigne(ligne), y2 = y1 + H.
    // Nothing is clipped to the displayed days; an end before the start gives
    // an inverted (empty) rectangle.
    RectPixels RectPlage(Pixels kPremier, Pixels kDernier, Pixels ligne) const {
        const Pixels y1 = YLigne(ligne);
        return {XColonne(kPremier), y1, BornePixels(__int128{L} + (__int128{kDernier} + 1) * w + 1),
                BornePixels(__int128{y1} + H)};
    }

    // The block of a whole-day entry of day index k on row ligne: the whole
    // column from its left line to its right line included (x2 = x1 + w + 1),
    // the row's height.
    RectPixels RectJourEntier(Pixels k, Pixels ligne) const { return RectPlage(k, k, ligne); }

    // The block of an entry of day index k from minutesDebut to minutesFin
    // (minutes since midnight, any int; a day is 1440 minutes):
    //   x1 = L + k·w + minutesDebut·w / 1440,
    //   x2 = L + k·w + minutesFin·w / 1440 + 1,
    // each division truncating toward zero. With w = 48, 08:00 to 12:00
    // gives x1 = left line + 16 and x2 = left line + 25.
    RectPixels RectJourHeures(Pixels k, int minutesDebut, int minutesFin, Pixels ligne) const {
        const __int128 gauche = __int128{L} + __int128{k} * w;
        const Pixels y1 = YLigne(ligne);
        return {BornePixels(gauche + __int128{minutesDebut} * w / kMinutesParJour), y1,
                BornePixels(gauche + __int128{minutesFin} * w / kMinutesParJour + 1),
                BornePixels(__int128{y1} + H)};
    }

    // ---- Inverse: from pixels to columns, rows and days

    // Day index of the column under x (any side of the grid): the largest c
    // with L + c·w ≤ x, that is floor((x − L) / w). Requires w ≥ 1.
    Pixels ColonneSous(Pixels x) const { return BornePixels(duvo::FloorDiv<__int128>(__int128{x} - L, w)); }

    // The number of days a width of largeur pixels covers: largeur / w in
    // 32-bit floating point, rounded by Arrondi. A rectangle exactly n
    // columns wide and a drawn bar n·w − 1 pixels wide both give n. Requires
    // w ≥ 1.
    Pixels JoursDeLargeur(Pixels largeur) const {
        return Arrondi(static_cast<float>(largeur) / static_cast<float>(w));
    }

    // The 1-based display row whose bottom line a rectangle's bottom edge
    // bas stands on, with the scroll: (bas − E + s) / H truncated toward
    // zero. With H ≥ 2 a bar's rectangle on a row from 0 on (bas =
    // YLigne(ligne) + H) gives its row, and a press cell (bas = E + r·H + H)
    // gives the row under the press. Requires H ≥ 1.
    Pixels LigneDuBas(Pixels bas) const { return BornePixels((__int128{bas} - E + __int128{p} * H) / H); }

    // The 1-based display row under y, for y ≥ E, with the scroll:
    // floor((y − E) / H) + 1 + p, the number the item-column pass gives that
    // row; its cell runs from the row's top line, YLigne(ligne) − 1, to just
    // above its bottom line. None when H < 1.
    std::optional<Pixels> LigneSous(Pixels y) const {
        if (H < 1) return std::nullopt;
        return BornePixels(duvo::FloorDiv<__int128>(__int128{y} - E, H) + 1 + p);
    }

    // The day cell under the point (x, y) as a press takes it, for x ≥ L and
    // y ≥ E: the column of day index c = ColonneSous(x) and the H pixels from
    // the row line E + r·H on, r = floor((y − E) / H), without the scroll:
    //   (L + c·w, E + r·H, L + c·w + w, E + r·H + H).
    // Its bottom edge is the bottom line of display row r + 1 when nothing is
    // scrolled. None when w < 1 or H < 1: such a grid has no cell.
    std::optional<RectPixels> CelluleSous(Pixels x, Pixels y) const {
        if (w < 1 || H < 1) return std::nullopt;
        const Pixels left = XColonne(ColonneSous(x));
        const Pixels top = BornePixels(__int128{E} + duvo::FloorDiv<__int128>(__int128{y} - E, H) * H);
        return RectPixels{left, top, BornePixels(__int128{left} + w), BornePixels(__int128{top} + H)};
    }

    // The day line x snaps to: of the two lines around x (the left line of
    // the column under x and the next), the left one when x lies less than
    // w / 2 (rounded down) right of it, else the right one. Requires w ≥ 1.
    Pixels AccrocheColonne(Pixels x) const { return BornePixels(__int128{L} + Accroche(__int128{x} - L, w)); }

    // The row line y snaps to among E + k·H, without the scroll, by the same
    // rule: the line above y when y lies less than H / 2 (rounded down) below
    // it, else the line below. Requires H ≥ 1.
    Pixels AccrocheLigne(Pixels y) const { return BornePixels(__int128{E} + Accroche(__int128{y} - E, H)); }

    static constexpr int kMinutesParJour = 1440;

private:
    // The offset d from a base line snapped to the nearer multiple of the
    // step u ≥ 1: with q the largest multiple of u not above d and r = d − q,
    // q when r < u / 2 (integer half), else q + u.
    static constexpr __int128 Accroche(__int128 d, __int128 u) {
        const __int128 q = duvo::FloorDiv(d, u) * u;
        return d - q < u / 2 ? q : q + u;
    }
};
