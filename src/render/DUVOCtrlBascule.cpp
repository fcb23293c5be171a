// PrepareBascule: the paint after a double click opened or closed a group,
// made by keeping and moving what the window shows. The grid's picture
// stands still whatever the rows (its background, row lines, day lines and
// shading), a row's bars lie within it, from just under its top line down to
// its bottom line, and each cell of the item column fills its row. When the
// group whose band is row l gains or loses its n item rows, a full redraw of
// the chart therefore gives:
//   - above y0, the top line of row l + 1: the pixels the window shows, but
//     the band's cell, whose expand box changed;
//   - below y0: the pixels the window shows there moved by n rows, but the
//     group's rows when it opened, or the rows uncovered at the bottom when
//     it closed; the line y0 itself is drawn again (under the band it is a
//     bare row line, under an item row the bottom of that row's bars);
//   - the public holidays' names, which stand on the grid's bottom edge
//     whatever the rows: the rows they reach, and those that moved over or
//     off them, are drawn again.
// The passes that draw those strips run whole, clipped to them (render/
// Retrace.h): every rectangle, row and list entry they publish is the same
// as a full paint's. The header, which does not depend on the rows, is drawn
// again only if its inputs changed since the window showed it; the corner
// always is (it costs next to nothing).
//
// The paint is full, as it always was, when:
//   - the window's pixels may not be the full redraw of the control as it
//     stood at the double click, with that group's open state alone changed
//     since (model/VueFenetre.h: any input of the passes changed, a pass
//     drew, another repaint was asked for or was waiting, a window covers
//     the grid, a context is open on it, a recorder is attached);
//   - the layout changes with the rows (the scroll bar appears or
//     disappears, and the zone with it), or the new scroll range would clamp
//     the scroll position;
//   - the row height is odd (a move by an odd height shifts the dots of the
//     day lines) or below the expand box's height (the box would leave its
//     band);
//   - the zone does not start at the window's corner or leaves the window,
//     the item column or the group bands are hidden, the group's band does
//     not show, or its rows are as many as the grid shows.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "model/DUVOCtrl.h"
#include "platform/base/IntegerArithmetic.h"
#include "platform/gdi/CDC.h"
#include "render/ControlGeometry.h"
#include "render/GridBand.h"
#include "render/PaintLayout.h"

namespace {

using i64 = std::int64_t;

// The expand box is 10 pixels tall, centred in its band (render/
// ItemColumn.cpp): from this row height on, it stays inside the band.
constexpr i64 kHauteurBoite = 10;

}  // namespace

int CDUVOCtrl::PrepareBascule(const EntreesMiseEnPage& avant, std::array<CRect, 2>& parties) {
    if (!GetSafeHwnd() || m_pDCExterne || !iniAfficheItem || !iniAfficheGroupe) return 0;
    const int position = m_scrollBar.GetScrollPos();
    const std::optional<int> bascule = m_vue.Bascule(*this, position, GetUpdateSerial());
    if (!bascule || !m_tabGroupes.IsValidIndex(*bascule)) return 0;
    const i64 H = iniHauteurItem;
    if (H < kHauteurBoite || H % 2 != 0) return 0;

    CRect client;
    GetClientRect(&client);
    const CRect& Z = m_rectZone;
    if (avant.bornes != client || Z.left != 0 || Z.top != 0 || Z.right > client.right ||
        Z.bottom > client.bottom)
        return 0;
    if (iniHauteurEntete < 0 || iniLargeurMarge < 0 || iniLargeurMarge > Z.right) return 0;

    // The rows as the item column will number them: those before the band,
    // and the item rows of every open group.
    std::unordered_map<int, i64> parGroupe;
    for (int i = 0; i < m_tabItems.GetSize(); ++i) ++parGroupe[m_tabItems[i].IdGroupe];
    const auto membres = [&](const CGroupe& g) {
        const auto found = parGroupe.find(g.IdGroupe);
        return found == parGroupe.end() ? i64{0} : found->second;
    };
    i64 avantBande = 0, lignesItems = 0;
    for (int k = 0; k < m_tabGroupes.GetSize(); ++k) {
        const CGroupe& g = m_tabGroupes[k];
        const i64 n = g.Ouvert ? membres(g) : 0;
        if (k < *bascule) avantBande += 1 + n;
        lignesItems += n;
    }
    const CGroupe& groupe = m_tabGroupes[*bascule];

    // The layout those rows give must be the one the window shows.
    EntreesMiseEnPage apres = avant;
    apres.nNbLignesItems = duvo::SaturateTo<int>(lignesItems);
    apres.nNbLignesGroupes = m_tabGroupes.GetSize();
    const MiseEnPage m = CalculeMiseEnPage(apres);
    // (The bounds are the window's, as at the last paint: the same zone is
    // the same scroll bar shown or hidden.) The scroll bar keeps its
    // position between the ends of its range, in either order.
    if (m.zone != Z || m.nLargeurJour != m_nLargeurJour || m.nNbLignesVisibles != m_nNbLignesVisibles ||
        position < std::min(0, m.nScrollMax) || position > std::max(0, m.nScrollMax))
        return 0;

    // The grid and the item column side by side, rows haut to bas; the
    // band's top line, and y0.
    const i64 haut = i64{iniHauteurEntete} + 1, bas = Z.bottom;
    const i64 d = membres(groupe) * H;
    if (haut >= bas || d >= bas - haut) return 0;
    const i64 rang = avantBande - position;  // the band's row from the grid's top
    if (rang < 0 || rang >= (bas - haut) / H + 1) return 0;
    const i64 bande = i64{iniHauteurEntete} + rang * H, y0 = bande + H;
    if (y0 < haut || bande >= bas) return 0;

    EntreesGrille grille;
    grille.geometrie = GeometrieDuControle(*this);
    grille.zone = Z;
    grille.nNbJours = iniNbJours;
    CDC mesure;
    if (!mesure.CreateCompatibleDC(nullptr)) return 0;
    const std::optional<Pixels> noms = HautNomsFeries(mesure, grille);

    // The strip from the band to y0 and what opening uncovers, and the strip
    // at the bottom: the rows closing uncovers, the names' rows and, closing,
    // those the names' pixels moved up over.
    const i64 haut1 = std::max(bande, haut);
    i64 bas1 = 0, haut2 = 0;
    if (groupe.Ouvert) {
        bas1 = y0 + d + 1;
        haut2 = noms ? std::max<i64>(y0, *noms) : bas;
    } else {
        bas1 = y0 + 1;
        haut2 = std::max<i64>(y0, (noms ? std::min<i64>(bas, *noms) : bas) - d);
    }
    bas1 = std::min(bas1, bas);
    const auto strip = [&](i64 y1, i64 y2) {
        return CRect(0, static_cast<LONG>(y1), Z.right, static_cast<LONG>(y2));
    };
    // Every pixel kept must be the window's own: the header's too, which
    // the paint may keep.
    const CRect propres = strip(0, bas);
    const int dy = groupe.Ouvert ? static_cast<int>(d) : -static_cast<int>(d);
    if (haut2 <= bas1) {
        // One strip down to the bottom: nothing below it to move.
        const CRect rien;
        if (!ScrollPaintedPixels(dy, &rien, &propres)) return 0;
        parties[0] = strip(haut1, bas);
        return 1;
    }
    const CRect deplaces = strip(y0, bas);
    if (!ScrollPaintedPixels(dy, &deplaces, &propres)) return 0;
    parties[0] = strip(haut1, bas1);
    if (haut2 >= bas) return 1;
    parties[1] = strip(haut2, bas);
    return 2;
}
