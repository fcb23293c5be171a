// The layout of a paint: the bounds, the column width, the visible rows, the
// scroll bar's place, visibility and range, and the module-level values.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "model/ModuleValues.h"
#include "render/PaintLayout.h"
#include "support/Planning.h"

using duvo::test::Planning;

namespace {

// What two paints of a control leave, as the tests compare it.
struct Layout {
    bool scroll;
    int right;  // m_rectZone.right
    int largeurJour;
    int lignesVisibles;
    int joursVisibles;  // g_nNbJoursVisibles
    int rangeMax;

    bool operator==(const Layout&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it a mismatch would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Layout& l) {
    return out << "{scroll " << l.scroll << ", right " << l.right << ", w " << l.largeurJour << ", rows "
               << l.lignesVisibles << ", days " << l.joursVisibles << ", max " << l.rangeMax << "}";
}

// The day count comes from a module-level value and not from the control, so this must be called
// before another control paints.
Layout Of(const Planning& p) {
    // Neither -1 is an expected result, so a range that was not read back shows up as a failure.
    int min = -1, max = -1;
    p.ctrl.m_scrollBar.GetScrollRange(&min, &max);
    EXPECT_EQ(min, 0);
    return {p.ctrl.m_bScrollVisible,    p.ctrl.m_rectZone.right, p.ctrl.m_nLargeurJour,
            p.ctrl.m_nNbLignesVisibles, g_nNbJoursVisibles,      max};
}

}  // namespace

TEST(OnDraw, LaysTheChartOutFromTheBoundsOfThePaint) {
    struct Row {
        const char* note;
        CSize size;
        int rows;
        Layout expected;  // after the second paint; g_nNbJoursVisibles is 77 before it
    };
    // The expected values follow from a margin of 100, 20 days, a header of 50 and rows 20 high.
    // The column width rounds up: (600 - 100) / 20 = 25, and with the 17-pixel bar 483 / 20 also
    // gives 25. The rows do too: (400 - 50) / 20 = 17.5 gives 18. The range's end is rows -
    // visible rows + 1, so 10 rows give -7 and 30 give 13.
    const Row rows[] = {
        {"10 rows fit under the header", CSize(600, 400), 10, {false, 600, 25, 18, 20, -7}},
        {"30 rows do not", CSize(600, 400), 30, {true, 583, 25, 18, 20, 13}},
        {"as many rows as fit show the bar", CSize(600, 400), 18, {true, 583, 25, 18, 20, 1}},

        {"490 pixels for 20 days: the last column reaches past the edge",
         CSize(590, 400),
         0,
         {false, 590, 25, 18, 20, -17}},
        {"10 pixels short of the margin: no width, the days kept",
         CSize(90, 400),
         0,
         {false, 90, 0, 18, 77, -17}},
        {"40 pixels short of the margin", CSize(60, 400), 0, {false, 60, -2, 18, 19, -17}},
        {"19 pixels for 20 days", CSize(119, 400), 0, {false, 119, 1, 18, 19, -17}},
        {"20 pixels for 20 days", CSize(120, 400), 0, {false, 120, 1, 18, 20, -17}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p(row.size, row.rows);
        // The bar is decided from the visible row count left by the paint before, so one paint is
        // needed to set that count and a second to reach the settled layout.
        p.PeintUneFois();
        // A marker no row computes: it survives where the column width comes out as 0 and is
        // overwritten elsewhere. The day count is 20 when the last column starts inside the
        // bounds, 19 when it does not: at 19 pixels and width 1, that column starts at 19, just
        // outside.
        g_nNbJoursVisibles = 77;
        p.PeintUneFois();
        EXPECT_EQ(Of(p), row.expected);
        EXPECT_EQ(p.ctrl.m_scrollBar.IsWindowVisible() != FALSE, row.expected.scroll);
        if (row.expected.scroll) {
            // A fixed rectangle is enough because the rows that show the bar all use 600 x 400.
            EXPECT_EQ(p.ScrollBarRect(), CRect(583, 0, 600, 400));
        }
        EXPECT_EQ(p.ctrl.m_rectZone, CRect(0, 0, row.expected.right, row.size.cy));
        EXPECT_EQ(g_nLargeurJour, row.expected.largeurJour);
    }
}

TEST(OnDraw, TheFirstPaintShowsTheScrollBarAndTheSecondHidesItWhenTheRowsFit) {
    Planning p(CSize(600, 400));
    EXPECT_EQ(p.ctrl.m_nNbLignesVisibles, 0);
    EXPECT_FALSE(p.ctrl.m_scrollBar.IsWindowVisible()) << "made hidden with the window";
    EXPECT_EQ(p.ScrollBarRect(), CRect(83, 0, 100, 100)) << "where the window's creation put it";
    p.form.PaintNow();
    // Passing the module value as its own expectation leaves the day count out of this comparison.
    // The bar shows because 0 rows are not fewer than the 0 visible rows known before this paint.
    EXPECT_EQ(Of(p), (Layout{true, 583, 25, 18, g_nNbJoursVisibles, -17}))
        << "no rows against no visible rows";
    EXPECT_TRUE(p.ctrl.m_scrollBar.IsWindowVisible());
    EXPECT_EQ(p.ScrollBarRect(), CRect(583, 0, 600, 400));
    p.PeintUneFois();
    EXPECT_FALSE(p.ctrl.m_bScrollVisible);
    EXPECT_FALSE(p.ctrl.m_scrollBar.IsWindowVisible());
    EXPECT_EQ(p.ctrl.m_rectZone.right, 600);
}

TEST(OnDraw, PublishesTheModuleValuesOfTheControlPaintedLast) {
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system(display);
    duvo::window::Form form(system, 900, 400);
    CDUVOCtrl first, other;
    // Each value differs from the first control's, so the module-level copies tell which of the
    // two painted last.
    other.iniHauteurItem = 30;
    other.iniHauteurEntete = 40;
    other.iniDeplacementY = TRUE;
    other.iniNbJours = 10;
    ASSERT_TRUE(first.CreateControlWindow(&form, CRect(0, 0, 600, 400)));
    ASSERT_TRUE(other.CreateControlWindow(&form, CRect(600, 0, 900, 200)));
    form.PaintNow();
    first.iniHauteurItem = 25;  // no change handler refreshes the copy
    EXPECT_EQ(g_nHauteurItem, 30) << "the other control painted last";

    struct Row {
        const char* note;
        CDUVOCtrl* painted;
        int largeurJour, hauteurItem, hauteurEntete, joursVisibles;
        BOOL deplacementY;
    };
    const Row rows[] = {
        {"the first", &first, 25, 25, 50, 20, FALSE},
        {"then the other", &other, 20, 30, 40, 10, TRUE},
        {"the first again", &first, 25, 25, 50, 20, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Invalidating and updating one control paints it alone, whereas form.PaintNow() would
        // paint both and leave the order to the form.
        row.painted->InvalidateControl();
        row.painted->UpdateWindow();
        EXPECT_EQ(g_nLargeurJour, row.largeurJour);
        EXPECT_EQ(g_nHauteurItem, row.hauteurItem);
        EXPECT_EQ(g_nHauteurEntete, row.hauteurEntete);
        EXPECT_EQ(g_nNbJoursVisibles, row.joursVisibles);
        EXPECT_EQ(g_bDeplacementY, row.deplacementY);
        EXPECT_EQ(g_nLargeurMarge, 100) << "the paint never writes it";
    }
}

TEST(OnDraw, HostileLayoutsPaintWithoutFailing) {
    struct Row {
        const char* note;
        CSize size;
        std::function<void(CDUVOCtrl&)> set;
        Layout expected;  // after the second paint, g_nNbJoursVisibles 77 before it
    };
    // The rows that call a change handler set the property as a container would; the others write
    // the field directly and so bypass whatever the handler does. The quotients still round up
    // when negative: (600 - 2147483647) / 20 is -107374152.35 and gives -107374152, and the huge
    // header gives -107374162 rows the same way.
    const Row rows[] = {
        {"two billion days",
         CSize(600, 400),
         [](CDUVOCtrl& c) {
             // 500 pixels over INT_MAX days round up to 1 pixel each. The last column then starts
             // at INT_MAX - 1, far outside, so the day count is one less than the days set.
             c.iniNbJours = INT_MAX;
             c.OniniNbJoursChanged();
         },
         {false, 600, 1, 18, INT_MAX - 1, -17}},
        {"a day count written around its handler counts as 1",
         CSize(600, 400),
         [](CDUVOCtrl& c) { c.iniNbJours = 0; },
         {false, 600, 500, 18, 1, -17}},
        {"rows of no height fit no row",
         CSize(600, 400),
         [](CDUVOCtrl& c) { c.iniHauteurItem = 0; },
         {true, 583, 25, 0, 20, 1}},
        {"rows of negative height fit no row",
         CSize(600, 400),
         [](CDUVOCtrl& c) { c.iniHauteurItem = -5; },
         {true, 583, 25, 0, 20, 1}},
        {"a margin of two billion pixels",
         CSize(600, 400),
         [](CDUVOCtrl& c) {
             c.iniLargeurMarge = INT_MAX;
             c.OniniLargeurMargeChanged();
         },
         {false, 600, -107374152, 18, 19, -17}},
        {"a header of two billion pixels",
         CSize(600, 400),
         [](CDUVOCtrl& c) { c.iniHauteurEntete = INT_MAX; },
         {true, 583, 25, -107374162, 20, 107374163}},
        {"a header of minus two billion pixels",
         CSize(600, 400),
         [](CDUVOCtrl& c) { c.iniHauteurEntete = INT_MIN; },
         {false, 600, 25, 107374203, 20, -107374202}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p(row.size);
        row.set(p.ctrl);
        p.PeintUneFois();
        g_nNbJoursVisibles = 77;
        p.PeintUneFois();
        EXPECT_EQ(Of(p), row.expected);
        p.system.RunUntilIdle();
    }
    // The module value outlives this test, and other tests here rely on a margin of 100.
    g_nLargeurMarge = 100;
}

TEST(OnDraw, EmptyBoundsLayOutWithoutFailing) {
    Planning p(CSize(0, 0));
    p.PeintUneFois();
    EXPECT_EQ(p.ctrl.m_rectZone, CRect()) << "a window of 0 x 0 has nothing to paint";
    CDC* pDC = p.ctrl.GetDC();
    // OnDraw is called directly because painting the empty window leaves the layout alone. The
    // first call leaves -50 / 20, rounded up to -2, visible rows, which the second compares with 0
    // rows. The width is (-17 - 100) / 20 = -5.85, rounded up to -5.
    for (int paint = 0; paint < 2; ++paint) p.ctrl.OnDraw(pDC, CRect(), CRect());
    p.ctrl.ReleaseDC(pDC);
    EXPECT_EQ(Of(p), (Layout{true, -17, -5, -2, 19, 3})) << "the bar shows again: 0 rows against -2";
    EXPECT_EQ(p.ScrollBarRect(), CRect(-17, 0, 0, 0));
}

TEST(CalculeMiseEnPage, LaysOutAnyBoundsAndCounts) {
    struct Row {
        const char* note;
        EntreesMiseEnPage entrees;
        bool scroll;
        CRect zone;
        int largeurJour;
        int lignesVisibles;
        // Empty means that the layout gives no day count, and the caller keeps the one it had.
        std::optional<int> joursVisibles;
        int scrollMax;
    };
    const auto entrees = [](CRect bornes, int lignes, int visiblesAvant) {
        EntreesMiseEnPage e;
        e.bornes = bornes;
        e.nNbJours = 20;
        e.nLargeurMarge = 100;
        e.nHauteurEntete = 50;
        e.nHauteurItem = 20;
        e.nNbLignesItems = lignes;
        e.nNbLignesVisiblesAvant = visiblesAvant;
        return e;
    };
    // The height less the header is 2^32 - 1 + 2^31, far past an int, so the visible rows saturate
    // at INT_MAX. The range's end is then 0 - INT_MAX + 1, which is INT_MIN + 2.
    EntreesMiseEnPage extremes = entrees(CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 0, 0);
    extremes.nLargeurMarge = INT_MIN;
    extremes.nHauteurEntete = INT_MIN;
    extremes.nHauteurItem = 1;
    // Item rows and group rows are added together, so two counts of INT_MAX overflow an int unless
    // the sum is made wider and then saturated.
    EntreesMiseEnPage pleines = entrees(CRect(0, 0, 600, 400), INT_MAX, 18);
    pleines.nNbLignesGroupes = INT_MAX;
    const Row rows[] = {
        {"bounds away from the origin: widths, not edges", entrees(CRect(50, 30, 650, 430), 10, 18), false,
         CRect(50, 30, 650, 430), 25, 18, 20, -7},
        {"no column width: the reachable days are left as they were", entrees(CRect(0, 0, 90, 400), 0, 18),
         false, CRect(0, 0, 90, 400), 0, 18, std::nullopt, -17},
        {"row counts at the top of the int range", pleines, true, CRect(0, 0, 583, 400), 25, 18, 20, INT_MAX},
        {"every input at an end of its range", extremes, true, CRect(INT_MIN, INT_MIN, INT_MAX - 17, INT_MAX),
         322122547, INT_MAX, 20, INT_MIN + 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const MiseEnPage m = CalculeMiseEnPage(row.entrees);
        EXPECT_EQ(m.bScrollVisible, row.scroll);
        EXPECT_EQ(m.zone, row.zone);
        EXPECT_EQ(m.nLargeurJour, row.largeurJour);
        EXPECT_EQ(m.nNbLignesVisibles, row.lignesVisibles);
        EXPECT_EQ(m.nNbJoursVisibles, row.joursVisibles);
        EXPECT_EQ(m.nScrollMax, row.scrollMax);
    }
}
