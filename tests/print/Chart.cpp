/*
 * Builds a small planning in a headless window and paints it, so that a test can print it at once.
 * The control's window comes first, then the first day and the number of days, each assigned and
 * followed by its change handler, then groups, items and bars. Items name their group and bars
 * their item by number, so each is added after what it names.
 */
#include "Chart.h"

#include <string>

namespace print_test {

Chart::Chart(int items, int days) {
    ctrl.CreateControlWindow(&form, CRect(0, 0, 600, 400));
    ctrl.iniPremierJour = "20050502";
    ctrl.OniniPremierJourChanged();
    ctrl.iniNbJours = days;
    ctrl.OniniNbJoursChanged();
    const COLORREF blanc = RGB(255, 255, 255), gris = RGB(128, 128, 128);
    ctrl.AddGroupe(1, "Atelier", "", static_cast<LONG>(RGB(222, 184, 135)), blanc, gris);
    ctrl.AddGroupe(2, "Chantiers", "", static_cast<LONG>(RGB(176, 196, 222)), blanc, gris);
    ctrl.AddItem(101, "Jean Dupont", "", blanc, blanc, gris, 1);
    ctrl.AddItem(102, "Sophie Martin", "", blanc, blanc, gris, 1);
    for (int i = 0; i < items; ++i)
        ctrl.AddItem(201 + i, "Equipe " + CString(std::to_string(i + 1).c_str()), "", blanc, blanc, gris, 2);
    ctrl.AddPlage(1, 1001, "Cuisine Roux", "", static_cast<LONG>(RGB(196, 98, 16)), 0, 101, "20050503",
                  "20050506");
    ctrl.AddPlage(2, 1002, "Escalier", "", static_cast<LONG>(RGB(31, 97, 160)), 0, 102, "20050509",
                  "20050511");
    // Item 201 is the first one the loop adds, so this bar needs items to be at least 1.
    ctrl.AddPlage(3, 1003, "Garnier", "", static_cast<LONG>(RGB(90, 90, 90)), 0, 201, "20050516", "20050530");
    Paint();
}

// Twice: the first paint of a control decides on the scroll bar with the
// visible rows of no paint yet.
void Chart::Paint() {
    for (int i = 0; i < 2; ++i) {
        ctrl.InvalidateControl();
        system.RunUntilIdle();
    }
}

}  // namespace print_test
