// The grid's one geometry source: column x, row y, day index, bar and day
// block rectangles, for the default layout and for hostile values.
#include <gtest/gtest.h>

#include <climits>

#include "platform/base/IntegerArithmetic.h"

#include "calendar/DateChaine.h"
#include "model/DUVOCtrl.h"
#include "model/GridGeometry.h"
#include "render/ControlGeometry.h"

namespace {

// L 100, E 50, H 20, w 25, no scroll, day index 0 on 20 February 2005.
GeometrieGrille Defaut() {
    // p is not assigned here, so "no scroll" rests on the default that GeometrieGrille gives it.
    // The row test depends on this, because it expects Defilement() to be 0 for this layout.
    GeometrieGrille g;
    g.L = 100;
    g.E = 50;
    g.H = 20;
    g.w = 25;
    g.P0 = DateFromChaine("20050220");
    return g;
}

// Starts from Defaut(), so P0 stays 20 February 2005 whatever the layout. The arguments are five
// plain ints in the order L, E, H, w, p, and the compiler will not notice two of them swapped.
GeometrieGrille Avec(int L, int E, int H, int w, int p) {
    GeometrieGrille g = Defaut();
    g.L = L, g.E = E, g.H = H, g.w = w, g.p = p;
    return g;
}

// The bound at which far results stop instead of wrapping. It lies well outside the int range, so
// EnCoordonnee still has to narrow a held value.
constexpr Pixels kMax = kLimitePixels;

}  // namespace

// A day line is at L + k * w: column 3 gives 100 + 3 * 25 = 175. A zero or negative w goes through
// the same formula, so width -2 puts column 5 at 90.
TEST(GeometrieGrille, ColumnLeftLines) {
    struct Cas {
        const char* note;
        GeometrieGrille g;
        Pixels k;
        Pixels x;
    };
    // Pixels{1} makes the shifts happen in the wide type; 1 << 32 on a plain int would be
    // undefined. The last case, 2^19 columns of 2^20 pixels, must come out as exactly 2^39, so
    // holding may not begin below that.
    const Cas cas[] = {
        {"day index 0 on the margin", Defaut(), 0, 100},
        {"one column per day", Defaut(), 3, 175},
        {"before the first day", Defaut(), -2, 50},
        {"no column width", Avec(100, 50, 20, 0, 0), 7, 100},
        {"negative column width", Avec(100, 50, 20, -2, 0), 5, 90},

        {"far right is held", Avec(INT_MAX, 50, 20, INT_MAX, 0), Pixels{1} << 32, kMax},
        {"far left is held", Avec(INT_MIN, 50, 20, INT_MAX, 0), -(Pixels{1} << 32), -kMax},
        {"just inside the limit stays exact", Avec(0, 0, 1, 1 << 20, 0), Pixels{1} << 19, Pixels{1} << 39},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(c.g.XColonne(c.k), c.x);
    }
}

// The top is E + 1 + (ligne - 1) * H - p * H, and s is the p * H part. Row 3 scrolled by 2 gives
// 50 + 1 + 40 - 40 = 51.
TEST(GeometrieGrille, RowTopsMoveUpWithTheScrollPosition) {
    struct Cas {
        const char* note;
        GeometrieGrille g;
        Pixels ligne;
        Pixels y;
        Pixels s;
    };
    // In the first hostile case the row and scroll terms add up to 2^32 * 2^31 = 2^63, one more
    // than a signed 64-bit integer can hold. The limit therefore has to apply before the terms are
    // combined, not only to the final sum.
    const Cas cas[] = {
        {"row 1 just below the header line", Defaut(), 1, 51, 0},
        {"row 3", Defaut(), 3, 91, 0},
        {"row 0 lies above the grid", Defaut(), 0, 31, 0},
        {"scrolled by 2 rows: row 3 at the top", Avec(100, 50, 20, 25, 2), 3, 51, 40},
        {"scrolled rows above the grid", Avec(100, 50, 20, 25, 2), 1, 11, 40},
        {"row height 0: every row on the first", Avec(100, 50, 0, 25, 3), 9, 51, 0},

        {"hostile product held", Avec(100, INT_MAX, INT_MIN, 25, INT_MAX), INT_MIN, kMax, -kMax},
        {"hostile product held below", Avec(100, INT_MIN, INT_MAX, 25, INT_MAX), INT_MIN, -kMax, kMax},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(c.g.YLigne(c.ligne), c.y);
        EXPECT_EQ(c.g.Defilement(), c.s);
    }
}

TEST(GeometrieGrille, DayIndexFromTheFirstEightCharacters) {
    struct Cas {
        const char* date;
        Pixels k;
    };
    // The index is the signed number of days from P0. 1 March is 8 days to the 28th plus one, so
    // 9; characters after the eighth change nothing.
    const Cas cas[] = {
        {"20050220", 0},       {"20050301", 9},       {"20050219", -1},
        {"20050220000000", 0}, {"20050220123456", 0}, {"2005022a", -18},  // "2a" reads as 2: 2 February
        {"20050230", 10},                                                 // rolls over to 2 March
    };
    const GeometrieGrille g = Defaut();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(g.IndexJour(c.date), c.k);
    }
    EXPECT_EQ(g.IndexJour(""), Pixels{1721029} - DateFromChaine("20050220").m_nJourJulien)
        << "an empty date is the date (0, 0, 0)";
}

// The right edge is the day line after the last day, plus one pixel so that this line is included:
// days 2 to 4 end at 100 + 5 * 25 + 1 = 226. The bottom is top + H.
TEST(GeometrieGrille, BarRectangleFromTheFirstLineToTheLastLineIncluded) {
    struct Cas {
        const char* note;
        GeometrieGrille g;
        Pixels premier, dernier, ligne;
        Pixels left, top, right, bottom;
    };
    // An inverted range is returned as it is, with left 200 beyond right 176, so callers can
    // receive a rectangle whose edges are out of order. In the hostile case the top is already at
    // the limit, and adding H must not push the bottom past it.
    const Cas cas[] = {
        {"three days on row 2", Defaut(), 2, 4, 2, 150, 71, 226, 91},
        {"one day on row 1", Defaut(), 0, 0, 1, 100, 51, 126, 71},
        {"starting before the first day", Defaut(), -3, 1, 1, 25, 51, 151, 71},
        {"ending before it starts: inverted", Defaut(), 4, 2, 1, 200, 51, 176, 71},
        {"row 0 above the grid", Defaut(), 0, 0, 0, 100, 31, 126, 51},
        {"scrolled by one row", Avec(100, 50, 20, 25, 1), 0, 0, 2, 100, 51, 126, 71},
        {"column width 0", Avec(100, 50, 20, 0, 0), 3, 5, 1, 100, 51, 101, 71},

        {"hostile values held", Avec(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN), Pixels{1} << 32,
         Pixels{1} << 32, INT_MAX, kMax, kMax, kMax, kMax},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        const RectPixels r = c.g.RectPlage(c.premier, c.dernier, c.ligne);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.top, c.top);
        EXPECT_EQ(r.right, c.right);
        EXPECT_EQ(r.bottom, c.bottom);
    }
}

TEST(GeometrieGrille, DayBlocksByTheMinute) {
    struct Cas {
        const char* note;
        int w;
        bool entier;
        // Minutes since midnight, read only when entier is false.
        int debut, fin;
        Pixels left, right;  // on day index 1, whose left line is L + w
    };
    // An edge is the day's left line plus minutes * w / 1440, and the right edge gets one more
    // pixel. With w 25 the line is at 125: 100 minutes give 1.7, cut to 1, so 126; 130 give 2.3,
    // cut to 2, so 128. Rounding down instead would turn -50 minutes at w 48 into -2 and move left
    // from 147 to 146.
    const Cas cas[] = {
        {"whole day: line to line", 48, true, 0, 0, 148, 197},
        {"08:00 to 12:00 with w 48", 48, false, 480, 720, 164, 173},
        {"00:00 to 24:00", 48, false, 0, 1440, 148, 197},
        {"divisions truncate toward zero", 25, false, 100, 130, 126, 128},
        {"negative minutes truncate toward zero", 48, false, -50, 10, 147, 149},
        {"end before start", 48, false, 720, 480, 172, 165},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        const GeometrieGrille g = Avec(100, 50, 20, c.w, 0);
        const RectPixels r = c.entier ? g.RectJourEntier(1, 2) : g.RectJourHeures(1, c.debut, c.fin, 2);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.right, c.right);
        EXPECT_EQ(r.top, 71);
        EXPECT_EQ(r.bottom, 91);
    }
    // The end minute alone adds about 3.2e15 pixels, but the column offset is near -9.2e18, so
    // both edges belong at the lower limit.
    const GeometrieGrille g = Avec(INT_MIN, 0, 1, INT_MAX, 0);
    const RectPixels r = g.RectJourHeures(-(Pixels{1} << 32), INT_MIN, INT_MAX, 0);
    EXPECT_EQ(r.left, -kMax);
    EXPECT_EQ(r.right, -kMax) << "a far block is held, not wrapped";
}

// The inverses against the forward formulas, pixel by pixel over a few
// columns and rows on both sides of the grid's origin.
TEST(GeometrieGrille, InversesFindTheColumnRowAndLineOfEveryPixel) {
    // The set covers an odd size of 7, negative origins, a negative scroll position and a column
    // width of 1.
    const GeometrieGrille geometries[] = {Defaut(), Avec(100, 50, 20, 1, 0), Avec(-37, -11, 7, 7, 3),
                                          Avec(0, 0, 2, 2, -2)};
    for (const GeometrieGrille& g : geometries) {
        SCOPED_TRACE(testing::Message()
                     << "L " << g.L << ", E " << g.E << ", H " << g.H << ", w " << g.w << ", p " << g.p);
        for (Pixels x = g.L - 5 * g.w; x < g.L + 5 * g.w; ++x) {
            // The two assertions pin c as the one column whose span holds x. Left of L this needs
            // division rounding down: x = L - 1 belongs to column -1, not 0.
            const Pixels c = g.ColonneSous(x);
            ASSERT_LE(g.XColonne(c), x);
            ASSERT_GT(g.XColonne(c + 1), x);
            // The nearer day line; from half a column on (w / 2 rounded
            // down), the right-hand one.
            const bool aGauche = x - g.XColonne(c) < g.w / 2;
            // With w 7 the half is 3, so offsets 0 to 2 snap left and 3 to 6 snap right. With w 1
            // the half is 0, so each x snaps to the next line, even when it is already on one.
            ASSERT_EQ(g.AccrocheColonne(x), g.XColonne(aGauche ? c : c + 1)) << x;
        }
        for (Pixels y = g.E - 3 * g.H; y < g.E + 3 * g.H; ++y) {
            // FloorDiv keeps haut at or above y when y is over the header line: for y = E - 1 it
            // gives E - H, where truncation would give E. The scroll position plays no part, since
            // scrolling moves by whole rows and leaves the lines in place.
            const Pixels haut = g.E + duvo::FloorDiv<Pixels>(y - g.E, g.H) * g.H;
            ASSERT_EQ(g.AccrocheLigne(y), y - haut < g.H / 2 ? haut : haut + g.H) << y;
        }
        for (Pixels ligne = 0; ligne < 6; ++ligne) {
            // A bar's rectangle on that row, from its row's top line to its
            // bottom line, and the item cell, which starts on the top line.
            if (g.H >= 2) {
                ASSERT_EQ(g.LigneDuBas(g.YLigne(ligne) + g.H), ligne);
            }
            // These are the H pixels from the row's top line to just before the next one: 50 to 69
            // for row 1 of the default layout.
            for (Pixels y = g.YLigne(ligne) - 1; y < g.YLigne(ligne) + g.H - 1; ++y) {
                ASSERT_EQ(g.LigneSous(y), ligne) << y;
            }
        }
    }
}

// Rounding to nearest absorbs a pixel lost at the edge of a bar, and a half goes up: with w 30, 45
// pixels make 2 days and 44 make 1.
TEST(GeometrieGrille, DayCountOfAWidthRoundsToTheNearestDay) {
    const GeometrieGrille g = Avec(100, 50, 20, 30, 0);
    EXPECT_EQ(g.JoursDeLargeur(60), 2) << "exactly two columns";
    EXPECT_EQ(g.JoursDeLargeur(59), 2) << "a drawn bar of two days";
    EXPECT_EQ(g.JoursDeLargeur(45), 2) << "a column and a half";
    EXPECT_EQ(g.JoursDeLargeur(44), 1);
    EXPECT_EQ(g.JoursDeLargeur(0), 0);
}

TEST(GeometrieGrille, CoordinatesAreHeldInThe32BitRange) {
    EXPECT_EQ(EnCoordonnee(kMax), INT_MAX);
    EXPECT_EQ(EnCoordonnee(-kMax), INT_MIN);
    EXPECT_EQ(EnCoordonnee(-5), -5);
    // The four edges are held independently, and 3 passes through unchanged. The bottom is just
    // one past INT_MAX; the braces widen it before the addition, which would overflow in int.
    const RectPixels r{-kMax, 3, kMax, Pixels{INT_MAX} + 1};
    EXPECT_EQ(r.EnCRect(), CRect(INT_MIN, 3, INT_MAX, INT_MAX));
}

TEST(GeometrieGrille, ReadsTheLayoutOfTheControl) {
    CDUVOCtrl ctrl;
    ctrl.iniLargeurMarge = 120;
    ctrl.iniHauteurEntete = 40;
    ctrl.iniHauteurItem = 18;
    ctrl.m_nLargeurJour = 30;
    ctrl.iniPremierJour = "20060101";
    // The range comes before the position because a scroll bar keeps its position within its
    // range.
    ctrl.m_scrollBar.SetScrollRange(0, 10);
    ctrl.m_scrollBar.SetScrollPos(3);
    const GeometrieGrille g = GeometrieDuControle(ctrl);
    // 120 + 2 * 30 = 180. Row 4 is three rows down and the scroll takes three rows off, 3 * 18 =
    // 54, which leaves it just below the header at 41.
    EXPECT_EQ(g.XColonne(2), 180);
    EXPECT_EQ(g.YLigne(4), 41);
    EXPECT_EQ(g.Defilement(), 54);
    EXPECT_EQ(g.IndexJour("20060110"), 9);
}
