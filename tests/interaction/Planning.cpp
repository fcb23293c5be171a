/*
 * Turns day indices and display rows into pixels and drives a control on a form with scripted
 * gestures. The geometry functions all build on RectBarre, so they hold only for the default
 * layout. Gestures are merely queued by the mouse helpers: a test must call Joue, or Peint, which
 * calls it, before checking their effect.
 */
#include "Planning.h"

#include "platform/gdi/Surface.h"

namespace interaction_test {

CRect RectBarre(int premier, int dernier, int ligne) {
    // Neighbouring days share a grid line, hence 26 rather than 25: days 2 to 4 on row 2 give x
    // 150 to 226, right edge excluded, and y 71 to 91.
    const int x1 = 100 + 25 * premier;
    const int y1 = 51 + 20 * (ligne - 1);
    return CRect(x1, y1, x1 + 25 * (dernier - premier) + 26, y1 + 20);
}

CPoint DansBarre(int premier, int dernier, int ligne) {
    const CRect r = RectBarre(premier, dernier, ligne);
    return CPoint(r.left + r.Width() / 2, r.top + 4);
}

CPoint PoigneeGauche(int premier, int dernier, int ligne) {
    const CRect r = RectBarre(premier, dernier, ligne);
    return CPoint(r.left + 3, r.top + 9);
}

CPoint PoigneeDroite(int premier, int dernier, int ligne) {
    const CRect r = RectBarre(premier, dernier, ligne);
    return CPoint(r.right - 2, r.top + 9);
}

Planning::Planning(int nbItems) {
    ctrl.CreateControlWindow(&form, CRect(0, 0, 600, 400));
    // Group bands would take up rows and shift the items away from RectBarre's positions.
    ctrl.iniAfficheGroupe = FALSE;
    for (int i = 1; i <= nbItems; ++i) {
        ctrl.AddItem(10 * i, "", "", static_cast<LONG>(RGB(255, 255 - 5 * i, 200)), 0, 0, 0);
    }
    ctrl.SetFocus();
    Peint();
}

int Planning::AjoutePlage(LONG idPlage, LONG idItem, const char* debut, const char* fin, COLORREF fond,
                          const char* libelle, const char* infoBulle) {
    // Appended last, which the returned index relies on; nothing is painted until Peint.
    ctrl.AddPlage(ctrl.m_nNbPlages + 1, idPlage, libelle, infoBulle, static_cast<LONG>(fond), 0, idItem,
                  debut, fin);
    return ctrl.m_tabPlages.GetSize() - 1;
}

// Twice: the first paint of a control decides on the scroll bar with the
// visible rows of no paint yet.
void Planning::Peint() {
    for (int i = 0; i < 2; ++i) {
        ctrl.InvalidateControl();
        // Played inside the loop, as two pending invalidations could merge into a single paint.
        Joue();
    }
}

void Planning::Clique(CPoint point, duvo::window::Keys keys) {
    mains.Click(Button::Left, point, keys);
    Pause();
}

void Planning::Arme(CPoint point) {
    Clique(point);
    Clique(point);
}

void Planning::Glisse(CPoint depart, CSize trajet, duvo::window::Keys keys) {
    const CPoint debut(depart.x + 1, depart.y);
    // Counted from the drag's start, not the press: pressing at x = 188 with trajet.cx = 50
    // releases at 239.
    const CPoint fin(debut.x + trajet.cx, debut.y + trajet.cy);
    mains.Press(Button::Left, depart, keys);
    mains.Move(debut, keys);
    mains.Move(fin, keys);
    mains.Release(Button::Left, fin, keys);
    Pause();
}

COLORREF Planning::At(int x, int y) const { return form.GetSurface().GetColor(x, y); }

std::vector<RecordedEvent> Planning::Evenements(DISPID id) const {
    std::vector<RecordedEvent> choisis;
    for (const RecordedEvent& e : events.events)
        if (e.id == id) choisis.push_back(e);
    return choisis;
}

}  // namespace interaction_test
