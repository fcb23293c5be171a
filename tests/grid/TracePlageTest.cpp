// The grid band through the control: TracePlage gathers the layout of the
// last paint and the records, draws the grid and the bars on the window (or
// straight onto a printing surface), sets the tooltip rectangles and then
// activates and updates the tooltip control.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Planche.h"
#include "interaction/PlageTracker.h"
#include "model/DUVOCtrl.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"

using namespace grille_test;

namespace {

// A control on a 600 x 400 form, with the layout a paint of that size gives
// the default properties (column width 25) and its items on rows 1 and 2.
struct Controle {
    Controle() {
        ctrl.CreateControlWindow(&form, CRect(0, 0, 600, 400));
        ctrl.m_rectZone = CRect(0, 0, 600, 400);
        ctrl.m_nLargeurJour = 25;
        ctrl.AddItem(10, "Un", "", 0, 0, 0, 0);
        ctrl.AddItem(20, "Deux", "", 0, 0, 0, 0);
        ctrl.m_tabItems.ElementAt(0).Ligne = 1;
        ctrl.m_tabItems.ElementAt(1).Ligne = 2;
    }

    COLORREF At(int x, int y) const { return form.GetSurface().GetColor(x, y); }
    const CRect& Outil(int id) const { return ctrl.m_infoBulle.FindTool(&ctrl, static_cast<UINT>(id))->rect; }

    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form{system, 600, 400, RGB(0x11, 0x22, 0x33)};
    CDUVOCtrl ctrl;
};

}  // namespace

TEST(CDUVOCtrlTracePlage, DrawsTheGridAndTheBarsOnTheWindow) {
    Controle c;
    c.ctrl.AddPlage(1, 501, "Bar A", "tip A", kVert, 0, 20, "20050222", "20050224");
    c.ctrl.AddPlage(2, 502, "Jours", "tip B", kBleu, 0, 10, "20050301", "");
    c.ctrl.AddJour(502, "20050301", "", "");
    const COLORREF marge = c.At(99, 200);
    c.ctrl.TracePlage();

    EXPECT_EQ(c.At(103, 200), kOmbre) << "Sunday 20 February, the first column";
    EXPECT_EQ(c.At(128, 200), kBlanc);
    EXPECT_EQ(c.At(99, 200), marge) << "nothing left of the grid area";
    EXPECT_EQ(c.At(150, 71), kNoir);
    EXPECT_EQ(c.At(160, 80), kVert);
    EXPECT_EQ(c.At(330, 60), kBleu) << "1 March, whole day, row 1";

    ASSERT_EQ(c.ctrl.m_tabPlagesTracees.GetSize(), 2);
    EXPECT_EQ(c.ctrl.m_tabPlagesTracees[0], 0);
    EXPECT_EQ(c.ctrl.m_tabPlagesTracees[1], 1);
    EXPECT_EQ(c.Outil(1), CRect(150, 71, 226, 91));
    EXPECT_EQ(c.Outil(2), CRect(325, 51, 351, 71));
    EXPECT_EQ(c.ctrl.m_tabPlages[0].pTracker->m_rect, CRect(152, 71, 226, 91));
    EXPECT_EQ(c.ctrl.m_tabPlages[0].Ligne, 2);
    EXPECT_EQ(c.ctrl.m_nIndexPlage, 1);
}

TEST(CDUVOCtrlTracePlage, ActivatesTheTooltipsAfterEveryPass) {
    for (bool actif : {false, true}) {
        SCOPED_TRACE(actif);
        Controle c;
        c.ctrl.m_infoBulle.Activate(!actif);
        c.ctrl.m_bInfoBulleActive = actif;
        c.ctrl.m_tabPlagesTracees.Add(4);
        c.ctrl.TracePlage();
        EXPECT_EQ(c.ctrl.m_infoBulle.IsActive(), actif ? TRUE : FALSE) << "also without bars";
        EXPECT_EQ(c.ctrl.m_tabPlagesTracees.GetSize(), 0);
        EXPECT_EQ(c.At(253, 300), kOmbre) << "the grid is drawn";
    }
}

TEST(CDUVOCtrlTracePlage, ScrollPositionMovesTheBarsUp) {
    Controle c;
    c.ctrl.m_scrollBar.SetScrollRange(0, 10);
    c.ctrl.m_scrollBar.SetScrollPos(1);
    c.ctrl.AddPlage(1, 501, "", "", kVert, 0, 20, "20050222", "20050224");
    c.ctrl.TracePlage();
    EXPECT_EQ(c.Outil(1), CRect(150, 51, 226, 71));
    EXPECT_EQ(c.At(160, 60), kVert);
}

TEST(CDUVOCtrlTracePlage, ModifPlageRedrawsAtOnce) {
    Controle c;
    c.ctrl.AddPlage(1, 501, "", "", kVert, 0, 20, "20050222", "20050224");
    c.ctrl.TracePlage();
    ASSERT_EQ(c.At(160, 80), kVert);
    c.ctrl.ModifPlage(501, "-1", "-1", static_cast<LONG>(kBleu), 0, "20050301", "20050302");
    EXPECT_EQ(c.At(160, 80), kBlanc);
    EXPECT_EQ(c.At(330, 80), kBleu);
    EXPECT_EQ(c.Outil(1), CRect(325, 71, 376, 91));
}

// During a print the band draws on the page itself, in the page's pixels.
TEST(CDUVOCtrlTracePlage, DrawsStraightOntoThePrintingSurface) {
    Controle c;
    c.ctrl.AddPlage(1, 501, "", "", kVert, 0, 20, "20050222", "20050224");
    c.ctrl.m_tabPlages.ElementAt(0).Selectionnee = true;
    auto page = std::make_shared<duvo::gdi::Surface>(700, 500, kBlanc);
    auto imprimante = CDC::ForPrinter(page, 600);
    c.ctrl.m_pDCImpression = imprimante.get();
    const COLORREF fenetre = c.At(160, 80);
    c.ctrl.TracePlage();
    c.ctrl.m_pDCImpression = nullptr;
    EXPECT_EQ(page->GetColor(160, 80), kSelection);
    EXPECT_EQ(page->GetColor(150, 71), kNoir);
    EXPECT_EQ(page->GetColor(225, 90), kNoir);
    EXPECT_EQ(page->GetColor(151, 80), kNoir) << "the left handle";
    EXPECT_EQ(c.At(160, 80), fenetre) << "the window is not drawn on";
}

// Called before any paint, the layout is all zero: the grid has no area and
// every bar collapses onto x = L; nothing fails.
TEST(CDUVOCtrlTracePlage, BeforeTheFirstPaintDrawsNothing) {
    Controle c;
    c.ctrl.m_rectZone = CRect();
    c.ctrl.m_nLargeurJour = 0;
    c.ctrl.AddPlage(1, 501, "", "", kVert, 0, 20, "20050222", "20050224");
    std::vector<COLORREF> avant;
    for (int x = 0; x < 600; ++x) avant.push_back(c.At(x, 80));
    c.ctrl.TracePlage();
    EXPECT_EQ(c.ctrl.m_tabPlagesTracees.GetSize(), 1);
    EXPECT_EQ(c.Outil(1), CRect(100, 71, 101, 91));
    for (int x = 0; x < 600; ++x) EXPECT_EQ(c.At(x, 80), avant[static_cast<size_t>(x)]) << x;
}
