/*
 * Builds the charts the benchmarks paint and press. The constructor puts a control over the whole
 * of a headless form, the fill functions then load it through the control's own methods, and Paint
 * invalidates the control before the form paints. Contents come from fixed arithmetic on the loop
 * counters, so runs work on identical plannings.
 */
#include "Planning.h"

#include "calendar/DateJulienne.h"

namespace bench {

CString DateText(int dayOffset) {
    CDateJulienne d(2005, 2, 20);
    d.AddJours(dayOffset);
    return d.Format("%Y%m%d");
}

Chart::Chart(int cx, int cy) {
    form = std::make_unique<duvo::window::Form>(system, cx, cy);
    ctrl = std::make_unique<CDUVOCtrl>();
    ctrl->CreateControlWindow(form.get(), CRect(0, 0, cx, cy));
}

// The control goes before the form its window was created on; system and display, declared
// earlier, are destroyed after both.
Chart::~Chart() {
    ctrl.reset();
    form.reset();
}

void Chart::Paint() {
    ctrl->InvalidateControl();
    form->PaintNow();
}

void FillDefault(CDUVOCtrl& c) {
    for (int i = 1; i <= 12; ++i) c.AddItem(i, "Item", "", 0xE0E0E0, 0xFFFFFF, 0x808080, 0);
    c.iniAfficheGroupe = FALSE;
    for (int b = 0; b < 30; ++b) {
        c.AddPlage(b + 1, b + 1, "Bar", "Tip", 0x8B4513, 0, 1 + b % 12, DateText(b % 18),
                   DateText(b % 18 + 2));
    }
}

void FillLargeItems(CDUVOCtrl& c) {
    c.iniNbJours = 62;
    // The field is assigned directly, so its change handler is called by hand.
    c.OniniNbJoursChanged();
    for (int g = 1; g <= 20; ++g) {
        c.AddGroupe(g, "Groupe", "", 0xC0C0C0, 0xFFFFFF, 0x404040);
        for (int i = 0; i < 15; ++i)
            c.AddItem((g - 1) * 15 + i + 1, "Item", "", 0xE0E0E0, 0xFFFFFF, 0x808080, g);
    }
}

// Bars spread over 620 days so that one in ten falls in the 62 days shown;
// one bar in four is a day bar with two entries.
void FillLarge(CDUVOCtrl& c) {
    FillLargeItems(c);
    for (int b = 0; b < 20000; ++b) {
        // Since 620 is 20 * 31, start is 31 * (b % 20): twenty distinct days, of which 0 and 31
        // lie below 62.
        const int start = (b * 31) % 620;
        const int item = 1 + b % 300;
        if (b % 4 == 3) {
            c.AddPlage(b + 1, b + 1, "Jours", "Tip", 0x2E8B57, 0, item, "", "");
            c.AddJour(b + 1, DateText(start), "08:00", "12:00");
            c.AddJour(b + 1, DateText(start + 1), "", "");
        } else {
            c.AddPlage(b + 1, b + 1, "Plage", "Tip", 0x8B4513, 0, item, DateText(start), DateText(start + 3));
        }
    }
}

}  // namespace bench
