// The grid under the bars: background, row lines, day lines, weekend and
// holiday shading, holiday names, and the bounds every loop keeps to.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/Holidays.h"
#include "grid/PassesGrille.h"

using namespace grille_test;

namespace {

// The recorded lines drawn from (x, y0) to (x, y1): the vertical ones.
std::vector<std::string> Verticales(const Planche& planche) {
    std::vector<std::string> v;
    for (const std::string& l : planche.Lignes("LineTo ")) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (std::sscanf(l.c_str(), "LineTo %d,%d %d,%d", &x0, &y0, &x1, &y1) == 4 && x0 == x1 && y0 != y1) {
            v.push_back(l);
        }
    }
    return v;
}

std::vector<std::string> Horizontales(const Planche& planche) {
    std::vector<std::string> v;
    for (const std::string& l : planche.Lignes("LineTo ")) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (std::sscanf(l.c_str(), "LineTo %d,%d %d,%d", &x0, &y0, &x1, &y1) == 4 && y0 == y1) v.push_back(l);
    }
    return v;
}

std::string Ligne(int x0, int y0, int x1, int y1) {
    return "LineTo " + std::to_string(x0) + "," + std::to_string(y0) + " " + std::to_string(x1) + "," +
           std::to_string(y1) + " pen=dot,1,#DDDDDD";
}

bool CommencePar(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }

// Pixel x of a column's inside, away from its day line and its name.
int DansColonne(const PassesGrille& planning, int k) {
    return static_cast<int>(planning.geometrie.XColonne(k)) + 3;
}

}  // namespace

TEST(TraceGrille, FillsTheGridAreaThenRowLinesThenDayLines) {
    Planche planche;
    PassesGrille planning;
    planning.PremierJour("20050221");  // a Monday: the first column is plain
    planning.TraceGrille(*planche.dc);

    const std::vector<std::string>& lignes = planche.trace->lines();
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0], "FillSolidRect 100,51,600,400 color=#FFFFFF");

    std::vector<std::string> attendues;
    for (int y = 70; y <= 400; y += 20) attendues.push_back(Ligne(100, y, 600, y));
    const std::vector<std::string> horizontales = Horizontales(planche);
    ASSERT_EQ(horizontales.size(), attendues.size());
    for (size_t i = 0; i < attendues.size(); ++i)
        EXPECT_TRUE(CommencePar(horizontales[i], attendues[i])) << i;

    // The day lines at L + k·w up to the clip's right edge, from the header's
    // bottom line to the bottom of the area.
    const std::vector<std::string> verticales = Verticales(planche);
    ASSERT_EQ(verticales.size(), 20u);
    for (int k = 0; k < 20; ++k)
        EXPECT_TRUE(CommencePar(verticales[k], Ligne(100 + 25 * k, 50, 100 + 25 * k, 400)));
}

TEST(TraceGrille, RowLinesStayWhereTheyAreWhenScrolled) {
    Planche aPlat, defile;
    PassesGrille planning;
    planning.TraceGrille(*aPlat.dc);
    planning.geometrie.p = 3;
    planning.TraceGrille(*defile.dc);
    EXPECT_EQ(Horizontales(aPlat), Horizontales(defile));
}

TEST(TraceGrille, ShadesWeekendsAndHolidaysIncludingTheFirstColumn) {
    struct Cas {
        const char* note;
        const char* premierJour;
        int k;
        bool ombre;
    };
    const Cas cas[] = {
        {"first column on a Sunday", "20050220", 0, true},
        {"Monday", "20050220", 1, false},
        {"Saturday", "20050220", 6, true},
        {"Sunday", "20050220", 7, true},
        {"Friday", "20050220", 12, false},
        {"Easter Monday 2005", "20050320", 8, true},
        {"Easter Sunday 2005", "20050320", 7, true},
        {"Tuesday after Easter", "20050320", 9, false},
        {"1 May", "20050425", 6, true},
        {"Ascension 2005", "20050425", 10, true},
        {"first column on 1 May", "20050501", 0, true},
        {"first column on a Wednesday", "20050504", 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        planning.PremierJour(c.premierJour);
        planning.TraceEnBande(planche);
        const COLORREF attendu = c.ombre ? kOmbre : kBlanc;
        const int x = DansColonne(planning, c.k);
        for (int y : {51, 60, 69, 71, 200, 399}) EXPECT_EQ(planche.At(x, y), attendu) << "y " << y;
        EXPECT_EQ(planche.At(x + 21, 75), attendu) << "the shading spans the column";
    }
}

// Dotted from their start one pixel on, one off; the gaps show the column
// under them, shaded or not, whatever column was shaded before.
TEST(TraceGrille, DayLinesStayVisibleOnShadedColumns) {
    struct Cas {
        const char* note;
        int k;
        COLORREF gap;
    };
    const Cas cas[] = {
        {"left line of the first column, shaded", 0, kOmbre},
        {"a plain column", 2, kBlanc},
        {"left line of Saturday", 6, kOmbre},
        {"left line of Sunday", 7, kOmbre},
        {"the Monday after: plain gaps", 8, kBlanc},
        {"a plain column after two weekends", 15, kBlanc},
    };
    Planche planche;
    PassesGrille planning;  // from Sunday 20 February 2005
    planning.TraceEnBande(planche);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        const int x = static_cast<int>(planning.geometrie.XColonne(c.k));
        for (int y = 51; y < 69; y += 2) {
            EXPECT_EQ(planche.At(x, y), c.gap) << "gap at y " << y;
            EXPECT_EQ(planche.At(x, y + 1), kLigne) << "dot at y " << y + 1;
        }
    }
}

TEST(TraceGrille, NamesHolidaysUpwardInBlackVerdana) {
    struct Cas {
        const char* premierJour;
        int k;
        const char* texte;  // as the recorder writes it, UTF-8
        size_t nbTextes;    // holidays in view
    };
    const Cas cas[] = {
        {"20050320", 8, "Lundi de P\xC3\xA2ques", 1},
        {"20050425", 6, "1er Mai - F\xC3\xAAte du Travail", 3},
        {"20050501", 0, "1er Mai - F\xC3\xAAte du Travail", 3},
        {"20051220", 5,
         "25 D\xC3\xA9"
         "cembre - No\xC3\xABl",
         2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Planche planche;
        PassesGrille planning;
        planning.PremierJour(c.premierJour);
        planning.TraceEnBande(planche);

        EXPECT_EQ(planche.Lignes("TextOut ").size(), c.nbTextes) << "weekends carry no text";
        const int x = 100 + 25 * c.k;
        // The band's image starts at the grid area's corner (100, 51).
        const std::string attendu = "TextOut " + std::to_string(x + 8 - 100) + "," +
                                    std::to_string(400 - 51) + " \"" + c.texte +
                                    "\" font=\"Verdana\",13,700,900 color=#000000";
        EXPECT_EQ(planche.Lignes(attendu).size(), 1u) << planche.trace->dump();

        // The glyphs lie in the 13-pixel band right of x + w / 3, above the
        // bottom edge, black on the shading.
        int noirs = 0, horsBande = 0;
        for (int y = 200; y < 400; ++y) {
            for (int dx = 1; dx < 25; ++dx) {
                if (planche.At(x + dx, y) != kNoir) continue;
                ++noirs;
                if (dx < 8 || dx >= 8 + 13) ++horsBande;
            }
        }
        EXPECT_GT(noirs, 40);
        EXPECT_EQ(horsBande, 0);
        EXPECT_EQ(planche.At(x + 3, 399), kOmbre);
    }
}

TEST(TraceGrille, RowHeightBelowOneDrawsNoRowLines) {
    for (int H : {0, -1, -20, INT_MIN}) {
        SCOPED_TRACE(H);
        Planche planche;
        PassesGrille planning;
        planning.geometrie.H = H;
        planning.TraceGrille(*planche.dc);
        EXPECT_TRUE(Horizontales(planche).empty());
        EXPECT_EQ(Verticales(planche).size(), 20u) << "the day columns are still drawn";
    }
}

TEST(TraceGrille, ColumnWidthBelowOneDrawsNoColumns) {
    for (int w : {0, -1, INT_MIN}) {
        SCOPED_TRACE(w);
        Planche planche;
        PassesGrille planning;
        planning.geometrie.w = w;
        planning.nNbJours = INT_MAX;
        planning.TraceGrille(*planche.dc);
        EXPECT_TRUE(Verticales(planche).empty());
        EXPECT_TRUE(planche.Lignes("TextOut").empty());
        EXPECT_EQ(planche.Lignes("FillSolidRect").size(), 1u) << "only the background";
        EXPECT_EQ(Horizontales(planche).size(), 17u);
    }
}

// Loops over two billion days or rows stop where nothing more can show: at
// the edges of the clip (here the 600 x 400 surface).
TEST(TraceGrille, HostileLayoutsDrawOnlyWhatTheClipCanShow) {
    struct Cas {
        const char* note;
        int L, E, H, w;
        LONG N;
        CRect zone;
        size_t verticalesMax, horizontalesMax;
    };
    const Cas cas[] = {
        {"two billion days of 1 pixel", 100, 50, 20, 1, INT_MAX, {0, 0, 600, 400}, 500, 17},
        {"two billion days of 25 pixels", 100, 50, 20, 25, INT_MAX, {0, 0, 600, 400}, 20, 17},
        {"a margin far left", -1000000000, 50, 20, 1, INT_MAX, {0, 0, 600, 400}, 630, 17},
        {"the lowest margin", INT_MIN, 50, 20, 1, INT_MAX, {0, 0, 600, 400}, 630, 17},
        {"a header far above", 100, INT_MIN, 1, 25, 20, {0, 0, 600, 400}, 20, 400},
        {"the highest header", 100, INT_MAX, 1, 25, 20, {0, 0, 600, 400}, 20, 0},
        {"rows of 1 pixel", 100, 50, 1, 25, 20, {0, 0, 600, 400}, 20, 350},
        {"a zone of two billion", 100, 50, 1, 1, INT_MAX, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 500, 350},
        {"a margin wider than the control", 700, 50, 20, -5, 20, {0, 0, 600, 400}, 0, 17},
        {"a window of 0 x 0", 100, 50, 20, 0, 20, {0, 0, 0, 0}, 0, 0},
        {"a header taller than the control", 100, 500, 20, 25, 20, {0, 0, 600, 400}, 20, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        Planche planche;
        PassesGrille planning;
        planning.geometrie.L = c.L;
        planning.geometrie.E = c.E;
        planning.geometrie.H = c.H;
        planning.geometrie.w = c.w;
        planning.nNbJours = c.N;
        planning.zone = c.zone;
        planning.TraceGrille(*planche.dc);
        EXPECT_LE(Verticales(planche).size(), c.verticalesMax);
        EXPECT_LE(Horizontales(planche).size(), c.horizontalesMax);
        EXPECT_LE(planche.Lignes("TextOut").size(), c.verticalesMax);
    }
}

// With the margin far left, the columns that show are those of a million
// days later: the loop starts just left of the clip, with their dates.
TEST(TraceGrille, FarColumnsCarryTheirOwnDates) {
    Planche planche;
    PassesGrille planning;
    planning.geometrie.L = -(25 * 1000000);  // day index 1000000 is at x = 0
    planning.nNbJours = INT_MAX;
    planning.TraceGrille(*planche.dc);
    const std::vector<std::string> verticales = Verticales(planche);
    ASSERT_EQ(verticales.size(), 27u);
    EXPECT_TRUE(CommencePar(verticales.front(), "LineTo -75,50 -75,400"));

    int ombrees = 0;
    for (int k = 1000000; k < 1000024; ++k) {
        CDateJulienne jour = planning.geometrie.P0;
        jour.AddJours(k);
        const bool ombre = !LibelleJour(jour.Format("%Y%m%d")).IsEmpty();
        ombrees += ombre;
        EXPECT_EQ(planche.At(25 * (k - 1000000) + 3, 200), ombre ? kOmbre : kBlanc) << k;
    }
    EXPECT_GE(ombrees, 6);
}

// A device that only records draws nothing but records what its area could
// show.
TEST(TraceGrille, RecordsOnADeviceThatOnlyRecords) {
    auto trace = std::make_shared<duvo::gdi::Recorder>();
    auto dc = CDC::ForRecording(trace, CSize(600, 400));
    PassesGrille planning;
    planning.nNbJours = INT_MAX;
    planning.TraceGrille(*dc);
    int verticales = 0, horizontales = 0;
    for (const std::string& l : trace->lines()) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (std::sscanf(l.c_str(), "LineTo %d,%d %d,%d", &x0, &y0, &x1, &y1) != 4) continue;
        verticales += x0 == x1;
        horizontales += y0 == y1;
    }
    EXPECT_EQ(verticales, 20);
    EXPECT_EQ(horizontales, 17);
}
