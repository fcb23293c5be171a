// RetraceDefilement: the redraw of a scroll made by moving what the window
// shows. The grid and the item column draw the same picture at every scroll
// position, moved by a row height a row: the rows' lines, the day lines, the
// shading, the cells and the bars all stand at the same place in their row,
// and the background around them is one colour. Where the window's pixels
// are the full redraw of the control as it stands (VueFenetre), moving them
// by the rows scrolled and drawing the rows uncovered gives the pixels a
// full redraw gives. The passes still run whole, clipped to those rows:
// every rectangle, row and list entry they publish is the same.
//
// The public holidays' names stand on the grid's bottom edge whatever the
// rows: the rows they can reach are drawn again too, in the same pass when
// the rows uncovered lie at the bottom, else in a second pass of the grid.
//
// The picture does not repeat, and the redraw is full, when:
//   - the row height is odd: the dotted day lines alternate from the top of
//     the grid, and a move by an odd height shifts their dots;
//   - the layout's zone does not start at the window's top-left corner or
//     leaves the window (a paint into other bounds), the item column is
//     hidden (the scroll draws it all the same), or the rows moved by more
//     than the grid's height.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "model/DUVOCtrl.h"
#include "platform/gdi/CDC.h"
#include "render/ControlGeometry.h"
#include "render/GridBand.h"
#include "render/Retrace.h"

bool CDUVOCtrl::RetraceDefilement(int avant) {
    if (!GetSafeHwnd() || m_pDCExterne || !iniAfficheItem) return false;
    const std::int64_t lignes = std::int64_t{m_scrollBar.GetScrollPos()} - avant;
    const std::int64_t H = iniHauteurItem;
    if (lignes == 0 || H < 2 || H % 2 != 0) return false;

    CRect client;
    GetClientRect(&client);
    const CRect& Z = m_rectZone;
    if (Z.left != 0 || Z.top != 0 || Z.right > client.right || Z.bottom > client.bottom) return false;
    if (iniHauteurEntete < 0 || iniLargeurMarge < 0 || iniLargeurMarge > Z.right) return false;
    // The item column and the grid, side by side under the header.
    const std::int64_t haut = std::int64_t{iniHauteurEntete} + 1;
    const std::int64_t deplacement = lignes * H;
    if (haut >= Z.bottom || std::abs(deplacement) >= Z.bottom - haut) return false;
    const CRect aire(0, static_cast<LONG>(haut), Z.right, Z.bottom);

    EntreesGrille grille;
    grille.geometrie = GeometrieDuControle(*this);
    grille.zone = Z;
    grille.nNbJours = iniNbJours;
    if (!m_vue.Montre(*this, avant)) return false;
    CDC mesure;
    if (!mesure.CreateCompatibleDC(nullptr)) return false;
    // The first row the names reach, and with them the rows whose pixels
    // moved over or off them.
    const std::optional<Pixels> noms = HautNomsFeries(mesure, grille);
    const std::int64_t hautNoms =
        noms ? std::max<std::int64_t>(haut, *noms - std::max<std::int64_t>(deplacement, 0)) : Z.bottom;
    if (!ScrollOwnPixels(static_cast<int>(-deplacement), &aire)) return false;

    if (lignes > 0) {
        // The rows uncovered at the bottom, and the names' rows above them.
        const Retrace retrace(
            *this, CRect(0, static_cast<LONG>(std::min<std::int64_t>(Z.bottom - deplacement, hautNoms)),
                         Z.right, Z.bottom));
        TracePlage();
        TraceItem();
        return true;
    }
    // The rows uncovered at the top, then the names' rows, and the item
    // pass last, as in the full redraw: the working copies the passes leave
    // are those of the item pass.
    const CRect haute(0, aire.top, Z.right, static_cast<LONG>(haut - deplacement));
    {
        const Retrace retrace(*this, haute);
        TracePlage();
    }
    if (hautNoms < Z.bottom) {
        const Retrace retrace(*this, CRect(iniLargeurMarge, static_cast<LONG>(hautNoms), Z.right, Z.bottom));
        TracePlage();
    }
    const Retrace retrace(*this, haute);
    TraceItem();
    return true;
}
