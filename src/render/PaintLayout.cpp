/*
 * Computes a paint's layout in one pass where each step feeds the next: the scroll bar narrows the
 * zone, the zone gives the day width and the rows that fit, and those rows give the scroll range.
 */
#include "render/PaintLayout.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/IntegerArithmetic.h"

MiseEnPage CalculeMiseEnPage(const EntreesMiseEnPage& e) {
    using duvo::CeilDiv;
    using duvo::SaturateTo;
    MiseEnPage m;
    const std::int64_t nbLignes = std::int64_t{e.nNbLignesItems} + e.nNbLignesGroupes;
    m.bScrollVisible = nbLignes >= e.nNbLignesVisiblesAvant;

    m.zone = e.bornes;
    if (m.bScrollVisible) m.zone.right = SaturateTo<LONG>(std::int64_t{m.zone.right} - kLargeurScroll);

    const std::int64_t W = std::int64_t{m.zone.right} - m.zone.left;
    // The divisor of the day width below must not be 0.
    const std::int64_t nbJours = std::max<LONG>(e.nNbJours, 1);
    // A width of 500, a margin of 100 and 30 days give 400 / 30, rounded up to 14.
    m.nLargeurJour = SaturateTo<int>(CeilDiv(W - e.nLargeurMarge, nbJours));

    const std::int64_t hauteurLignes = std::int64_t{m.zone.bottom} - m.zone.top - e.nHauteurEntete;
    m.nNbLignesVisibles =
        e.nHauteurItem > 0 ? SaturateTo<int>(CeilDiv<std::int64_t>(hauteurLignes, e.nHauteurItem)) : 0;

    if (m.nLargeurJour != 0) {
        m.nNbJoursVisibles = SaturateTo<int>(nbJours + e.nLargeurMarge > W ? nbJours - 1 : nbJours);
    }
    m.nScrollMax = SaturateTo<int>(nbLignes - m.nNbLignesVisibles + 1);
    return m;
}
