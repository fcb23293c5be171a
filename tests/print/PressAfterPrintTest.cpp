// After a print, until the window is painted again, the layout is the
// print's: a press meets the bars where the print drew them. The print asks
// for that paint, which gives the window its own layout back.
#include <gtest/gtest.h>

#include "Poppler.h"
#include "PrintAnswers.h"
#include "support/Planning.h"

using namespace duvo::test;

TEST(PrintThenPress, APressBeforeTheNextPaintHitsThePrintsLayout) {
    Planning p;
    // Days 2 to 4 of row 2: x 150 to 226 in the window (columns of 25), 140
    // to 201 on the print (columns of 20 in 400).
    p.AjoutePlage(501, 20, "20050222", "20050224");
    p.Peint();
    const CPoint seulementImprime(145, DansBarre(2, 4, 2).y);
    ASSERT_LT(seulementImprime.x, RectBarre(2, 4, 2).left);

    {
        print_test::PrintAnswers answers("pdf:" + print_test::OutputPath("press.pdf"));
        ASSERT_TRUE(p.ctrl.Print());
    }
    EXPECT_EQ(p.ctrl.m_rectZone, CRect(0, 0, 500, 500));
    EXPECT_TRUE(p.ctrl.GetPendingInvalidation()) << "the print asks for a paint";

    // The press comes before the paint: it selects the bar where the print
    // has it.
    p.Clique(seulementImprime);
    p.Joue();
    EXPECT_TRUE(p.Plage(0).Selectionnee);
    EXPECT_EQ(p.ctrl.m_nPlageActive, 0);

    // The paint has run since: the window's layout is back, and the same
    // point is no longer on the bar.
    EXPECT_EQ(p.ctrl.m_rectZone.right, 600);
    EXPECT_EQ(p.ctrl.m_nLargeurJour, 25);
    p.Clique(seulementImprime);
    p.Joue();
    EXPECT_FALSE(p.Plage(0).Selectionnee);
    EXPECT_EQ(p.ctrl.m_nPlageActive, -1);
}
