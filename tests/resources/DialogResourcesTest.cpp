// The module's icon and dialog templates, looked up by id as the dialogs
// load them.
#include <gtest/gtest.h>

#include "resources/Resources.h"

using duvo::dialog::ControlClass;
using duvo::dialog::DialogItem;
using duvo::dialog::DialogTemplate;
using duvo::resources::FindResourceHandle;

TEST(ModuleResources, IconOneComesIn32And16PixelsOfSixteenColours) {
    const HICON icon = FindResourceHandle().FindIcon(IDI_DUVO);
    // Asserted, not just expected, as the checks below read through the pointer.
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->WellFormed()) << "square images of the 16-colour legend";
    // ImageOf picks an image by its edge length, so both have to be there before its results are
    // read.
    ASSERT_EQ(icon->images.size(), 2u);
    EXPECT_EQ(icon->ImageOf(32)->Size(), 32);
    EXPECT_EQ(icon->ImageOf(16)->Size(), 16);
    EXPECT_EQ(FindResourceHandle().FindIcon(2), nullptr);
}

TEST(ModuleResources, DialogTemplatesAreThoseOfTheAboutBoxAndThePropertyPage) {
    // The expected values of one control. Position and size are put together as corners so that
    // one comparison covers both: the OK button, 32 by 14 units at (221, 7), is CRect(221, 7, 253,
    // 21).
    struct Item {
        ControlClass cls;
        const char* text;
        int id;
        CRect units;  // x, y, x + cx, y + cy
        DWORD style;
        UINT icon;
    };
    struct Row {
        const char* note;
        UINT id;
        DWORD style;
        CRect units;
        const char* caption;
        std::vector<Item> items;
    };
    // Positions are in dialog units, not pixels. The icon's rectangle is empty because its
    // template entry has no size, and the last column is 0 for controls that show no icon.
    const Row rows[] = {
        {"1, the About box",
         IDD_ABOUTBOX_DUVO,
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         CRect(34, 22, 34 + 260, 22 + 60),
         "About DUVO Control",
         {
             {ControlClass::Static, "", IDC_STATIC, CRect(10, 10, 10, 10), SS_ICON, IDI_DUVO},
             {ControlClass::Static, "DUVO Control, Version 1.0", IDC_STATIC, CRect(40, 10, 40 + 170, 10 + 8),
              SS_LEFT, 0},
             {ControlClass::Button, "OK", IDOK, CRect(221, 7, 221 + 32, 7 + 14),
              BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0},
         }},
        {"200, the property page",
         IDD_PROPPAGE_DUVO,
         WS_CHILD,
         CRect(0, 0, 250, 62),
         "",
         {
             {ControlClass::Static,
              "Place the controls that change the properties of DUVO Control on this page.", IDC_STATIC,
              CRect(7, 25, 7 + 229, 25 + 16), SS_LEFT, 0},
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const DialogTemplate* t = FindResourceHandle().FindDialog(row.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->style, row.style);
        EXPECT_EQ(CRect(t->x, t->y, t->x + t->cx, t->y + t->cy), row.units);
        EXPECT_EQ(t->caption, row.caption);
        EXPECT_EQ(t->faceName, "MS Sans Serif");
        EXPECT_EQ(t->pointSize, 8);
        // The items are compared by position, so their order in the template matters, and the two
        // counts must agree before k indexes both lists.
        ASSERT_EQ(t->items.size(), row.items.size());
        for (std::size_t k = 0; k < row.items.size(); ++k) {
            const DialogItem& item = t->items[k];
            const Item& expected = row.items[k];
            SCOPED_TRACE(expected.text);
            EXPECT_EQ(item.cls, expected.cls);
            EXPECT_EQ(item.text, expected.text);
            EXPECT_EQ(item.id, expected.id);
            EXPECT_EQ(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), expected.units);
            EXPECT_EQ(item.style, expected.style);
            EXPECT_EQ(item.icon, expected.icon);
        }
    }
    // An id without a template gives a null pointer, which a caller has to check before it reads
    // the template.
    EXPECT_EQ(FindResourceHandle().FindDialog(2), nullptr);
}
