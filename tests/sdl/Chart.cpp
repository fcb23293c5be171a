/*
 * Sets up a fixed chart for the tests: two groups of twelve items and three bars, with the control
 * following the form's size. PaintChart has it drawn, EventLine turns an event into one line of
 * UTF-8 text, and BarIndex finds a bar again by its id.
 */
#include "sdl/Chart.h"

#include "platform/base/Cp1252.h"
#include "support/EventNames.h"

namespace duvo::test {

namespace {

// Windows-1252 texts, as the control keeps them.
constexpr const char* kGroupes[] = {"Menuiserie", "Usinage"};
constexpr int kItemsParGroupe = 12;

}  // namespace

void PlaceChart(window::Form& form, CDUVOCtrl& ctrl) {
    ctrl.CreateControlWindow(&form, CRect(0, 0, kChartWidth, kChartHeight));
    ctrl.iniPremierJour = "20050425";
    ctrl.iniNbJours = 21;
    ctrl.iniDeplacementY = TRUE;
    for (int g = 0; g < 2; ++g) {
        ctrl.AddGroupe(g + 1, kGroupes[g], "",
                       static_cast<LONG>(g == 0 ? RGB(222, 184, 135) : RGB(176, 196, 222)),
                       static_cast<LONG>(RGB(255, 255, 255)), static_cast<LONG>(RGB(128, 128, 128)));
        for (int i = 1; i <= kItemsParGroupe; ++i) {
            // Ids run on across the groups in tens: Poste 1 to 12 are 10 to 120, Machine 1 to 12
            // are 130 to 240. The bars below, on items 20, 50 and 10, thus all lie in the first
            // group.
            const LONG id = 10 * (g * kItemsParGroupe + i);
            const std::string libelle = std::string(g == 0 ? "Poste " : "Machine ") + std::to_string(i);
            ctrl.AddItem(id, libelle.c_str(), "", static_cast<LONG>(RGB(255, 255, 255)), 0, 0, g + 1);
        }
    }
    ctrl.AddPlage(1, kCommande, "Escalier", kCommandeTip, static_cast<LONG>(RGB(196, 98, 16)), 0, 20,
                  "20050427", "20050430");
    ctrl.AddPlage(2, kLivraison, "Livraison", "Quai 2", static_cast<LONG>(RGB(34, 120, 60)), 0, 50,
                  "20050503", "20050504");
    ctrl.AddPlage(3, kControle, "Contr\xF4le", "", static_cast<LONG>(RGB(90, 90, 90)), 0, 10, "20050429",
                  "20050429");
    ctrl.SetFocus();
    // The handler holds ctrl by reference, so the control must outlive the form's use of it.
    form.SetResizeHandler([&ctrl](CSize size) { ctrl.MoveWindow(0, 0, size.cx, size.cy); });
}

void PaintChart(window::WindowSystem& system, CDUVOCtrl& ctrl) {
    for (int i = 0; i < 2; ++i) {
        ctrl.InvalidateControl();
        system.RunUntilIdle();
    }
}

std::string EventLine(DISPID id, const std::vector<EventArg>& args) {
    std::string line = EventName(id);
    for (const EventArg& arg : args) {
        line += ' ';
        if (const auto* text = std::get_if<CString>(&arg))
            line += cp1252::ToUtf8(text->c_str());
        else if (const auto* n = std::get_if<LONG>(&arg))
            line += std::to_string(*n);
        else
            line += std::to_string(std::get<SHORT>(arg));
    }
    return line;
}

// The index holds until the array changes; -1 means no bar has the id.
int BarIndex(const CDUVOCtrl& ctrl, LONG id) {
    for (int i = 0; i < ctrl.m_tabPlages.GetSize(); ++i)
        if (ctrl.m_tabPlages[i].IdPlage == id) return i;
    return -1;
}

}  // namespace duvo::test
