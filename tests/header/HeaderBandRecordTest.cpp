// The header band's drawing calls, in order, with their coordinates, pens,
// fonts and texts, as the recorder writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "header/HeaderFixture.h"

using duvo::render::HeaderBand;
using namespace duvo::render::test;

namespace {

// The recorder writes texts as UTF-8.
const std::string kSemaine = "Semaine n\xC2\xB0";
// The digits are joined to this at run time; in one literal, \xB0 would take 08 as further hex
// digits.
const std::string kNo = "N\xC2\xB0";
const std::string kFevrier = "F\xC3\xA9vrier";
// Split in two because a hex escape runs on while hex digits follow: \xA9 would swallow the c and
// e of cembre. The v in kFevrier is no hex digit, so it needs no split.
const std::string kDecembre =
    "D\xC3\xA9"
    "cembre";

// Wider than nDroite = 600, so the two columns drawn past it, which end at 100 + 22 × 25 = 650,
// still lie on the surface.
const CSize kTaille(700, 60);

std::string Dump(const std::vector<std::string>& lignes) {
    std::string out = "\n";
    for (const std::string& l : lignes) out += l + "\n";
    return out;
}

// Whether want appears in got in the same order, not necessarily side by side.
bool EstSousSuite(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    // One forward pass is enough: the earliest match leaves the longest rest to search. An empty
    // want matches.
    auto it = got.begin();
    for (const std::string& w : want) {
        it = std::find(it, got.end(), w);
        if (it == got.end()) return false;
        // Steps past the match, so two equal entries in want need two separate calls in got.
        ++it;
    }
    return true;
}

}  // namespace

// Compares the whole list, so a missing, extra or swapped call fails. h is 50 / 3 = 16, rounded
// down: the rows meet at y = 16 and 32, and the day row takes the rest down to 50.
TEST(HeaderBand, DrawsTheDefaultHeaderInOrder) {
    std::vector<std::string> want = {
        "FillSolidRect 100,0,600,50 color=#FFFFFF",
        Ligne(100, 50, 600, 50),
        Ligne(100, 0, 100, 50),
        Ligne(100, 32, 600, 32),
        Ligne(100, 16, 600, 16),
    };
    // 22 separators, (625 − 100) / 25 + 1: one on the left edge of each of the n + 2 columns, none
    // at the right end, 650. They all come before the first cell.
    for (int x = 100; x <= 625; x += 25) want.push_back(Ligne(x, 32, x, 50));
    // The walk from left to right. A Monday or a 1st first closes the block before it, with a
    // label from the last boundary + 1 to x − 1 and then a line at x, and draws its own cell after
    // that. At x = 125, Monday 21 February, the label from 101 to 124 takes that Monday's number,
    // 08, and L21 follows the line.
    const std::vector<std::string> colonnes = {
        Cellule({101, 33, 124, 49}, "D20"),
        Libelle({101, 17, 124, 31}, kSemaine + "08"),
        Ligne(125, 16, 125, 32),
        Cellule({126, 33, 149, 49}, "L21"),
        Cellule({151, 33, 174, 49}, "M22"),
        Cellule({176, 33, 199, 49}, "M23"),
        Cellule({201, 33, 224, 49}, "J24"),
        Cellule({226, 33, 249, 49}, "V25"),
        Cellule({251, 33, 274, 49}, "S26"),
        Cellule({276, 33, 299, 49}, "D27"),
        Libelle({126, 17, 299, 31}, kSemaine + "09"),
        Ligne(300, 16, 300, 32),
        Cellule({301, 33, 324, 49}, "L28"),
        Libelle({101, 1, 324, 15}, kFevrier + " 2005"),
        Ligne(325, 0, 325, 16),
        Cellule({326, 33, 349, 49}, "M01"),
        Cellule({351, 33, 374, 49}, "M02"),
        Cellule({376, 33, 399, 49}, "J03"),
        Cellule({401, 33, 424, 49}, "V04"),
        Cellule({426, 33, 449, 49}, "S05"),
        Cellule({451, 33, 474, 49}, "D06"),
        Libelle({301, 17, 474, 31}, kSemaine + "10"),
        Ligne(475, 16, 475, 32),
        Cellule({476, 33, 499, 49}, "L07"),
        Cellule({501, 33, 524, 49}, "M08"),
        Cellule({526, 33, 549, 49}, "M09"),
        Cellule({551, 33, 574, 49}, "J10"),
        Cellule({576, 33, 599, 49}, "V11"),
        Cellule({601, 33, 624, 49}, "S12"),
        Cellule({626, 33, 649, 49}, "D13"),
        // The closing labels: the month of the last column drawn (13 March),
        // and the number the next Monday (14 March) gives the last week.
        Libelle({326, 1, 649, 15}, "Mars 2005"),
        Libelle({476, 17, 649, 31}, kSemaine + "11"),
        Ligne(650, 16, 650, 32),
    };
    want.insert(want.end(), colonnes.begin(), colonnes.end());

    // The clip ends at x = 600, yet S12 and D13 beyond it are recorded: the list holds the calls
    // made, not the pixels they leave.
    const Rendu rendu = TraceDansBande(Defauts(), kTaille);
    EXPECT_EQ(rendu.lignes, want) << Dump(rendu.lignes);
}

// Months take 0 to 25 and weeks 25 to 50, with no separators or cells. The left frame line comes
// before the bottom one, the reverse of the header with days, and the full comparison makes that
// order count.
TEST(HeaderBand, DrawsWithoutTheDayRow) {
    HeaderBand band = Defauts();
    // nNbBandesEntete is set apart from bAfficheJours, so both have to change: left at 3, h would
    // stay 16.
    band.bAfficheJours = false;
    band.nNbBandesEntete = 2;  // h = 25
    const std::vector<std::string> want = {
        "FillSolidRect 100,0,600,50 color=#FFFFFF",
        Ligne(100, 0, 100, 50),
        Ligne(100, 50, 600, 50),
        Ligne(100, 25, 600, 25),
        Libelle({101, 26, 124, 49}, kSemaine + "08"),
        Ligne(125, 25, 125, 50),
        Libelle({126, 26, 299, 49}, kSemaine + "09"),
        Ligne(300, 25, 300, 50),
        Libelle({101, 1, 324, 24}, kFevrier + " 2005"),
        Ligne(325, 0, 325, 25),
        Libelle({301, 26, 474, 49}, kSemaine + "10"),
        Ligne(475, 25, 475, 50),
        Libelle({326, 1, 649, 24}, "Mars 2005"),
        Libelle({476, 26, 649, 49}, kSemaine + "11"),
        Ligne(650, 25, 650, 50),
    };
    const Rendu rendu = TraceDansBande(band, kTaille);
    EXPECT_EQ(rendu.lignes, want) << Dump(rendu.lignes);
}

TEST(HeaderBand, LabelsFollowTheDisplayAndTheFirstDay) {
    struct Cas {
        const char* note;
        std::function<void(HeaderBand&)> change;
        std::vector<std::string> want;  // in this order among the band's calls
    };
    // A block closed at the margin starts at 100 + 1 and ends at 100 − 1, so its label is expected
    // with left 101 and right 99. In the December case 1 January comes 12 columns after 20
    // December, at x = 100 + 12 × 25 = 400, and the label it closes names 2005.
    const Cas cas[] = {
        {"the short week prefix",
         [](HeaderBand& b) { b.nAffichageSemaine = 2; },
         {Libelle({101, 17, 124, 31}, kNo + "08"), Libelle({126, 17, 299, 31}, kNo + "09"),
          Libelle({301, 17, 474, 31}, kNo + "10"), Libelle({476, 17, 649, 31}, kNo + "11")}},
        {"any display value but 1 takes the short prefix",
         [](HeaderBand& b) { b.nAffichageSemaine = 0; },
         {Libelle({101, 17, 124, 31}, kNo + "08")}},

        {"a first day that is the 1st closes an empty month block at the margin",
         [](HeaderBand& b) { b.premierJour = "20050301"; },
         {Ligne(100, 32, 100, 50), Libelle({101, 1, 99, 15}, kFevrier + " 2005"), Ligne(100, 0, 100, 16),
          Cellule({101, 33, 124, 49}, "M01")}},
        {"a first day that is a Monday closes an empty week block at the margin",
         [](HeaderBand& b) { b.premierJour = "20050221"; },
         {Libelle({101, 17, 99, 31}, kSemaine + "08"), Ligne(100, 16, 100, 32),
          Cellule({101, 33, 124, 49}, "L21"), Libelle({101, 17, 274, 31}, kSemaine + "09")}},
        {"a first day that is both",
         [](HeaderBand& b) { b.premierJour = "20050801"; },
         {Libelle({101, 1, 99, 15}, "Juillet 2005"), Ligne(100, 0, 100, 16),
          Libelle({101, 17, 99, 31}, kSemaine + "31"), Ligne(100, 16, 100, 32),
          Cellule({101, 33, 124, 49}, "L01")}},

        {"a January column names December of the year before",
         [](HeaderBand& b) { b.premierJour = "20051220"; },
         {Cellule({376, 33, 399, 49}, "S31"), Libelle({101, 1, 399, 15}, kDecembre + " 2005"),
          Ligne(400, 0, 400, 16), Cellule({401, 33, 424, 49}, "D01"),
          Libelle({401, 1, 649, 15}, "Janvier 2006")}},
        {"a date string with a time of day",
         [](HeaderBand& b) { b.premierJour = "20050220000000"; },
         {Cellule({101, 33, 124, 49}, "D20"), Libelle({101, 1, 324, 15}, kFevrier + " 2005")}},

        {"the fill colour is the labels' background",
         [](HeaderBand& b) { b.couleurFond = RGB(0x12, 0x34, 0x56); },
         {"FillSolidRect 100,0,600,50 color=#123456",
          Cellule({101, 33, 124, 49}, "D20", RGB(0x12, 0x34, 0x56)),
          Libelle({101, 17, 124, 31}, kSemaine + "08", RGB(0x12, 0x34, 0x56))}},

        {"an odd header with two rows",
         [](HeaderBand& b) {
             b.bAfficheJours = false;
             b.nNbBandesEntete = 2;
             // The week row's bottom line falls at 2 × 25 = 50, while the fill reaches 51. With
             // three rows the day row takes the remainder instead: for 53, the bottom line is at
             // 53, not 3 × 17 = 51.
             b.nHauteurEntete = 51;  // h = 25
         },
         {"FillSolidRect 100,0,600,51 color=#FFFFFF", Ligne(100, 0, 100, 50), Ligne(100, 50, 600, 50),
          Ligne(100, 25, 600, 25), Libelle({101, 26, 124, 49}, kSemaine + "08")}},
        {"an odd header with three rows",
         [](HeaderBand& b) { b.nHauteurEntete = 53; },  // h = 17
         {Ligne(100, 53, 600, 53), Ligne(100, 0, 100, 53), Ligne(100, 34, 600, 34), Ligne(100, 17, 600, 17),
          Ligne(100, 34, 100, 53), Cellule({101, 35, 124, 52}, "D20"),
          Libelle({101, 18, 124, 33}, kSemaine + "08")}},

        {"narrow columns",
         [](HeaderBand& b) {
             b.nLargeurJour = 10;
             b.nNbJours = 50;
         },
         {Ligne(100, 32, 100, 50), Ligne(110, 32, 110, 50), Cellule({101, 33, 109, 49}, "D20"),
          Libelle({101, 17, 109, 31}, kSemaine + "08"), Ligne(110, 16, 110, 32),
          Cellule({111, 33, 119, 49}, "L21")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        HeaderBand band = Defauts();
        c.change(band);
        const Rendu rendu = TraceDansBande(band, kTaille);
        EXPECT_TRUE(EstSousSuite(c.want, rendu.lignes)) << Dump(rendu.lignes);
    }
}

// The last month block names the month and year of its own columns, and the
// last week block carries the number of the Monday that would close it, as
// every other block does.
TEST(HeaderBand, ClosesTheLastBlocksLikeEveryOther) {
    struct Cas {
        const char* note;
        const char* premierJour;
        int nNbJours;                        // n + 2 columns are drawn
        std::vector<std::string> avant;      // earlier calls, in this order
        std::vector<std::string> fermeture;  // the band's last three calls
    };
    // The last column is n + 1 days after premierJour, and the closing labels end at 100 + (n + 2)
    // × 25 − 1. From 20 December with n = 10 that gives 31 December and 399; the next Monday, 2
    // January 2006, numbers the week 01 while the month label still names December 2005.
    const Cas cas[] = {
        {"defaults: the last column is Sunday 13 March",
         "20050220",
         20,
         {Libelle({301, 17, 474, 31}, kSemaine + "10")},
         {Libelle({326, 1, 649, 15}, "Mars 2005"), Libelle({476, 17, 649, 31}, kSemaine + "11"),
          Ligne(650, 16, 650, 32)}},
        {"the last column is the last day of a month, and a Monday",
         "20050120",
         10,
         {Libelle({101, 17, 199, 31}, kSemaine + "04"), Libelle({201, 17, 374, 31}, kSemaine + "05")},
         {Libelle({101, 1, 399, 15}, "Janvier 2005"), Libelle({376, 17, 399, 31}, kSemaine + "06"),
          Ligne(400, 16, 400, 32)}},
        {"the last column is the day before the last of a month",
         "20050119",
         10,
         {Libelle({101, 17, 224, 31}, kSemaine + "04")},
         {Libelle({101, 1, 399, 15}, "Janvier 2005"), Libelle({226, 17, 399, 31}, kSemaine + "05"),
          Ligne(400, 16, 400, 32)}},
        {"the last column is 31 December: the next Monday starts a new year",
         "20051220",
         10,
         {Libelle({101, 17, 249, 31}, kSemaine + "52")},
         {Libelle({101, 1, 399, 15}, kDecembre + " 2005"), Libelle({251, 17, 399, 31}, kSemaine + "01"),
          Ligne(400, 16, 400, 32)}},
        {"the last column is a Monday",
         "20050220",
         14,
         {Libelle({301, 17, 474, 31}, kSemaine + "10")},
         {Libelle({326, 1, 499, 15}, "Mars 2005"), Libelle({476, 17, 499, 31}, kSemaine + "11"),
          Ligne(500, 16, 500, 32)}},
        {"the last column is the 1st of a month",
         "20050220",
         8,
         {Libelle({126, 17, 299, 31}, kSemaine + "09"), Libelle({101, 1, 324, 15}, kFevrier + " 2005")},
         {Libelle({326, 1, 349, 15}, "Mars 2005"), Libelle({301, 17, 349, 31}, kSemaine + "10"),
          Ligne(350, 16, 350, 32)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        HeaderBand band = Defauts();
        band.premierJour = c.premierJour;
        // nDroite stays at 600 although 10 days end at 400: the last blocks close after the last
        // column, not at nDroite.
        band.nNbJours = c.nNbJours;
        const Rendu rendu = TraceDansBande(band, kTaille);
        // ASSERT rather than EXPECT, as end() − 3 on a shorter list would be undefined; it leaves
        // the test, so later cases don't run.
        ASSERT_GE(rendu.lignes.size(), 3u);
        EXPECT_TRUE(EstSousSuite(c.avant, rendu.lignes)) << Dump(rendu.lignes);
        // The month label, the week label and the week line, with no month line to close the band.
        // An extra call after them would shift these three and fail the comparison.
        const std::vector<std::string> fin(rendu.lignes.end() - 3, rendu.lignes.end());
        EXPECT_EQ(fin, c.fermeture) << Dump(rendu.lignes);
    }
}
