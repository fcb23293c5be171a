// A control on a headless form, filled with items and bars and painted, so
// that the bar pass has left its rectangles; the user's hands on it go
// through the display's script and the window's message queue.
//
// Layout of the paint (the default properties on a 600 x 400 control, group
// bands off): item column L = 100, header E = 50, rows H = 20, 20 day
// columns of w = 25 from Sunday 20 February 2005. The day of index k lies
// between the lines x = 100 + 25k and 125 + 25k; display row r (the r-th
// item) covers y = 51 + 20(r - 1) … 70 + 20(r - 1).
#pragma once

#include <vector>

#include "model/DUVOCtrl.h"
#include "model/DUVOEvents.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "platform/window/WindowSystem.h"
#include "population/EventRecorder.h"

namespace interaction_test {

using Button = duvo::window::InputEvent::Button;

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kSelection = 0xBEBEBE;
constexpr COLORREF kVert = RGB(0, 128, 0);
constexpr COLORREF kBleu = RGB(0, 0, 200);
constexpr COLORREF kRouge = RGB(200, 0, 0);

// The rectangle the bar pass gives a bar from day index premier to dernier
// on display row ligne: its pixels, outline included.
CRect RectBarre(int premier, int dernier, int ligne);
// A point inside that bar, clear of its handles and of its label.
CPoint DansBarre(int premier, int dernier, int ligne);
// A point on the bar's left and right handles, once the bar is selected.
CPoint PoigneeGauche(int premier, int dernier, int ligne);
CPoint PoigneeDroite(int premier, int dernier, int ligne);

struct Planning {
    // nbItems items with the ids 10, 20, 30 … on the rows 1, 2, 3 …, no bar.
    explicit Planning(int nbItems = 3);

    // Adds a bar of the item idItem and returns its index.
    int AjoutePlage(LONG idPlage, LONG idItem, const char* debut, const char* fin, COLORREF fond = kVert,
                    const char* libelle = "", const char* infoBulle = "");
    // Repaints the whole control and lets everything scripted happen.
    void Peint();
    // Lets the window system take everything scripted.
    void Joue() { system.RunUntilIdle(); }
    // A pause longer than the double-click time: the next press is a single
    // one.
    void Pause() { mains.Wait(1000); }
    // A click at point, then a pause.
    void Clique(CPoint point, duvo::window::Keys keys = duvo::window::kNoKeys);
    // Two single presses on a bar (select, then arm), each followed by a
    // pause; the button is up afterwards.
    void Arme(CPoint point);
    // A press at depart, a first move one pixel to the right (where the
    // drag, if any, starts), a move by trajet from there and the release
    // there, then a pause.
    void Glisse(CPoint depart, CSize trajet, duvo::window::Keys keys = duvo::window::kNoKeys);

    COLORREF At(int x, int y) const;
    // The events of that DISPID, in the order fired.
    std::vector<RecordedEvent> Evenements(DISPID id) const;
    const CPlage& Plage(int i) const { return ctrl.m_tabPlages[i]; }

    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form{system, 600, 400};
    CDUVOCtrl ctrl;
    EventRecorder events{ctrl};
    duvo::window::InputInjector mains{display, ctrl};
};

}  // namespace interaction_test
