/*
 * Computes points on bars from the default layout, then sets up the control and plays mouse
 * gestures on it. Gestures are scripted through mains and end in a pause, while Peint and Joue let
 * the window system run what was scripted. A recorder sees only what is drawn after it is set.
 */
#include "support/Planning.h"

namespace duvo::test {

CRect RectBarre(int premier, int dernier, int ligne) {
    const int x1 = 100 + 25 * premier;
    const int y1 = 51 + 20 * (ligne - 1);
    // Days 2 to 3 on row 1 give (150, 51, 201, 71): two columns of 25 plus one pixel for the
    // closing outline.
    return CRect(x1, y1, x1 + 25 * (dernier - premier) + 26, y1 + 20);
}

CPoint DansBarre(int premier, int dernier, int ligne) {
    const CRect r = RectBarre(premier, dernier, ligne);
    // Four pixels down stays above the 5 x 5 handles, which start 7 pixels below the top of a
    // 20-pixel row.
    return CPoint(r.left + r.Width() / 2, r.top + 4);
}

CPoint PoigneeGauche(int premier, int dernier, int ligne) {
    const CRect r = RectBarre(premier, dernier, ligne);
    return CPoint(r.left + 3, r.top + 9);
}

CPoint PoigneeDroite(int premier, int dernier, int ligne) {
    const CRect r = RectBarre(premier, dernier, ligne);
    // The right side is exclusive, so this is the last pixel column but one, inside the handle.
    return CPoint(r.right - 2, r.top + 9);
}

Planning::Planning(int nbItems) : form(system, 600, 400) {
    ctrl.CreateControlWindow(&form, CRect(0, 0, 600, 400));
    ctrl.iniAfficheGroupe = FALSE;
    for (int i = 1; i <= nbItems; ++i) {
        ctrl.AddItem(10 * i, "", "", static_cast<LONG>(RGB(255, 255 - 5 * i, 200)), 0, 0, 0);
    }
    ctrl.SetFocus();
    Peint();
}

Planning::Planning(CSize fenetre, int lignes, CSize forme, COLORREF fondForme)
    : form(system, forme == CSize() ? fenetre.cx : forme.cx, forme == CSize() ? fenetre.cy : forme.cy,
           fondForme) {
    ctrl.iniAfficheGroupe = FALSE;
    AjouteLignes(lignes);
    ctrl.CreateControlWindow(&form, CRect(CPoint(0, 0), fenetre));
}

void Planning::AjouteLignes(int n) {
    for (int i = 0; i < n; ++i) ctrl.AddItem(i + 1, "item", "", RGB(255, 255, 255), 0, 0, 0);
}

int Planning::AjoutePlage(LONG idPlage, LONG idItem, const char* debut, const char* fin, COLORREF fond,
                          const char* libelle, const char* infoBulle) {
    ctrl.AddPlage(ctrl.m_nNbPlages + 1, idPlage, libelle, infoBulle, static_cast<LONG>(fond), 0, idItem,
                  debut, fin);
    // The last index is the new bar's only when AddPlage has appended it.
    return ctrl.m_tabPlages.GetSize() - 1;
}

void Planning::PoseDisposition(int largeurJour) {
    CRect client;
    ctrl.GetClientRect(&client);
    ctrl.m_rectZone = client;
    ctrl.m_nLargeurJour = largeurJour;
}

void Planning::Peint() {
    for (int i = 0; i < 2; ++i) {
        ctrl.InvalidateControl();
        Joue();
    }
}

void Planning::PeintUneFois() {
    ctrl.InvalidateControl();
    form.PaintNow();
}

void Planning::Clique(CPoint point, window::Keys keys) {
    mains.Click(Button::Left, point, keys);
    Pause();
}

void Planning::Arme(CPoint point) {
    Clique(point);
    Clique(point);
}

void Planning::Glisse(CPoint depart, CSize trajet, window::Keys keys) {
    // From (110, 55) with a trajet of (50, 0) the drag starts at (111, 55) and ends at (161, 55):
    // trajet counts from the first move, not from the press.
    const CPoint debut(depart.x + 1, depart.y);
    const CPoint fin(debut.x + trajet.cx, debut.y + trajet.cy);
    mains.Press(Button::Left, depart, keys);
    mains.Move(debut, keys);
    mains.Move(fin, keys);
    mains.Release(Button::Left, fin, keys);
    Pause();
}

std::vector<RecordedEvent> Planning::Evenements(DISPID id) const {
    std::vector<RecordedEvent> choisis;
    for (const RecordedEvent& e : events.events)
        if (e.id == id) choisis.push_back(e);
    return choisis;
}

std::shared_ptr<gdi::Recorder> Planning::Enregistre() {
    auto recorder = std::make_shared<gdi::Recorder>();
    ctrl.SetRecorder(recorder);
    return recorder;
}

std::shared_ptr<gdi::Recorder> Planning::EnregistreForme() {
    auto recorder = std::make_shared<gdi::Recorder>();
    form.RecordEveryWindow(recorder);
    return recorder;
}

CRect Planning::ScrollBarRect() const {
    CRect bar, control;
    ctrl.m_scrollBar.GetWindowRect(&bar);
    ctrl.GetWindowRect(&control);
    // Both rectangles are in screen coordinates; taking off the control's corner makes the bar
    // relative to it.
    bar.OffsetRect(-control.left, -control.top);
    return bar;
}

}  // namespace duvo::test
