// The pointer's shape over the control and the tooltips of the bars.
#include <gtest/gtest.h>

#include "platform/window/Cursor.h"
#include "resources/Cursors.h"
#include "support/Planning.h"

using namespace duvo::test;

TEST(CDUVOCtrlCursor, ShapesTellWhatAPressWouldDo) {
    enum class Etat { AucunePresse, Creation, ApresPresse, PlagesFixes };
    struct Row {
        const char* note;
        Etat etat;
        CPoint point;
        UINT curseur;
    };
    const CPoint dansA = DansBarre(2, 4, 2);
    const Row rows[] = {
        {"before any press, over a bar", Etat::AucunePresse, dansA, kIdcArrow},

        {"creation armed, over a bar", Etat::Creation, dansA, IDC_CREATION},
        {"creation armed, over the item column", Etat::Creation, CPoint(50, 100), IDC_CREATION},
        {"creation armed, over the header", Etat::Creation, CPoint(300, 20), IDC_CREATION},

        {"the active bar's left handle", Etat::ApresPresse, PoigneeGauche(2, 4, 2), IDC_ETIREMENT},
        {"the active bar's right handle", Etat::ApresPresse, PoigneeDroite(2, 4, 2), IDC_ETIREMENT},
        {"the active bar's body", Etat::ApresPresse, dansA, kIdcSizeAll},
        {"another bar", Etat::ApresPresse, DansBarre(9, 10, 3), kIdcArrow},
        {"the empty grid", Etat::ApresPresse, CPoint(400, 300), kIdcArrow},

        {"fixed bars: the handle", Etat::PlagesFixes, PoigneeGauche(2, 4, 2), kIdcArrow},
        {"fixed bars: the body", Etat::PlagesFixes, dansA, kIdcArrow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.AjoutePlage(501, 20, "20050222", "20050224");
        p.AjoutePlage(502, 30, "20050301", "20050302");
        p.ctrl.iniPlageFixe = row.etat == Etat::PlagesFixes;
        p.Peint();
        if (row.etat == Etat::ApresPresse || row.etat == Etat::PlagesFixes) p.Clique(dansA);
        if (row.etat == Etat::Creation) p.ctrl.CreatePlage(900, "", "", 0, 0, 10);
        p.mains.Move(row.point);
        p.Joue();
        ASSERT_NE(::GetCursor(), nullptr);
        EXPECT_EQ(::GetCursor()->Id(), row.curseur);
    }
}

// The scroll bar asks its parent for the shape first; over it the active bar
// changes nothing, even where the bar reaches under it.
TEST(CDUVOCtrlCursor, OverTheScrollBarTheActiveBarChangesNothing) {
    Planning p(30);
    p.AjoutePlage(501, 20, "20050310", "20050320");
    p.Peint();
    ASSERT_TRUE(p.ctrl.m_scrollBar.IsWindowVisible());
    p.Clique(CPoint(560, 75));
    p.mains.Move(CPoint(590, 80));
    p.Joue();
    ASSERT_TRUE(p.Plage(0).Selectionnee);
    EXPECT_NE(::GetCursor()->Id(), kIdcSizeAll);
    EXPECT_NE(::GetCursor()->Id(), UINT{IDC_ETIREMENT});
}

// Every move over the control goes to the tooltip control, which shows the
// tip of the bar under a resting pointer after its initial delay.
TEST(CDUVOCtrlTooltip, ShowsTheBarsTextAfterARest) {
    struct Row {
        const char* note;
        bool arme;     // a drag of bar A armed first
        bool peinte;   // bar B painted since it was added
        CPoint point;  // where the pointer rests
        UINT repos;    // milliseconds
        const char* texte;
    };
    const CPoint dansA = DansBarre(2, 4, 2);
    const CPoint dansB = DansBarre(9, 10, 3);
    const Row rows[] = {
        {"over a drawn bar", false, true, dansA, 600, "tip A"},
        {"over the other bar", false, true, dansB, 600, "tip B"},
        {"too short a rest", false, true, dansA, 300, ""},
        {"over no bar", false, true, CPoint(400, 300), 600, ""},
        {"while a drag is armed", true, true, dansA, 600, "tip A"},
        {"over a bar not drawn since it was added", false, false, dansB, 600, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.AjoutePlage(501, 20, "20050222", "20050224", kVert, "", "tip A");
        if (row.peinte) p.AjoutePlage(502, 30, "20050301", "20050302", kBleu, "", "tip B");
        p.Peint();
        if (!row.peinte) p.AjoutePlage(502, 30, "20050301", "20050302", kBleu, "", "tip B");
        if (row.arme) p.Arme(dansA);
        p.mains.Move(CPoint(row.point.x + 1, row.point.y));
        p.mains.Move(row.point);
        p.mains.Wait(row.repos);
        p.Joue();
        EXPECT_EQ(p.ctrl.m_infoBulle.GetShownText(), CString(row.texte));
    }
}

// The tip is drawn on the form near the pointer and goes at the next press.
TEST(CDUVOCtrlTooltip, ShownTipIsDrawnAndAPressHidesIt) {
    Planning p;
    p.AjoutePlage(501, 20, "20050222", "20050224", kVert, "", "tip A");
    p.Peint();
    const CPoint dansA = DansBarre(2, 4, 2);
    p.mains.Move(dansA);
    p.mains.Wait(600);
    p.Joue();
    ASSERT_TRUE(p.ctrl.m_infoBulle.IsTipShown());
    EXPECT_EQ(CToolTipCtrl::ShownOn(&p.ctrl), &p.ctrl.m_infoBulle);
    int fond = 0;
    for (int y = dansA.y; y < dansA.y + 60; ++y)
        for (int x = dansA.x - 60; x < dansA.x + 60; ++x)
            if (p.At(x, y) == CToolTipCtrl::kBackground) ++fond;
    EXPECT_GT(fond, 50) << "the tip's box near the pointer";

    p.mains.Press(Button::Left, dansA);
    p.Joue();
    EXPECT_FALSE(p.ctrl.m_infoBulle.IsTipShown());
}
