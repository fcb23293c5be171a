// The planning fixture of the paint, band and input tests: a control on a
// headless form, as a container holds it, with a host's event sink on it and
// a user's hands (the display's input script) on its window. The tests fill
// it, paint it, press on it and read back its pixels, its drawing calls and
// its events.
//
// Layout of the paint of a 600 x 400 control with the default properties,
// group bands off: item column L = 100, header E = 50, rows H = 20, 20 day
// columns of w = 25 from Sunday 20 February 2005. The day of index k lies
// between the lines x = 100 + 25k and 125 + 25k; display row r (the r-th
// item) covers y = 51 + 20(r - 1) … 70 + 20(r - 1).
#pragma once

#include <memory>
#include <vector>

#include "model/DUVOCtrl.h"
#include "model/DUVOEvents.h"
#include "platform/gdi/Recorder.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "platform/window/WindowSystem.h"
#include "support/Colours.h"
#include "support/EventRecorder.h"

namespace duvo::test {

using Button = window::InputEvent::Button;

// The rectangle the bar pass gives a bar from day index premier to dernier
// on display row ligne in the default layout: its pixels, outline included.
CRect RectBarre(int premier, int dernier, int ligne);
// A point inside that bar, clear of its handles and of its label.
CPoint DansBarre(int premier, int dernier, int ligne);
// A point on the bar's left and right handles, once the bar is selected.
CPoint PoigneeGauche(int premier, int dernier, int ligne);
CPoint PoigneeDroite(int premier, int dernier, int ligne);

struct Planning {
    // Where the input tests start: nbItems items with the ids 10, 20, 30 …
    // on the rows 1, 2, 3 …, no bar, the window 600 x 400 on a form of that
    // size, focused and painted.
    explicit Planning(int nbItems = 3);
    // Where the paint and band tests start: the window covers (0, 0) to
    // fenetre on a form of forme (the window's size when empty) whose surface
    // starts filled with fondForme, with lignes plain items (one row each);
    // nothing is painted.
    explicit Planning(CSize fenetre, int lignes = 0, CSize forme = CSize(), COLORREF fondForme = kBlanc);

    // Appends n plain items: ids from 1, label "item", white.
    void AjouteLignes(int n);
    // Adds a bar of the item idItem and returns its index.
    int AjoutePlage(LONG idPlage, LONG idItem, const char* debut, const char* fin, COLORREF fond = kVert,
                    const char* libelle = "", const char* infoBulle = "");
    // The layout a paint of the window's size leaves with the default
    // properties, set without painting: the bounds and a column width of
    // largeurJour, as a container that calls a band between paints finds it.
    void PoseDisposition(int largeurJour = 25);

    // Repaints the whole control twice (the first paint of a control decides
    // on the scroll bar with the visible rows of no paint yet) and lets
    // everything scripted happen.
    void Peint();
    // One paint of the window, as the container runs it.
    void PeintUneFois();
    // Lets the window system take everything scripted.
    void Joue() { system.RunUntilIdle(); }
    // A pause longer than the double-click time: the next press is a single
    // one.
    void Pause() { mains.Wait(1000); }
    // A click at point, then a pause.
    void Clique(CPoint point, window::Keys keys = window::kNoKeys);
    // Two single presses on a bar (select, then arm), each followed by a
    // pause; the button is up afterwards.
    void Arme(CPoint point);
    // A press at depart, a first move one pixel to the right (where the
    // drag, if any, starts), a move by trajet from there and the release
    // there, then a pause.
    void Glisse(CPoint depart, CSize trajet, window::Keys keys = window::kNoKeys);

    COLORREF At(int x, int y) const { return form.GetSurface().GetColor(x, y); }
    // The events of that DISPID, in the order fired.
    std::vector<RecordedEvent> Evenements(DISPID id) const;
    const CPlage& Plage(int i) const { return ctrl.m_tabPlages[i]; }
    // Records every drawing of the control's window (and of the bands'
    // off-screen contexts) from now on.
    std::shared_ptr<gdi::Recorder> Enregistre();
    // Records every drawing call made on the form from now on.
    std::shared_ptr<gdi::Recorder> EnregistreForme();
    // The scroll bar's window in the control's client coordinates.
    CRect ScrollBarRect() const;

    window::HeadlessDisplay display;
    window::WindowSystem system{display};
    window::Form form;
    CDUVOCtrl ctrl;
    EventRecorder events{ctrl};
    window::InputInjector mains{display, ctrl};
};

}  // namespace duvo::test
