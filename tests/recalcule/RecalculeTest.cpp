// A bar's rectangle turned back into its days and row: the worked example of
// the default layout, the column and row rules with their edges, the cases
// that leave the bar unchanged, and the rounding they use.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "calendar/DateChaine.h"
#include "model/DUVOCtrl.h"
#include "model/GridGeometry.h"
#include "model/PlageTracker.h"

namespace {

// The default layout (margin 100, header 50, rows 20, first day 20 February
// 2005) with 30-pixel columns. Items 10, 20, 30 on rows 1, 2, 3 as an
// item-column pass numbers them, and item 40 not shown (row 0). One bar on
// item 20 covering 22 and 23 February, given as eight digits.
struct Planning {
    CDUVOCtrl ctrl;

    // The items go in before the bar, so that the bar finds item 20 at index 1; the tests rely on
    // that index.
    explicit Planning(int largeurJour = 30) {
        ctrl.m_nLargeurJour = largeurJour;
        ItemOnRow(10, 1);
        ItemOnRow(20, 2);
        ItemOnRow(30, 3);
        ItemOnRow(40, 0);
        ctrl.AddPlage(1, 77, "bar", "tip", 0x0000FF, 0, 20, "20050222", "20050223");
        // No case uses this rectangle, so finding it after a call shows that the tracker was not
        // written.
        Bar().pTracker->m_rect = CRect(1, 2, 3, 4);
    }

    // Sets the row on the last element, the item just appended. Call order fixes the indexes:
    // items 10 to 40 are 0 to 3, and the first one a test adds is 4.
    void ItemOnRow(LONG id, int ligne) {
        ctrl.AddItem(id, "item", "", 0, 0, 0, 1);
        ctrl.m_tabItems.ElementAt(ctrl.m_tabItems.GetSize() - 1).Ligne = ligne;
    }

    CPlage& Bar() { return ctrl.m_tabPlages.ElementAt(0); }

    // The dates still have eight characters here while a conversion writes fourteen, so even a
    // conversion to the same days would show.
    void ExpectUnchanged() {
        const CPlage& b = Bar();
        EXPECT_EQ(b.DateDebut, "20050222");
        EXPECT_EQ(b.DateFin, "20050223");
        EXPECT_EQ(b.IdItem, 20);
        EXPECT_EQ(b.IndexItem, 1);
        EXPECT_FALSE(b.Modifiee);
        EXPECT_EQ(b.pTracker->m_rect, CRect(1, 2, 3, 4));
        EXPECT_EQ(ctrl.m_plageCourante.DateDebut, "20050222") << "the working copy holds the bar as it was";
        EXPECT_EQ(ctrl.m_plageCourante.IdItem, 20);
    }
};

// The day P0 + k in the form the conversion writes.
CString Jour(int k) {
    CDateJulienne d = DateFromChaine("20050220");
    // Going through the date class carries the day over the month end: k = 9 gives 20050301000000,
    // as February 2005 has 28 days.
    d.AddJours(k);
    return d.Format("%Y%m%d000000");
}

}  // namespace

TEST(CDUVOCtrlRecalcule, RectangleGivesDaysAndRow) {
    struct Row {
        const char* note;
        CRect rect;
        const char* debut;
        const char* fin;
        LONG idItem;
        int indexItem;
    };
    // The left edge is cut down to a column and the width is rounded to a number of days. In the
    // first case (162 - 100) / 30 = 2.07 gives column 2, 22 February, and 59 / 30 = 1.97 gives two
    // days. The lower edge gives (91 - 50) / 20 = 2.05, row 2; 109 gives 2.95 and still row 2.
    // From a left edge of 85, -0.5 goes down to column -1, and 136 / 30 = 4.53 makes five days, 19
    // to 23 February.
    const Row rows[] = {
        {"the drawn bar as it stands: same days, now fourteen characters", CRect(162, 71, 221, 91),
         "20050222000000", "20050223000000", 20, 1},
        {"dragged one column right and one row down", CRect(190, 90, 249, 110), "20050223000000",
         "20050224000000", 30, 2},

        {"exactly three columns wide", CRect(160, 71, 250, 91), "20050222000000", "20050224000000", 20, 1},
        {"three columns less one pixel", CRect(160, 71, 249, 91), "20050222000000", "20050224000000", 20, 1},
        {"one and a half columns: two days", CRect(160, 71, 205, 91), "20050222000000", "20050223000000", 20,
         1},
        {"just under one and a half: one day", CRect(160, 71, 204, 91), "20050222000000", "20050222000000",
         20, 1},

        {"left edge half a column left of the grid: the column before, not 0", CRect(85, 71, 221, 91),
         "20050219000000", "20050223000000", 20, 1},
        {"left edge two columns left of the grid", CRect(40, 71, 221, 91), "20050218000000", "20050223000000",
         20, 1},
        {"inverted: the column from the left edge given, the row from the lower edge",
         CRect(221, 91, 162, 71), "20050224000000", "20050225000000", 20, 1},

        {"one row up", CRect(162, 51, 221, 71), "20050222000000", "20050223000000", 10, 0},
        {"the lower edge decides the row", CRect(162, 89, 221, 109), "20050222000000", "20050223000000", 20,
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.ctrl.RecalculePlage(row.rect, 0);

        const CPlage& b = p.Bar();
        EXPECT_EQ(b.DateDebut, row.debut);
        EXPECT_EQ(b.DateFin, row.fin);
        EXPECT_EQ(b.IdItem, row.idItem);
        EXPECT_EQ(b.IndexItem, row.indexItem);
        EXPECT_TRUE(b.Modifiee);
        // The tracker gets the edges in order, while the first day comes from the left edge as
        // given: for the inverted case 121 / 30 = 4.03 is column 4, 24 February.
        CRect normalized = row.rect;
        normalized.NormalizeRect();
        EXPECT_EQ(b.pTracker->m_rect, normalized);
        EXPECT_EQ(p.ctrl.m_plageCourante.DateFin, row.fin) << "the working copy holds the bar as written";
        EXPECT_EQ(b.LibPlage, "bar");
        EXPECT_EQ(b.CouleurFond, 0x0000FFu);
    }
}

TEST(CDUVOCtrlRecalcule, BarIsLeftUnchangedWhenNothingCanBeConverted) {
    struct Row {
        const char* note;
        void (*setUp)(CDUVOCtrl&);
        CRect rect;
    };
    // A failed lookup must leave the dates alone too, even where the columns are valid. The lower
    // edge 151 gives (151 - 50) / 20 = 5.05, a row without an item. Item 40 carries row 0, so a
    // plain search for row 0 would hand it the bar.
    const Row rows[] = {
        {"no item on row 5", [](CDUVOCtrl&) {}, CRect(162, 131, 221, 151)},
        {"row 0 above the grid: an item not shown takes no bar", [](CDUVOCtrl&) {}, CRect(162, 11, 221, 31)},
        {"a row far above", [](CDUVOCtrl&) {}, CRect(162, -100, 221, -80)},
        {"column width 0", [](CDUVOCtrl& c) { c.m_nLargeurJour = 0; }, CRect(162, 71, 221, 91)},
        {"negative column width", [](CDUVOCtrl& c) { c.m_nLargeurJour = -30; }, CRect(162, 71, 221, 91)},
        {"row height 0", [](CDUVOCtrl& c) { c.iniHauteurItem = 0; }, CRect(162, 71, 221, 91)},
        {"negative row height", [](CDUVOCtrl& c) { c.iniHauteurItem = -20; }, CRect(162, 71, 221, 91)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        row.setUp(p.ctrl);
        p.ctrl.RecalculePlage(row.rect, 0);
        p.ExpectUnchanged();
    }
}

TEST(CDUVOCtrlRecalcule, IndexDesignatingNoBarDoesNothing) {
    for (int i : {-1, 1, 2, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(i);
        Planning p;
        // A marker in the working copy: loading a bar would overwrite it, so -5 afterwards shows
        // that the index was refused before any copy.
        p.ctrl.m_plageCourante.IdPlage = -5;
        p.ctrl.RecalculePlage(CRect(162, 71, 221, 91), i);
        EXPECT_EQ(p.ctrl.m_plageCourante.IdPlage, -5);
        p.ExpectUnchanged();
    }
}

TEST(CDUVOCtrlRecalcule, OwnRowKeepsTheItemEvenWhenAnotherItemSharesIt) {
    Planning p;
    // Item 25 comes after item 20 and would win a search by row. The bar keeps item 20 because the
    // lower edge gives row 2, where it already is; only the days move, as 92 / 30 = 3.07 is column
    // 3.
    p.ItemOnRow(25, 2);
    p.ctrl.RecalculePlage(CRect(192, 71, 251, 91), 0);
    EXPECT_EQ(p.Bar().IdItem, 20);
    EXPECT_EQ(p.Bar().IndexItem, 1);
    EXPECT_EQ(p.Bar().DateDebut, "20050223000000");
}

TEST(CDUVOCtrlRecalcule, TwoItemsOnTheTargetRowTheLaterWins) {
    Planning p;
    // Row 3 now has item 30 at index 2 and item 35 at index 4. Item 45 is last but on another row,
    // so it shows how far the search went.
    p.ItemOnRow(35, 3);
    p.ItemOnRow(45, 1);
    p.ctrl.RecalculePlage(CRect(162, 91, 221, 111), 0);
    EXPECT_EQ(p.Bar().IdItem, 35);
    EXPECT_EQ(p.Bar().IndexItem, 4);
    EXPECT_EQ(p.ctrl.m_itemCourant.IdItem, 45) << "the scan runs to the last item";
}

TEST(CDUVOCtrlRecalcule, BarWithoutItemTakesTheItemOfItsRow) {
    struct Row {
        const char* note;
        int indexItem;
    };
    const Row rows[] = {{"no item when added", -1}, {"an index past the items (after VideItem)", 9}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        // IdItem is already 20 in this bar, so the index is what tells that the lookup ran. With
        // four items, neither -1 nor 9 may be used to read one.
        p.Bar().IndexItem = row.indexItem;
        p.ctrl.RecalculePlage(CRect(162, 71, 221, 91), 0);
        EXPECT_EQ(p.Bar().IdItem, 20);
        EXPECT_EQ(p.Bar().IndexItem, 1);
        EXPECT_TRUE(p.Bar().Modifiee);
    }
}

TEST(CDUVOCtrlRecalcule, ScrolledRowsAreAddedToTheRow) {
    Planning p;
    p.ItemOnRow(50, 4);
    p.ctrl.m_scrollBar.SetScrollRange(0, 10);
    // With rows of 20 pixels this gives (71 - 50 + 2 * 20) / 20 = 3.05, row 3; unscrolled, the
    // same rectangle is on row 1.
    p.ctrl.m_scrollBar.SetScrollPos(2);
    // The first row under the header, scrolled by two rows, is row 3.
    p.ctrl.RecalculePlage(CRect(162, 51, 221, 71), 0);
    EXPECT_EQ(p.Bar().IdItem, 30);
    EXPECT_EQ(p.Bar().IndexItem, 2);
    // s is the position times the row height in force: (70 - 50 + 2 * 10) / 10
    // is row 4.
    p.ctrl.iniHauteurItem = 10;
    p.ctrl.RecalculePlage(CRect(162, 60, 221, 70), 0);
    EXPECT_EQ(p.Bar().IdItem, 50);
    EXPECT_EQ(p.Bar().IndexItem, 4);
}

// A drawn bar's tracker rectangle is (x1 + 2, y1, x2, y1 + H) with
// x1 = L + k*w and x2 = x1 + d*w + 1. It converts back to its own days for
// every column width from 3 on, and for none below.
TEST(CDUVOCtrlRecalcule, DrawnBarConvertsBackToItsDaysFromWidthThreeOn) {
    // With w = 3 the left edge lies 2 / 3 of a column in, which is cut off, and the width of 3 * d
    // - 1 pixels rounds to d days. With w = 2 the same 2 pixels are a whole column, so the first
    // day comes out one too late. Negative k covers the columns left of the margin.
    for (int w = 1; w <= 40; ++w) {
        Planning p(w);
        for (int k = -3; k <= 25; ++k) {
            for (int d = 1; d <= 12; ++d) {
                const int x1 = 100 + k * w;
                const int x2 = x1 + d * w + 1;
                p.ctrl.RecalculePlage(CRect(x1 + 2, 71, x2, 91), 0);
                const bool sameDays = p.Bar().DateDebut == Jour(k) && p.Bar().DateFin == Jour(k + d - 1);
                ASSERT_EQ(sameDays, w >= 3) << "w " << w << ", k " << k << ", d " << d;
            }
        }
    }
}

TEST(CDUVOCtrlRecalcule, HostileLayoutAndRectanglesStaySound) {
    struct Row {
        const char* note;
        LONG marge;
        LONG entete;
        LONG hauteur;
        int largeur;
        CRect rect;
    };
    // Differences and products here leave the range of int: INT_MAX - INT_MIN is 4294967295. The
    // days and the row are not checked, only that the call returns with the one bar in place.
    const Row rows[] = {
        {"the widest rectangle", 100, 50, 20, 30, CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)},
        {"extreme margin and header", INT_MIN, INT_MAX, 20, 1, CRect(INT_MAX, 0, INT_MIN, 91)},
        {"one-pixel grid, far rectangle", INT_MAX, INT_MIN, 1, 1,
         CRect(INT_MIN, INT_MAX - 1, INT_MAX, INT_MAX)},
        {"huge row height", 100, 50, INT_MAX, INT_MAX, CRect(162, 71, 221, 91)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p;
        p.ctrl.iniLargeurMarge = row.marge;
        p.ctrl.iniHauteurEntete = row.entete;
        p.ctrl.iniHauteurItem = row.hauteur;
        p.ctrl.m_nLargeurJour = row.largeur;
        p.ctrl.m_scrollBar.SetScrollRange(0, INT_MAX);
        p.ctrl.m_scrollBar.SetScrollPos(INT_MAX);
        p.ctrl.RecalculePlage(row.rect, 0);
        EXPECT_EQ(p.ctrl.m_tabPlages.GetSize(), 1);
    }
}

TEST(CDUVOCtrlRecalcule, ArrondiRoundsHalvesAwayFromZero) {
    struct Row {
        float f;
        int expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // 0.49999997 is the float just below 0.5; adding 0.5 to it in float gives 1.0, so adding a
    // half and cutting would give 1 instead of 0. 1.9666667 is 59 / 30, the width of the drawn
    // two-day bar. 2147483520 is the largest float below 2^31; values beyond the range of int stop
    // at its ends, and NaN becomes 0.
    const Row rows[] = {
        {0.0f, 0},
        {-0.0f, 0},
        {0.5f, 1},
        {-0.5f, -1},
        {1.5f, 2},
        {-1.5f, -2},
        {2.5f, 3},
        {-2.5f, -3},
        {0.49999997f, 0},
        {-0.49999997f, 0},
        {1.9666667f, 2},
        {1.4f, 1},
        {-1.2f, -1},
        {-1.7f, -2},
        {2147483520.0f, 2147483520},
        {-2147483648.0f, INT_MIN},
        {3e9f, INT_MAX},
        {-3e9f, INT_MIN},
        {inf, INT_MAX},
        {-inf, INT_MIN},
        {std::nanf(""), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.f);
        EXPECT_EQ(Arrondi(row.f), row.expected);
    }
}
