// The grid band through the control: TracePlage gathers the layout of the
// last paint and the records, draws the grid and the bars on the window (or
// straight onto a printing surface), sets the tooltip rectangles and then
// activates and updates the tooltip control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/PassesGrille.h"
#include "model/DUVOCtrl.h"
#include "model/PlageTracker.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "platform/window/Form.h"
#include "support/PixelArt.h"
#include "support/Planning.h"

using namespace grille_test;

namespace {

// A control on a 600 x 400 form, with the layout a paint of that size gives
// the default properties (column width 25) and its items on rows 1 and 2.
struct Controle : duvo::test::Planning {
    Controle() : Planning(CSize(600, 400), 0, CSize(), RGB(0x11, 0x22, 0x33)) {
        PoseDisposition();
        ctrl.AddItem(10, "Un", "", 0, 0, 0, 0);
        ctrl.AddItem(20, "Deux", "", 0, 0, 0, 0);
        ctrl.m_tabItems.ElementAt(0).Ligne = 1;
        ctrl.m_tabItems.ElementAt(1).Ligne = 2;
    }

    CRect Outil(int id) const { return ctrl.m_infoBulle.FindTool(&ctrl, static_cast<UINT>(id))->rect; }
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
    c.ctrl.m_pDCExterne = imprimante.get();
    const COLORREF fenetre = c.At(160, 80);
    c.ctrl.TracePlage();
    c.ctrl.m_pDCExterne = nullptr;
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

// The whole paint of a realistic planning (two groups of five items,
// holidays in view, range and day bars, one selected): the item column
// numbers the rows and the bars land on them. Written to
// $DUVO_TEST_OUTPUT/controle-planning.png to be looked at.
TEST(CDUVOCtrlTracePlage, PaintsARealisticPlanning) {
    duvo::test::Planning planning(CSize(900, 400));
    CDUVOCtrl& ctrl = planning.ctrl;
    duvo::window::Form& form = planning.form;
    ctrl.iniAfficheGroupe = TRUE;
    ctrl.iniPremierJour = "20050425";
    ctrl.iniNbJours = 30;

    ctrl.AddGroupe(1, "Atelier", "", RGB(200, 220, 255), RGB(255, 255, 255), RGB(120, 120, 160));
    ctrl.AddGroupe(2, "Bureau", "", RGB(220, 255, 200), RGB(255, 255, 255), RGB(120, 160, 120));
    const char* noms[10] = {"Alice", "Bruno",     "Chlo\xE9", "David",   "Emma",
                            "Farid", "Gis\xE8le", "Hugo",     "In\xE8s", "Jules"};
    for (int i = 0; i < 10; ++i) {
        ctrl.AddItem(10 + i, noms[i], "", RGB(245, 245, 245), RGB(255, 255, 255), RGB(160, 160, 160),
                     i < 5 ? 1 : 2);
    }
    const COLORREF orange = RGB(230, 120, 20), violet = RGB(120, 60, 170);
    ctrl.AddPlage(1, 1, "Audit", "", kBleu, 0, 10, "20050426", "20050429");
    ctrl.AddPlage(2, 2, "Montage", "", orange, 0, 11, "20050420", "20050427");
    ctrl.AddPlage(3, 3, "Formation", "", kVert, 0, 12, "20050502", "20050506");
    ctrl.AddPlage(4, 4, "Visites", "", violet, 0, 13, "20050503", "");
    ctrl.AddJour(4, "20050503", "08:00", "12:00");
    ctrl.AddJour(4, "20050504", "", "");
    ctrl.AddJour(4, "20050506", "13:30", "18:00");
    ctrl.AddPlage(5, 5, "Chantier sur deux semaines", "", RGB(0, 130, 130), 0, 15, "20050509", "20050520");
    ctrl.AddPlage(6, 6, "R\xE9union", "", kBleu, 0, 16, "20050510", "20050512");
    ctrl.AddPlage(7, 7, "Cong\xE9s", "", orange, 0, 19, "20050516", "20050530");
    ctrl.m_tabPlages.ElementAt(2).Selectionnee = true;

    // The first paint shows the scroll bar (no rows counted yet); the second
    // decides with the first one's count.
    form.PaintNow();
    ctrl.InvalidateControl();
    form.PaintNow();
    EXPECT_TRUE(form.WritePng(duvo::test::OutputDir() + "controle-planning.png"));

    ASSERT_EQ(ctrl.m_nLargeurJour, 27);
    EXPECT_EQ(ctrl.m_tabPlagesTracees.GetSize(), 7);
    // Alice is on row 2, under her group's band: Audit from 26 to 29 April.
    EXPECT_EQ(ctrl.m_tabPlages[0].Ligne, 2);
    EXPECT_EQ(ctrl.m_infoBulle.FindTool(&ctrl, 1)->rect, CRect(127, 71, 236, 91));
    const duvo::gdi::Surface& s = form.GetSurface();
    EXPECT_EQ(s.GetColor(230, 85), kBleu);
    EXPECT_EQ(s.GetColor(127, 71), kNoir);
    // Farid, first of the second group, on row 8, and the item after him on 9.
    EXPECT_EQ(ctrl.m_tabPlages[4].Ligne, 8);
    EXPECT_EQ(ctrl.m_tabPlages[5].Ligne, 9);
    EXPECT_EQ(s.GetColor(100 + 27 * 14 + 3, 50 + 7 * 20 + 1), kNoir) << "the top edge of the bar of 9 May";
    EXPECT_EQ(s.GetColor(100 + 27 * 15 + 3, 50 + 8 * 20 + 1), kNoir) << "the top edge of the bar of 10 May";
    EXPECT_EQ(s.GetColor(100 + 27 * 6 + 3, 300), kOmbre) << "1 May";
    EXPECT_EQ(s.GetColor(100 + 27 * 4 + 3, 300), kBlanc) << "29 April";
}
