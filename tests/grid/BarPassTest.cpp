// The bars over the grid: culling, rows, extents, fills, outlines, handles,
// labels, and the geometry left behind (tracker and tooltip rectangles, the
// drawn-bar list, the working copies).
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "grid/PassesGrille.h"
#include "platform/gdi/CDC.h"
#include "render/DCMemoire.h"

using namespace grille_test;

namespace {

// The search is held to position 0, so the text counts only as a prefix and an occurrence further
// on is not found. An empty prefix matches any line.
bool CommencePar(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }

// Copies the array into a vector so that a whole list is compared in one expectation, order and
// length included, and a failure prints both lists.
std::vector<int> Liste(const CArray<int>& tableau) {
    std::vector<int> v;
    for (int i = 0; i < tableau.GetSize(); ++i) v.push_back(tableau[i]);
    return v;
}

// The pixels of R's edges are black, and the pixels just outside are not.
void ContourNoir(const Planche& planche, const CRect& R) {
    for (int x = R.left; x < R.right; ++x) {
        EXPECT_EQ(planche.At(x, R.top), kNoir) << "top, x " << x;
        EXPECT_EQ(planche.At(x, R.bottom - 1), kNoir) << "bottom, x " << x;
    }
    for (int y = R.top; y < R.bottom; ++y) {
        EXPECT_EQ(planche.At(R.left, y), kNoir) << "left, y " << y;
        EXPECT_EQ(planche.At(R.right - 1, y), kNoir) << "right, y " << y;
    }
    // The neighbours are looked at on the left and right only, and without the corner rows. A
    // black pixel there means an outline one pixel too wide or shifted sideways; a vertical shift
    // shows in the top and bottom edges above. The pixels read lie outside R, so R must not touch
    // black there.
    for (int y = R.top + 1; y < R.bottom - 1; ++y) {
        EXPECT_NE(planche.At(R.left - 1, y), kNoir) << "left of the outline, y " << y;
        EXPECT_NE(planche.At(R.right, y), kNoir) << "right of the outline, y " << y;
    }
}

// How many pixels of the rectangle have colour c.
int Compte(const Planche& planche, const CRect& r, COLORREF c) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += planche.At(x, y) == c;
    return n;
}

}  // namespace

TEST(TracePlages, NoBarsListNothing) {
    Planche planche;
    PassesGrille planning;
    // The two stale entries show that a pass empties the list before it fills it. Without them a
    // pass that never cleared the list would give the same result here.
    planning.tracees.Add(3);
    planning.tracees.Add(7);
    planning.TracePlages(*planche.dc);
    EXPECT_EQ(planning.tracees.GetSize(), 0);
    EXPECT_TRUE(planche.trace->lines().empty());
    EXPECT_EQ(planning.indexPlage, -99) << "no bar drawn, the index is not touched";
}

// The layout used unless a test changes it: 20 February 2005 starts at x 100, a day is 25 pixels,
// row 1 starts at y 51 and a row is 20 pixels. The 22nd is two days on, so x1 = 100 + 2 * 25 =
// 150; the 24th ends at x2 = 100 + 5 * 25 + 1 = 226; row 2 gives y from 71 to 91.
TEST(TracePlages, RangeBarFillsOutlinesAndLabelsItsDays) {
    Planche planche;
    PassesGrille planning;
    const int item = planning.AjouteItem(2);
    const int b = planning.AjoutePlage(item, "20050222", "20050224", kVert, "Bar A");
    planning.TracePlages(*planche.dc);

    const std::vector<std::string>& lignes = planche.trace->lines();
    // Fatal on purpose: the lines are indexed just below, and a shorter trace would be read past
    // its end.
    ASSERT_EQ(lignes.size(), 3u) << planche.trace->dump();
    // The order matters as much as the rectangles: the fill is R less one pixel on each side, the
    // outline is drawn round it, and the label comes last so that nothing covers it.
    EXPECT_EQ(lignes[0], "FillSolidRect 151,72,225,90 color=#008000");
    EXPECT_EQ(lignes[1], "Rectangle 150,71,226,91 pen=solid,1,#000000 brush=null");
    EXPECT_TRUE(CommencePar(lignes[2],
                            "DrawText 152,71,226,91 \"Bar A\" flags=VCENTER|SINGLELINE|NOPREFIX "
                            "font=\"Arial\",15,700,0 color=#FFFFFF"))
        << lignes[2];
    EXPECT_NE(lignes[2].find("bkmode=transparent"), std::string::npos);

    const CRect R(150, 71, 226, 91);
    ContourNoir(planche, R);
    // Green and white together must account for all 74 * 18 inner pixels, so the label may hold no
    // blended shades, and neither the outline nor the background may reach inside.
    EXPECT_EQ(
        Compte(planche, CRect(151, 72, 225, 90), kVert) + Compte(planche, CRect(151, 72, 225, 90), kBlanc),
        74 * 18)
        << "the inside is the fill and the white label";
    // A lower bound only, as the exact number of white pixels depends on the shapes of the
    // letters.
    EXPECT_GT(Compte(planche, CRect(152, 72, 225, 90), kBlanc), 30);
    EXPECT_EQ(Compte(planche, CRect(151, 72, 152, 90), kBlanc), 0) << "the label starts at x1 + 2";

    // Two rectangles are left behind and they differ: the tracker's starts two pixels after the
    // bar's left edge, at 152, while the tooltip's is R itself.
    EXPECT_EQ(planning.Tracker(b).m_rect, CRect(152, 71, 226, 91)) << "left for hit testing: x1 + 2";
    EXPECT_EQ(planning.Tracker(b).m_nStyle, static_cast<UINT>(CRectTracker::solidLine));
    EXPECT_EQ(planning.Tracker(b).m_nHandleSize, 5);
    ASSERT_NE(planning.InfoBulle(b), nullptr);
    EXPECT_EQ(*planning.InfoBulle(b), R);
    EXPECT_EQ(Liste(planning.tracees), std::vector<int>{0});
    EXPECT_EQ(planning.plages[b].Ligne, 2) << "the row is written back";
    EXPECT_EQ(planning.indexPlage, 0);
}

// On the band's image the tracker is given R in the image's pixels, less one
// pixel: (x1 - L + 1, y1 - E, x2 - L - 1, y1 + H - 2 - E); its outline then
// lands on R's edges in the window.
TEST(TracePlages, TrackerDrawsInTheImagePixels) {
    Planche planche;
    PassesGrille planning;
    const int item = planning.AjouteItem(2);
    const int b = planning.AjoutePlage(item, "20050222", "20050224", kVert);
    planning.TraceEnBande(planche);

    // The two counts go together: the first says that one outline is drawn in all, the second that
    // it is this one. The bar's (150, 71) less the image's corner (100, 51) gives (50, 20).
    EXPECT_EQ(planche.Lignes("Rectangle ").size(), 1u);
    EXPECT_EQ(planche.Lignes("Rectangle 50,20,126,40 pen=solid,1,#000000").size(), 1u)
        << planche.trace->dump();
    ContourNoir(planche, CRect(150, 71, 226, 91));
    // The rectangle used for drawing was in image pixels, so it has to be replaced before the pass
    // ends; hit testing would otherwise look 100 pixels too far left.
    EXPECT_EQ(planning.Tracker(b).m_rect, CRect(152, 71, 226, 91)) << "client coordinates after the pass";
}

// The image holds only the part of the band the window can show; its pixel
// (0, 0) is then not the band's corner.
TEST(TracePlages, OutlineLandsOnTheBarWhateverPartOfTheBandTheImageHolds) {
    auto surface = std::make_shared<duvo::gdi::Surface>(600, 400, kBlanc);
    // The clip starts at (160, 60), inside the grid and to the right of the bar's left edge at
    // 150. An offset taken from the grid's corner instead of the image's would shift the outline.
    auto fenetre = CDC::FromSurface(surface, CPoint(0, 0), CRect(160, 60, 600, 400));
    PassesGrille planning;
    const int item = planning.AjouteItem(2);
    planning.AjoutePlage(item, "20050222", "20050224", kVert);
    {
        CDCMemoire dc(fenetre.get(), ZoneGrille(planning.Grille()));
        planning.Trace(dc);
    }
    // Starts at 160 and not at 150, as the first ten columns of the bar lie outside the clip and
    // are never painted.
    for (int x = 160; x < 226; ++x) EXPECT_EQ(surface->GetColor(x, 71), kNoir) << x;
    for (int y = 71; y < 91; ++y) EXPECT_EQ(surface->GetColor(225, y), kNoir) << y;
    EXPECT_EQ(surface->GetColor(200, 80), kVert);
}

// A print draws straight onto the page: the outline lands on the bar there too.
TEST(TracePlages, OutlineLandsOnTheBarOnAPrintedPage) {
    auto page = std::make_shared<duvo::gdi::Surface>(600, 400, kBlanc);
    auto imprimante = CDC::ForPrinter(page, 300);
    PassesGrille planning;
    const int item = planning.AjouteItem(2);
    const int b = planning.AjoutePlage(item, "20050222", "20050224", kVert);
    // Selected so that the handles are tested on the page as well as the outline; both depend on
    // the tracker's coordinates.
    planning.plages[b].Selectionnee = true;
    {
        CDCMemoire dc(imprimante.get(), ZoneGrille(planning.Grille()));
        planning.Trace(dc);
    }
    for (int x = 150; x < 226; ++x) EXPECT_EQ(page->GetColor(x, 71), kNoir) << x;
    for (int y = 71; y < 91; ++y) EXPECT_EQ(page->GetColor(150, y), kNoir) << y;
    // The left handle covers x 150 to 154 and y 78 to 82, so (152, 80) is inside it and off the
    // outline.
    EXPECT_EQ(page->GetColor(152, 80), kNoir) << "left handle";
    EXPECT_EQ(page->GetColor(200, 80), kSelection);
    // In the coordinates of a band image the outline's top edge would run along y 20 from x 50,
    // and this pixel would be black.
    EXPECT_EQ(page->GetColor(51, 20), kBlanc) << "nothing at the image's offset";
}

TEST(TracePlages, DayBarFillsEachEntryAndIsOutlinedDotted) {
    Planche planche;
    PassesGrille planning;
    // With 48 pixels to a day an hour is exactly 2 pixels, so the expected columns need no
    // rounding. The 21st then starts at 100 + 48 = 148 and the 23rd at 100 + 3 * 48 = 244.
    planning.geometrie.w = 48;
    planning.nNbJours = 10;
    const int item = planning.AjouteItem(1);
    // DateFin empty: a day bar, drawn from its entries.
    const int b = planning.AjoutePlage(item, "20050221", "", kBleu, "J");
    planning.AjouteJour(b, "20050221", "08:00", "12:00");
    // Without times the entry fills its whole day.
    planning.AjouteJour(b, "20050223");
    planning.TracePlages(*planche.dc);

    const std::vector<std::string>& lignes = planche.trace->lines();
    ASSERT_GE(lignes.size(), 3u) << planche.trace->dump();
    // With a null pen GDI leaves out the last column and row of the rectangle. 08:00 is 148 + 16 =
    // 164 and 12:00 is 148 + 24 = 172, so a right side of 173 fills up to column 171.
    EXPECT_EQ(lignes[0], "Rectangle 164,51,173,71 pen=null brush=#0000C8");
    EXPECT_EQ(lignes[1], "Rectangle 244,51,293,71 pen=null brush=#0000C8");
    // The outline runs from the first entry's day to the end of the last one's, across the 22nd,
    // which has no entry: x2 = 100 + 4 * 48 + 1 = 293.
    EXPECT_TRUE(CommencePar(lignes[2], "Rectangle 148,51,293,71 pen=dot,1,#000000 brush=null")) << lignes[2];
    EXPECT_TRUE(CommencePar(lignes.back(), "DrawText 150,51,293,71 \"J\"")) << lignes.back();
    EXPECT_TRUE(planche.Lignes("FillSolidRect").empty()) << "a day bar has no range fill";

    // 08:00 to 12:00 with w = 48: the columns 16 to 23 from the day's left line.
    for (int y = 52; y < 70; ++y) {
        SCOPED_TRACE(y);
        // The columns on both sides of the block are checked too, since a block one pixel too wide
        // would pass a test of its inside alone.
        EXPECT_NE(planche.At(148 + 15, y), kBleu);
        for (int dx = 16; dx <= 23; ++dx) EXPECT_EQ(planche.At(148 + dx, y), kBleu) << dx;
        EXPECT_NE(planche.At(148 + 24, y), kBleu);
    }
    // The whole day: from its left line to one pixel before the next line.
    EXPECT_EQ(Compte(planche, CRect(244, 52, 292, 70), kBleu), 48 * 18);
    EXPECT_EQ(Compte(planche, CRect(244, 70, 292, 71), kBleu), 0) << "the last row of R is not filled";

    // Dotted outline: one pixel on, one off.
    EXPECT_EQ(planche.At(148, 51), kNoir);
    EXPECT_NE(planche.At(149, 51), kNoir);
    EXPECT_EQ(planche.At(150, 51), kNoir);

    EXPECT_EQ(planning.Tracker(b).m_nStyle, static_cast<UINT>(CRectTracker::dottedLine));
    EXPECT_EQ(planning.Tracker(b).m_rect, CRect(150, 51, 293, 71));
    EXPECT_EQ(*planning.InfoBulle(b), CRect(148, 51, 293, 71));
    EXPECT_EQ(planning.jourCourant.DatePlage, CString("20050223")) << "the last entry processed";
}

TEST(TracePlages, DayBarExtentRunsFromItsEarliestToItsLatestEntry) {
    Planche planche;
    PassesGrille planning;
    const int item = planning.AjouteItem(1);
    // An end date without a start does not make a range bar. The end of 1 March must not widen the
    // bar either: only the entries give the extent.
    const int b = planning.AjoutePlage(item, "", "20050301", kBleu);
    planning.AjouteJour(b, "20050225");
    // The earliest entry is added second and the latest third, so taking the first and last of the
    // array would give a wrong extent. Its 09:00 start does not move the bar's left edge, which
    // stays on the day's line at 150.
    planning.AjouteJour(b, "20050222", "09:00", "10:00");
    planning.AjouteJour(b, "20050227");
    planning.AjouteJour(b, "20050223");
    planning.TracePlages(*planche.dc);
    // The 27th is seven days after the 20th, so x2 = 100 + 8 * 25 + 1 = 301.
    EXPECT_EQ(*planning.InfoBulle(b), CRect(150, 51, 301, 71)) << "22 to 27 February";
    EXPECT_EQ(planche.Lignes("Rectangle ").size(), 5u) << "four blocks and the outline";
}

// A day bar without entries has no extent: it is listed (it passed the
// culling), draws nothing and gets empty rectangles.
TEST(TracePlages, DayBarWithoutEntriesDrawsNothing) {
    struct Cas {
        const char* note;
        const char* debut;
        const char* fin;
        bool selectionnee;
    };
    // The two selected cases would be culled by their dates otherwise. They also show that
    // selection draws no handles on a bar without extent.
    const Cas cas[] = {
        {"a start in the range, no end", "20050301", "", false},
        {"no end, a start before, selected", "20040101", "", true},
        {"no dates, selected", "", "", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        const int item = planning.AjouteItem(4);
        const int b = planning.AjoutePlage(item, c.debut, c.fin);
        planning.plages[b].Selectionnee = c.selectionnee;
        // A rectangle from an earlier pass: it has to be emptied, or a click at its old place
        // would still find a bar that is no longer drawn there.
        planning.Tracker(b).m_rect = CRect(10, 10, 50, 30);
        planning.TracePlages(*planche.dc);
        EXPECT_TRUE(planche.trace->lines().empty()) << planche.trace->dump();
        EXPECT_EQ(Liste(planning.tracees), std::vector<int>{0});
        EXPECT_TRUE(planning.Tracker(b).m_rect.IsRectNull());
        ASSERT_NE(planning.InfoBulle(b), nullptr);
        EXPECT_TRUE(planning.InfoBulle(b)->IsRectNull());
        // The row is written back even though nothing is drawn, because the bar is listed.
        EXPECT_EQ(planning.plages[b].Ligne, 4);
    }
}

TEST(TracePlages, SelectedRangeBarIsGreyWithTwoHandles) {
    Planche planche;
    PassesGrille planning;
    const int item = planning.AjouteItem(2);
    const int b = planning.AjoutePlage(item, "20050222", "20050224", kVert);
    planning.plages[b].Selectionnee = true;
    planning.TraceEnBande(planche);

    const CRect R(150, 71, 226, 91);
    ContourNoir(planche, R);
    // Handles of 5 x 5 at (x1, y1 + (H - 5) / 2) and (x2 - 5, y1 + (H - 5) / 2).
    EXPECT_EQ(Compte(planche, CRect(150, 78, 155, 83), kNoir), 25);
    EXPECT_EQ(Compte(planche, CRect(221, 78, 226, 83), kNoir), 25);
    // Each handle has one of its five columns on the outline, at x 150 or 225. That leaves 4 * 5 =
    // 20 black pixels for each inside the outline.
    EXPECT_EQ(Compte(planche, CRect(151, 72, 225, 90), kNoir), 2 * 20) << "nothing else black inside";
    // Between the handles the selection colour replaces the bar's green, and every pixel must have
    // it, as the bar has no label.
    EXPECT_EQ(Compte(planche, CRect(155, 72, 221, 90), kSelection), 66 * 18);
    // The style is the outline's plus the one for inside handles; a bar that is not selected keeps
    // the outline's style alone.
    EXPECT_EQ(planning.Tracker(b).m_nStyle,
              static_cast<UINT>(CRectTracker::solidLine + CRectTracker::resizeInside));
}

// With m the smaller of x2 - x1 - 2 and H - 2, the handles are m / 2 wide
// once m is below 10.
TEST(TracePlages, SmallBarsHaveSmallerHandles) {
    struct Cas {
        const char* note;
        int w, H;
        int z;
    };
    // A one-day bar has x2 - x1 = w + 1, so m is the smaller of w - 1 and H - 2. With w = 10 and H
    // = 20 that is 9, and 9 / 2 gives 4; with w = 11 it is 10 and the full size of 5 returns. The
    // low bar has 8 - 2 = 6, hence 3.
    const Cas cas[] = {
        {"wide and tall", 25, 20, 5},  {"narrow: m = 5", 6, 20, 2}, {"narrow: m = 9", 10, 20, 4},
        {"narrow: m = 10", 11, 20, 5}, {"low: m = 6", 25, 8, 3},    {"one pixel column: m = 0", 1, 20, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        planning.geometrie.w = c.w;
        planning.geometrie.H = c.H;
        const int item = planning.AjouteItem(1);
        const int b = planning.AjoutePlage(item, "20050221", "20050221", kVert);
        planning.plages[b].Selectionnee = true;
        planning.TracePlages(*planche.dc);
        // The bar is on 21 February, one column after the first day, so it starts at 100 + w. For
        // w = 6 and z = 2: x1 = 106, x2 = 113, and the handles' top is 51 + 18 / 2 = 60.
        const int x1 = 100 + c.w, x2 = x1 + c.w + 1, y1 = 51 + (c.H - c.z) / 2;
        const std::vector<std::string> poignees = planche.Lignes("FillRect ");
        // Handles of size 0 must not be filled at all, not even with an empty rectangle. The loop
        // goes on here because the checks below expect two handles.
        if (c.z == 0) {
            EXPECT_TRUE(poignees.empty());
            continue;
        }
        ASSERT_EQ(poignees.size(), 2u) << planche.trace->dump();
        const auto carre = [](int x, int y, int z) {
            return "FillRect " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + z) +
                   "," + std::to_string(y + z) + " brush=#000000";
        };
        // The left handle starts at x1 and the right one ends at x2, so both stay within the bar
        // at every size.
        EXPECT_EQ(planche.Lignes(carre(x1, y1, c.z)).size(), 1u) << planche.trace->dump();
        EXPECT_EQ(planche.Lignes(carre(x2 - c.z, y1, c.z)).size(), 1u) << planche.trace->dump();
    }
}

// The displayed range is 20 February to 11 March 2005; the day after it is
// 12 March. Dates compare by their first eight characters, in byte order.
TEST(TracePlages, BarsOutsideTheRangeAreSkippedUnlessSelected) {
    struct Cas {
        const char* note;
        const char* debut;
        const char* fin;
        bool selectionnee;
        bool listee;
    };
    // A bar is skipped when its end sorts before "20050220" or its start is "20050312" or later,
    // so bars that touch the first or last day stay. "2005021" sorts before "20050220" by its
    // seventh character. A missing end does not skip a bar whose start is in the range, and a
    // selected bar is listed whatever its dates.
    const Cas cas[] = {
        {"before the range", "20050201", "20050219", false, false},
        {"ending on the first day", "20050210", "20050220", false, true},
        {"starting on the first day", "20050220", "20050225", false, true},
        {"on the last day", "20050311", "20050311", false, true},
        {"from the day after the range", "20050312", "20050320", false, false},
        {"across the whole range", "20050101", "20051231", false, true},
        {"ending in the range", "20041231", "20050221", false, true},

        {"selected, before", "20050101", "20050105", true, true},
        {"selected, after", "20060101", "20060105", true, true},

        {"both dates empty", "", "", false, false},
        {"both empty, selected", "", "", true, true},
        {"no start, an end before", "", "20050219", false, false},
        {"no end, a start in the range", "20050301", "", false, true},
        {"no start, an end after", "", "20050401", false, true},

        {"time parts are ignored: after", "20050312000000", "20050315000000", false, false},
        {"time parts are ignored: on the first day", "20050219235959", "20050220000000", false, true},
        {"a short date before", "2005021", "2005021", false, false},
        {"text after the digits", "20050311xyz", "20050312abc", false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        const int item = planning.AjouteItem(1);
        const int b = planning.AjoutePlage(item, c.debut, c.fin);
        planning.plages[b].Selectionnee = c.selectionnee;
        // The item is on row 1, so the 7 tells the two outcomes apart: it turns into 1 when the
        // row is written back and stays when the bar is skipped.
        planning.plages[b].Ligne = 7;
        planning.TracePlages(*planche.dc);
        EXPECT_EQ(planning.tracees.GetSize(), c.listee ? 1 : 0);
        EXPECT_EQ(planning.plages[b].Ligne, c.listee ? 1 : 7) << "a skipped bar is not written back";
        if (!c.listee) {
            EXPECT_TRUE(planche.trace->lines().empty());
            // A skipped bar gets no tooltip rectangle at all, unlike a listed bar without extent,
            // which gets an empty one.
            EXPECT_TRUE(planning.InfoBulle(b) == nullptr);
            EXPECT_TRUE(planning.Tracker(b).m_rect.IsRectNull()) << "keeps its old rectangle";
        }
    }
}

// The day after a range of two billion days lies past the year 9999: no
// eight-digit date is on or after it.
TEST(TracePlages, LongRangesSkipNothingOnTheRight) {
    struct Cas {
        const char* note;
        LONG N;
        bool listee;
    };
    // 2,900,000 days are about 7,940 years, which from 2005 leads to 9945, so a bar in 9999 is
    // still to the right of the range. 3,000,000 days pass the year 9999, and the bar is then
    // listed.
    const Cas cas[] = {
        {"the day after the range in 9945", 2900000, false},
        {"the day after the range past 9999", 3000000, true},
        {"two billion days", INT_MAX, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        planning.nNbJours = c.N;
        const int item = planning.AjouteItem(1);
        planning.AjoutePlage(item, "99990101", "99991231");
        // The second bar is in the range in all three cases. It shows that the end of a long
        // range, even when it is out of reach of eight digits, does not cull ordinary bars.
        planning.AjoutePlage(item, "20050301", "20050302");
        planning.TracePlages(*planche.dc);
        EXPECT_EQ(Liste(planning.tracees), (c.listee ? std::vector<int>{0, 1} : std::vector<int>{1}));
    }
}

TEST(TracePlages, BarRowsComeFromTheirItems) {
    struct Cas {
        const char* note;
        int indexItem;  // into items on rows 3 and 0
        int ligne;      // stored before the pass
        int attendue;
    };
    // Row 0 is a valid answer from an item and replaces the stored 9; only an index outside the
    // items leaves the stored row in force. With two items, index 2 is the first one past the end.
    const Cas cas[] = {
        {"the item's row", 0, 9, 3},
        {"an item not shown: row 0", 1, 9, 0},
        {"no item: the stored row", -1, 5, 5},
        {"an index past the items: the stored row", 2, 4, 4},
        {"a negative index: the stored row", -7, 2, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        planning.AjouteItem(3);
        planning.AjouteItem(0);
        const int b = planning.AjoutePlage(c.indexItem, "20050221", "20050221");
        planning.plages[b].Ligne = c.ligne;
        planning.TracePlages(*planche.dc);
        EXPECT_EQ(planning.plages[b].Ligne, c.attendue);
        // Row 3 gives 50 + 2 * 20 + 1 = 91, and row 0 gives 31, one row above the grid's first.
        const int y1 = 50 + (c.attendue - 1) * 20 + 1;
        EXPECT_EQ(*planning.InfoBulle(b), CRect(125, y1, 151, y1 + 20));
        EXPECT_EQ(planning.Tracker(b).m_rect, CRect(127, y1, 151, y1 + 20));
    }
}

// An item of a collapsed group is on row 0: its bars lie above the grid,
// listed, with their rectangles there, and nothing of them shows.
TEST(TracePlages, BarOnRowZeroIsListedAboveTheGrid) {
    Planche avec, sans;
    PassesGrille planning;
    const int cache = planning.AjouteItem(0);
    // The reference is drawn before the bar is added, by the same object and with the same layout,
    // so any difference between the two images comes from the bar.
    planning.TraceEnBande(sans);
    const int b = planning.AjoutePlage(cache, "20050222", "20050224", kVert, "hidden");
    planning.TraceEnBande(avec);
    EXPECT_EQ(Liste(planning.tracees), std::vector<int>{0});
    EXPECT_EQ(*planning.InfoBulle(b), CRect(150, 31, 226, 51));
    EXPECT_EQ(planning.Tracker(b).m_rect, CRect(152, 31, 226, 51));
    EXPECT_EQ(avec.surface->width(), sans.surface->width());
    // Fatal, so that a mismatch stops at its first pixel instead of reporting up to 240,000 of
    // them.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) ASSERT_EQ(avec.At(x, y), sans.At(x, y)) << x << "," << y;
}

TEST(TracePlages, ScrollingMovesBarsUpByWholeRows) {
    struct Cas {
        int p;
        int y1;
    };
    // Row 3 without scrolling is at 51 + 2 * 20 = 91, and each step of p takes 20 pixels off. At 2
    // the bar is on the grid's first row, at 3 it is above it, and a negative value moves it down.
    const Cas cas[] = {{0, 91}, {1, 71}, {2, 51}, {3, 31}, {-1, 111}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.p);
        Planche planche;
        PassesGrille planning;
        planning.geometrie.p = c.p;
        const int item = planning.AjouteItem(3);
        const int b = planning.AjoutePlage(item, "20050222", "20050222", kVert);
        planning.TraceEnBande(planche);
        // The rectangles are not clipped: they follow the scrolling even when the bar has left the
        // grid.
        EXPECT_EQ(*planning.InfoBulle(b), CRect(150, c.y1, 176, c.y1 + 20));
        if (c.y1 >= 51) {
            EXPECT_EQ(planche.At(150, c.y1), kNoir);
            EXPECT_EQ(planche.At(160, c.y1 + 10), kVert);
        } else {
            EXPECT_NE(planche.At(160, 55), kVert) << "scrolled above the grid: clipped";
        }
    }
}

TEST(TracePlages, LaterBarsAreDrawnOverEarlierOnesAndListedInArrayOrder) {
    Planche planche;
    PassesGrille planning;
    const int item = planning.AjouteItem(1);
    planning.AjoutePlage(item, "20050222", "20050224", kVert);
    planning.AjoutePlage(item, "20040101", "20040102");  // skipped
    planning.AjoutePlage(item, "20050222", "20050224", kBleu);
    planning.AjoutePlage(item, "20050301", "20050301", kVert);
    planning.AjoutePlage(item, "20990101", "20990102");  // skipped
    planning.TraceEnBande(planche);
    // The entries are indexes into the array of bars, with gaps where bars were skipped, and not a
    // running count of the bars drawn.
    EXPECT_EQ(Liste(planning.tracees), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(planche.At(180, 60), kBleu) << "the later bar covers the earlier one";
    // Also an index into the array, hence 3 and not 2 for the third bar drawn. The skipped bar
    // after it does not move it.
    EXPECT_EQ(planning.indexPlage, 3) << "the last bar drawn";
    EXPECT_EQ(planning.plageCourante.IdPlage, planning.plages[4].IdPlage) << "the last bar processed";
    // The working copy takes its row from the item before the dates are tested, so it holds 1 even
    // for a skipped bar, while the record in the array below keeps its 0.
    EXPECT_EQ(planning.plageCourante.Ligne, 1);
    EXPECT_EQ(planning.plages[4].Ligne, 0) << "not written back";
}

TEST(TracePlages, WorkingCopiesHoldTheLastRecordsProcessed) {
    Planche planche;
    PassesGrille planning;
    const int a = planning.AjouteItem(1);
    const int c = planning.AjouteItem(2);
    planning.AjoutePlage(a, "20050222", "20050224");
    planning.AjoutePlage(c, "20040101", "20040101");  // skipped, its item still read
    planning.AjoutePlage(-1, "20040101", "20040101");
    planning.TracePlages(*planche.dc);
    // The third bar has no item, so it leaves the item's copy as the second bar set it. The two
    // copies can therefore belong to different bars.
    EXPECT_EQ(planning.itemCourant.IdItem, planning.items[c].IdItem);
    EXPECT_EQ(planning.plageCourante.IdPlage, planning.plages[2].IdPlage);
    EXPECT_EQ(planning.indexPlage, 0);
}

// Labels are drawn transparently: a day bar's label shows its block and the
// grid under it, not the colour of whatever was filled before.
TEST(TracePlages, LabelsKeepWhatLiesUnderThem) {
    Planche planche;
    PassesGrille planning;
    const int item = planning.AjouteItem(1);
    // This bar comes first so that green is the last colour filled when the second bar's label is
    // drawn. An opaque label would paint its background in that colour or in one left by the grid.
    planning.AjoutePlage(item, "20050301", "20050303", kVert, "before");
    const int b = planning.AjoutePlage(item, "20050222", "", kBleu, "WWWWWW");
    planning.AjouteJour(b, "20050222");
    {
        CDCMemoire dc(planche.dc.get(), ZoneGrille(planning.Grille()));
        planning.TraceGrille(dc);
        // Set after the grid and before the bars, so the bars' pass has to choose the transparent
        // mode itself and cannot rely on what was set earlier.
        dc.SetBkMode(OPAQUE);  // as a fresh context would have it
        planning.TracePlages(dc);
    }
    // The inside of the bar on the 22nd, from the label's left edge at 152 and without the
    // outline's rows. The bar ends at x 176, and the text is chosen wide enough to be cut there.
    const CRect libelle(152, 52, 176, 70);
    EXPECT_EQ(Compte(planche, libelle, kVert), 0);
    EXPECT_EQ(Compte(planche, libelle, kOmbre), 0);
    EXPECT_GT(Compte(planche, libelle, kBlanc), 20);
    EXPECT_GT(Compte(planche, libelle, kBleu), 100);
    EXPECT_NE(planche.At(200, 60), kBleu) << "the label is cut at the bar's right edge";
}

TEST(TracePlages, OutlineIsBlackWhateverTheBorderColour) {
    Planche planche;
    PassesGrille planning;
    const int item = planning.AjouteItem(1);
    const int b = planning.AjoutePlage(item, "20050222", "20050222", kVert);
    planning.plages[b].CouleurBordure = RGB(255, 0, 0);
    planning.TraceEnBande(planche);
    ContourNoir(planche, CRect(150, 51, 176, 71));
    // The count covers the grid's whole area, so the border colour may not appear anywhere in it,
    // not only on the bar's edges.
    EXPECT_EQ(Compte(planche, CRect(100, 51, 600, 400), RGB(255, 0, 0)), 0);
}

TEST(TracePlages, StartBeforeTheFirstDayIsCutAtTheGridEdge) {
    Planche planche;
    PassesGrille planning;
    const int item = planning.AjouteItem(1);
    const int b = planning.AjoutePlage(item, "20050215", "20050222", kVert, "cut");
    planning.TraceEnBande(planche);
    // The 15th is five days before the first one: 100 - 5 * 25 = -25. The stored rectangle keeps
    // this negative edge; only the drawing is cut, at x 100.
    EXPECT_EQ(*planning.InfoBulle(b), CRect(-25, 51, 176, 71));
    EXPECT_EQ(planche.At(99, 60), RGB(0x11, 0x22, 0x33)) << "nothing left of the grid";
    // Green and not black: the bar's left outline is at x -25, so the cut edge shows the fill and
    // gets no outline of its own.
    EXPECT_EQ(planche.At(100, 60), kVert);
    EXPECT_EQ(planche.At(175, 60), kNoir);
}

// Nothing overflows, hangs or fails; rectangles far away are held at the ends
// of the 32-bit range.
TEST(TracePlages, HostileValuesAreHeld) {
    struct Cas {
        const char* note;
        int L, E, H, w, p;
        int ligne;
        LONG N;
    };
    // The extremes make sums and products such as a row times its height leave the 32-bit range.
    // The last two rows have empty columns or rows, where a division by the size would fail.
    const Cas cas[] = {
        {"everything at its top", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"everything at its bottom", INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 1},
        {"mixed", INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX},
        {"zero layout, as before the first paint", 0, 0, 0, 0, 0, 0, 20},
        {"row height 0", 100, 50, 0, 25, 5, 3, 20},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        planning.geometrie.L = c.L;
        planning.geometrie.E = c.E;
        planning.geometrie.H = c.H;
        planning.geometrie.w = c.w;
        planning.geometrie.p = c.p;
        planning.nNbJours = c.N;
        const int item = planning.AjouteItem(c.ligne);
        planning.AjoutePlage(item, "00000000", "99999999", kVert, "range");
        const int j = planning.AjoutePlage(item, "20050221", "", kBleu, "days");
        // Times out of range, one of them negative, and below a day in the year 9999, so that the
        // extent spans nearly eight thousand years.
        planning.AjouteJour(j, "20050221", "99:99", "-9:-9");
        planning.AjouteJour(j, "99991231");
        const int n = planning.AjoutePlage(item, "20050222", "20050223");
        // A bar may lack its tracker, its entries or both. The pass must neither read through the
        // null pointers nor leave the bar out of the list.
        planning.plages[n].pTracker.reset();
        planning.plages[n].pJours.reset();
        const int d = planning.AjoutePlage(item, "20050222", "");
        planning.plages[d].pJours.reset();
        // Selection keeps all four bars listed whatever the layout and the number of days, so each
        // of them goes through the geometry, and the expected list is the same in every case.
        for (int i = 0; i < planning.plages.GetSize(); ++i) planning.plages[i].Selectionnee = true;
        planning.Trace(*planche.dc);
        EXPECT_EQ(Liste(planning.tracees), (std::vector<int>{0, 1, 2, 3}));
    }

    Planche planche;
    PassesGrille planning;
    planning.geometrie.L = INT_MAX;
    const int item = planning.AjouteItem(INT_MAX);
    const int b = planning.AjoutePlage(item, "20050221", "20050222");
    planning.TracePlages(*planche.dc);
    // All four sides pass the largest 32-bit value and are held at it: the left side is INT_MAX +
    // 25 before the limit. Wrapped values would turn negative and put the rectangle on the other
    // side of the grid.
    EXPECT_EQ(*planning.InfoBulle(b), CRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX));
}

// Between two passes the bars change in every way the array allows, or the
// shown dates move; the second pass lists what a pass over the same bars
// never seen before lists.
TEST(TracePlages, SkipsFollowEveryChangeOfTheBarsAndTheDates) {
    struct Cas {
        const char* note;
        std::function<void(PassesGrille&)> change;
    };
    const auto dates = [](CPlage& b, const char* debut, const char* fin) {
        b.DateDebut = debut;
        b.DateFin = fin;
    };
    // The ways of changing a bar differ on purpose: some replace the record, some write through a
    // reference, which the array cannot notice, and some move or copy the records. A result
    // remembered from the first pass has to be dropped or checked again in each case.
    const Cas cas[] = {
        {"nothing", [](PassesGrille&) {}},
        {"SetAt into the range",
         [&](PassesGrille& g) {
             CPlage b = g.plages[0];
             dates(b, "20050301", "20050302");
             g.plages.SetAt(0, b);
         }},
        {"written through ElementAt out of the range",
         [&](PassesGrille& g) { dates(g.plages.ElementAt(1), "20040101", "20040102"); }},
        {"selected through operator[]", [](PassesGrille& g) { g.plages[3].Selectionnee = true; }},
        {"deselected", [](PassesGrille& g) { g.plages[2].Selectionnee = false; }},
        {"a date of other text", [&](PassesGrille& g) { dates(g.plages[4], "2005xx01", "20050302"); }},
        {"removed", [](PassesGrille& g) { g.plages.RemoveAt(1, 2); }},
        {"added", [](PassesGrille& g) { g.plages.Add(g.plages[1]); }},
        {"emptied", [](PassesGrille& g) { g.plages.RemoveAll(); }},
        {"assigned", [](PassesGrille& g) { g.plages = CArray<CPlage>(g.plages); }},
        {"the first day moved", [](PassesGrille& g) { g.PremierJour("20050328"); }},
        {"fewer days shown", [](PassesGrille& g) { g.nNbJours = 2; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        const int item = planning.AjouteItem(1);
        // One bar of each kind: before the range, inside it, outside but selected, after it, and
        // without dates. The first pass lists indexes 1 and 2.
        planning.AjoutePlage(item, "20050101", "20050105");
        planning.AjoutePlage(item, "20050222", "20050224");
        const int choisie = planning.AjoutePlage(item, "20060101", "20060105");
        planning.plages[choisie].Selectionnee = true;
        planning.AjoutePlage(item, "20050401", "20050405");
        planning.AjoutePlage(item, "", "");
        planning.TracePlages(*planche.dc);
        c.change(planning);
        planning.TracePlages(*planche.dc);

        // A new object has no earlier pass behind it, so its list is the reference. It takes over
        // the dates, the layout and the bars after the change, and has its own context so that the
        // two passes do not share one.
        Planche autre;
        PassesGrille neuf;
        neuf.AjouteItem(1);
        neuf.premierJour = planning.premierJour;
        neuf.geometrie = planning.geometrie;
        neuf.nNbJours = planning.nNbJours;
        neuf.plages = planning.plages;
        neuf.TracePlages(*autre.dc);
        EXPECT_EQ(Liste(planning.tracees), Liste(neuf.tracees));
    }
}

// A listed bar that lies wholly outside what the context can reach gets its
// rectangles, its place in the list and its tracker's style, and draws
// nothing; a bar partly inside is drawn.
TEST(TracePlages, BarsOutOfReachAreListedWithoutDrawing) {
    Planche planche;
    PassesGrille planning;
    // Its dates are in the range, so it passes the culling; it is the row that puts it out of
    // reach.
    const int dessous = planning.AjoutePlage(planning.AjouteItem(30), "20050222", "20050224");
    planning.plages[dessous].Selectionnee = true;
    // 1 April is 40 days after the first day and past the displayed range, so only the selection
    // gets it listed. Its x1 of 100 + 40 * 25 = 1100 is beyond the 600 pixels of the context.
    const int aDroite = planning.AjoutePlage(planning.AjouteItem(2), "20050401", "20050402");
    planning.plages[aDroite].Selectionnee = true;
    const int coupee = planning.AjoutePlage(planning.AjouteItem(18), "20050222", "20050224", kVert, "Bar");
    planning.TracePlages(*planche.dc);

    EXPECT_EQ(Liste(planning.tracees), (std::vector<int>{dessous, aDroite, coupee}));
    // Row 30 lies at y = 51 + 29 * 20, below the 400 pixels of the context.
    EXPECT_EQ(planning.Tracker(dessous).m_rect, CRect(152, 631, 226, 651));
    ASSERT_NE(planning.InfoBulle(dessous), nullptr);
    EXPECT_EQ(*planning.InfoBulle(dessous), CRect(150, 631, 226, 651));
    // The style is set although nothing is drawn, handles included, so the tracker's state does
    // not depend on what the context can reach.
    EXPECT_EQ(planning.Tracker(dessous).m_nStyle,
              static_cast<UINT>(CRectTracker::solidLine + CRectTracker::resizeInside));
    EXPECT_EQ(planning.Tracker(aDroite).m_rect.left, 100 + 25 * 40 + 2);
    EXPECT_EQ(planning.plages[dessous].Ligne, 30);
    // Only the bar on row 18 (y 391 to 411) is drawn: its fill, outline and label.
    const std::vector<std::string>& lignes = planche.trace->lines();
    // Three lines in all, so neither selected bar leaves a fill, an outline or a handle in the
    // trace.
    ASSERT_EQ(lignes.size(), 3u) << planche.trace->dump();
    // The bar partly inside is drawn with its full rectangle, down to 410, and the cut at 400 is
    // left to the context.
    EXPECT_EQ(lignes[0], "FillSolidRect 151,392,225,410 color=#008000");
}
