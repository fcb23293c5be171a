// The layout of a paint: from the bounds, the properties and the rows the
// item column numbered, the day column width, the rows that fit, whether the
// scroll bar shows, the days a bar may reach and the scroll range. A
// function of its inputs alone, which OnDraw applies to the control.
#pragma once

#include <optional>

#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"

// The scroll bar's width, taken off the right of the bounds while it shows.
inline constexpr int kLargeurScroll = 17;

struct EntreesMiseEnPage {
    CRect bornes;                    // rcBounds of the paint
    LONG nNbJours = 1;               // N, iniNbJours
    LONG nLargeurMarge = 0;          // L, iniLargeurMarge
    LONG nHauteurEntete = 0;         // E, iniHauteurEntete
    LONG nHauteurItem = 0;           // H, iniHauteurItem
    int nNbLignesItems = 0;          // m_nNbLignesItems, as this paint's item column numbered them
    int nNbLignesGroupes = 0;        // m_nNbLignesGroupes, likewise
    int nNbLignesVisiblesAvant = 0;  // m_nNbLignesVisibles of the previous paint
};

struct MiseEnPage {
    // The rows (items and groups) are at least the rows that fitted at the
    // previous paint: the rows that fit now are known only once the zone is.
    bool bScrollVisible = false;
    // The bounds, kLargeurScroll pixels narrower while the scroll bar shows;
    // ZW = right - left, ZH = bottom - top.
    CRect zone;
    // w = ceil((ZW - L) / N).
    int nLargeurJour = 0;
    // ceil((ZH - E) / H); 0 for H < 1, where no row fits.
    int nNbLignesVisibles = 0;
    // The day columns a bar may reach: N - 1 when N + L > ZW, else N. None
    // when w is 0: the previous value stays.
    std::optional<int> nNbJoursVisibles;
    // The scroll range's upper end: rows - nNbLignesVisibles + 1.
    int nScrollMax = 0;
};

// Every sum and difference is taken in 64 bits and held in the int range, so
// that hostile values (a day count of 2 147 483 647, a margin wider than the
// bounds, a header taller than them, bounds of 0 x 0) give a defined layout:
// bands without area, which paint nothing. N below 1 (iniNbJours written
// around its change handler) counts as 1.
MiseEnPage CalculeMiseEnPage(const EntreesMiseEnPage& e);
