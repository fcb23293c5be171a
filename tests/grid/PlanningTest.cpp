// A realistic planning drawn by the grid band and the bar pass: two groups of
// five items, holidays in view, range and day bars, one selected. Written to
// $DUVO_TEST_OUTPUT/grille-planning.png to be looked at; the checks are its
// landmarks.
#include <gtest/gtest.h>

#include "grid/PassesGrille.h"

using namespace grille_test;

// Rows are 20 high from y 50, so row n starts at 50 + (n - 1) * 20; day d, counted from 0 on 25
// April, starts at x = 150 + 25 * d. The sampled points below follow from these two rules.
TEST(TraceGrille, RealisticPlanning) {
    Planche planche(900, 330, kBlanc);
    PassesGrille planning;
    planning.zone = CRect(0, 0, 900, 330);
    planning.PremierJour("20050425");
    planning.nNbJours = 30;
    planning.geometrie.L = 150;
    planning.geometrie.w = 25;  // ceil(750 / 30)

    // Rows 1 and 7 are the group bands of the item column.
    int items[10];
    // Items 0 to 4 go on rows 2 to 6 and items 5 to 9 on rows 8 to 12.
    for (int i = 0; i < 10; ++i) items[i] = planning.AjouteItem(i < 5 ? i + 2 : i + 3);

    const COLORREF orange = RGB(230, 120, 20), violet = RGB(120, 60, 170), teal = RGB(0, 130, 130);
    planning.AjoutePlage(items[0], "20050426", "20050429", kBleu, "Audit");
    planning.AjoutePlage(items[1], "20050420", "20050427", orange, "Started before");
    const int selection = planning.AjoutePlage(items[2], "20050502", "20050506", kVert, "Selected");
    planning.plages[selection].Selectionnee = true;
    const int jours = planning.AjoutePlage(items[3], "20050503", "", violet, "Visits");
    planning.AjouteJour(jours, "20050503", "08:00", "12:00");
    planning.AjouteJour(jours, "20050504");
    planning.AjouteJour(jours, "20050506", "13:30", "18:00");
    planning.AjoutePlage(items[4], "20050509", "20050520", teal, "Long job over two weeks");
    planning.AjoutePlage(items[5], "20050510", "20050512", kBleu, "First");
    planning.AjoutePlage(items[5], "20050511", "20050513", orange, "Overlap");
    // The 30 days end on 24 May, so this bar is cut at x = 150 + 30 * 25 = 900.
    planning.AjoutePlage(items[6], "20050520", "20050530", kVert, "Runs past the range");
    planning.AjoutePlage(items[7], "20050301", "20050310", kBleu, "Skipped");
    planning.AjoutePlage(items[9], "20050425", "20050425", violet, "1");

    planning.TraceEnBande(planche);
    EXPECT_TRUE(planche.EcritPng("grille-planning"));

    // Ten bars were added; the March one ends before the first day and is not listed.
    EXPECT_EQ(planning.tracees.GetSize(), 9) << "all but the bar of March";
    // 30 April is day 5 and starts at x 275; the point is 3 pixels inside, clear of the column
    // line.
    EXPECT_EQ(planche.At(278, 200), kOmbre) << "30 April, a Saturday";
    EXPECT_EQ(planche.At(303, 140), kOmbre) << "1 May";
    EXPECT_EQ(planche.At(160, 190), kLigne) << "the row line under row 7";
    EXPECT_EQ(planche.At(270, 88), kBleu) << "Audit, row 2";
    EXPECT_EQ(planche.At(152, 101), orange) << "cut at the grid's left edge";
    EXPECT_EQ(planche.At(440, 125), kSelection) << "the selected bar";
    EXPECT_EQ(planche.At(446, 120), kNoir) << "its right handle";
    EXPECT_EQ(planche.At(390, 140), violet) << "a whole day of the day bar";
    // Still in the column of 3 May (350 to 375), right of the block that ends at 12:00 and left of
    // the whole day of 4 May.
    EXPECT_EQ(planche.At(368, 145), kBlanc) << "between two of its blocks";
    // 11 May starts at x 550, so both bars of row 8 cover this point and the one added last shows.
    EXPECT_EQ(planche.At(560, 193), orange) << "the later overlapping bar on top";
    EXPECT_EQ(planche.At(899, 220), kVert) << "reaches the right edge";
}
