// Hostile layouts: no band to draw into, and values whose full walk would be
// billions of columns or coordinates beyond the int range.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "header/HeaderFixture.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "support/PixelArt.h"

using duvo::gdi::Recorder;
using duvo::render::HeaderBand;
using namespace duvo::render::test;

namespace {

// Used as the untouched background: a pixel painted in another colour lowers the count of this
// one.
constexpr COLORREF kFenetre = RGB(221, 221, 221);
const CSize kTaille(700, 60);

// Changes a fresh copy of the default header, so one case can't leak its settings into the next.
HeaderBand Avec(const std::function<void(HeaderBand&)>& change) {
    HeaderBand band = Defauts();
    change(band);
    return band;
}

}  // namespace

TEST(HeaderBand, AreaIsTheHeaderAndTheLineBelowIt) {
    // The bottom is the header height plus one pixel for the line: 50 + 1 = 51.
    EXPECT_EQ(Defauts().Area(), CRect(100, 0, 600, 51));
    // Adding the line's pixel to INT_MAX would overflow, so the bottom has to stay at INT_MAX.
    EXPECT_EQ(Avec([](HeaderBand& b) { b.nHauteurEntete = INT_MAX; }).Area(), CRect(100, 0, 600, INT_MAX));
    // A height of -1 plus the line's pixel gives an empty area with its bottom at 0.
    EXPECT_EQ(Avec([](HeaderBand& b) { b.nHauteurEntete = -1; }).Area(), CRect(100, 0, 600, 0));
}

TEST(HeaderBand, DrawsNothingWithoutABandToDrawInto) {
    struct Cas {
        const char* note;
        std::function<void(HeaderBand&)> change;
    };
    // Each case spoils one field and leaves the rest at the defaults, so a failure points at that
    // field's own check.
    const Cas cas[] = {
        {"column width 0", [](HeaderBand& b) { b.nLargeurJour = 0; }},
        {"negative column width", [](HeaderBand& b) { b.nLargeurJour = -2; }},
        {"column width INT_MIN", [](HeaderBand& b) { b.nLargeurJour = INT_MIN; }},
        {"no header rows", [](HeaderBand& b) { b.nNbBandesEntete = 0; }},
        {"negative header rows", [](HeaderBand& b) { b.nNbBandesEntete = -3; }},
        {"a control as narrow as the margin", [](HeaderBand& b) { b.nDroite = 100; }},
        {"a control narrower than the margin", [](HeaderBand& b) { b.nDroite = 60; }},
        {"a margin of INT_MAX", [](HeaderBand& b) { b.nLargeurMarge = INT_MAX; }},
        {"header height -1", [](HeaderBand& b) { b.nHauteurEntete = -1; }},
        {"header height INT_MIN", [](HeaderBand& b) { b.nHauteurEntete = INT_MIN; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        // No clip here: like a printing surface, the device shows whatever
        // is drawn anywhere.
        const Rendu rendu = Trace(Avec(c.change), kTaille, CRect(0, 0, kTaille.cx, kTaille.cy), kFenetre);
        // Calls are checked as well as pixels, because drawing outside the surface would leave no
        // mark on it.
        EXPECT_EQ(rendu.lignes, std::vector<std::string>{});
        // All 700 * 60 = 42000 pixels must keep the window colour.
        EXPECT_EQ(duvo::test::Count(*rendu.surface, kFenetre), kTaille.cx * kTaille.cy);
    }
}

// Whatever the number of days and the column width, the band draws only the
// columns that can show anything: its calls are bounded by the visible width.
TEST(HeaderBand, BoundsItsWorkByTheVisibleWidth) {
    struct Cas {
        const char* note;
        std::function<void(HeaderBand&)> change;
    };
    const Cas cas[] = {
        {"INT_MAX days in 500 pixels",
         [](HeaderBand& b) {
             b.nNbJours = INT_MAX;
             b.nLargeurJour = 1;
         }},
        {"INT_MAX days across the whole int range",
         [](HeaderBand& b) {
             // The span from INT_MIN to INT_MAX is 2^32 - 1 pixels, which does not fit an int, so
             // neither the day count nor right minus left can serve as the bound here.
             b.nNbJours = INT_MAX;
             b.nLargeurJour = 1;
             b.nLargeurMarge = INT_MIN;
             b.nDroite = INT_MAX;
         }},
        {"a margin far left of the device",
         [](HeaderBand& b) {
             // At 3 pixels a column, more than 666 million columns lie left of x 0; they have to
             // be skipped by calculation, not walked one by one.
             b.nNbJours = INT_MAX;
             b.nLargeurJour = 3;
             b.nLargeurMarge = -2000000000;
         }},
        {"columns near the end of the int range",
         [](HeaderBand& b) {
             // Only 10 pixels remain before INT_MAX, so the right edge of the very first column
             // already overflows an int.
             b.nNbJours = INT_MAX;
             b.nLargeurJour = INT_MAX;
             b.nLargeurMarge = INT_MAX - 10;
             b.nDroite = INT_MAX;
         }},
        {"columns wider than the int range after two of them",
         [](HeaderBand& b) { b.nLargeurJour = INT_MAX; }},
        {"no column at all", [](HeaderBand& b) { b.nNbJours = INT_MIN; }},
        {"one column", [](HeaderBand& b) { b.nNbJours = -1; }},
        {"header height INT_MAX", [](HeaderBand& b) { b.nHauteurEntete = INT_MAX; }},
        {"header height INT_MAX in two rows",
         [](HeaderBand& b) {
             b.nHauteurEntete = INT_MAX;
             // Combines the largest height with a two-row header that has its day display turned
             // off.
             b.nNbBandesEntete = 2;
             b.bAfficheJours = false;
         }},
        {"header height 0", [](HeaderBand& b) { b.nHauteurEntete = 0; }},
        {"an empty first day", [](HeaderBand& b) { b.premierJour = ""; }},
        {"a first day out of range", [](HeaderBand& b) { b.premierJour = "99999999"; }},
        {"a first day before year 0", [](HeaderBand& b) { b.premierJour = "-9991231"; }},
    };
    constexpr size_t kParColonne = 6;  // separator, cell, two labels, two boundary lines
    // One-pixel columns are the worst case, so the limit allows one column per device pixel, 32
    // spare columns and 8 calls outside the columns: 6 * (700 + 32) + 8 = 4400.
    const size_t limite = kParColonne * (kTaille.cx + 32) + 8;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        const Rendu rendu = Trace(Avec(c.change), kTaille, CRect(0, 0, kTaille.cx, kTaille.cy), kFenetre);
        // Unlike the layouts of the previous test, these must still record something, even with no
        // column or a height of 0; only a negative height counts as no band.
        EXPECT_FALSE(rendu.lignes.empty());
        EXPECT_LE(rendu.lignes.size(), limite);
    }
}

// Complements the call limit above, which a band that stopped too early would also meet.
TEST(HeaderBand, DrawsEveryVisibleColumnOfAHugeNumberOfDays) {
    const HeaderBand band = Avec([](HeaderBand& b) {
        b.nNbJours = INT_MAX;
        b.nLargeurJour = 1;
    });
    const Rendu rendu = TraceDansBande(band, kTaille, kFenetre);
    // One-pixel columns: a separator on every pixel of the day row.
    for (int x = 100; x < 600; ++x) {
        SCOPED_TRACE(x);
        // Row y 40 lies in the day row of the 50-pixel header. ASSERT stops at the first wrong
        // column instead of reporting up to 500 of them.
        ASSERT_EQ(rendu.surface->GetColor(x, 40), RGB(0, 0, 0));
    }
}

TEST(HeaderBand, BoundsARecordOnlyDeviceByItsArea) {
    auto recorder = std::make_shared<Recorder>();
    // There is no raster behind this context, so the 800-pixel width given here is what has to
    // limit the columns once nDroite is INT_MAX.
    auto dc = CDC::ForRecording(recorder, CSize(800, 600));
    Avec([](HeaderBand& b) {
        b.nNbJours = INT_MAX;
        b.nLargeurJour = 1;
        b.nDroite = INT_MAX;
    }).Draw(*dc);
    // From the margin at 100 to the device edge at 800 there are 700 one-pixel columns, each
    // needing at least one call; the upper limit is 6 * 832 + 8 = 5000.
    EXPECT_GT(recorder->lines().size(), 700u);
    EXPECT_LE(recorder->lines().size(), 6u * (800 + 32) + 8);
    // The default header records the same calls as on a raster surface.
    recorder->clear();
    Defauts().Draw(*dc);
    EXPECT_EQ(recorder->lines(), TraceDansBande(Defauts(), kTaille).lignes);
}

TEST(HeaderBand, SelectsThePreviousPenAndFontBack) {
    auto surface = std::make_shared<duvo::gdi::Surface>(700, 60);
    auto recorder = std::make_shared<Recorder>();
    auto dc = CDC::FromSurface(surface);
    dc->SetRecorder(recorder);
    Defauts().Draw(*dc);
    // Drops the header's own calls so that the two probes below are the only lines left.
    recorder->clear();
    // The probes select no pen or font, so their records show what Draw left selected.
    dc->MoveTo(0, 55);
    dc->LineTo(10, 55);
    RECT r{0, 50, 100, 60};
    dc->DrawText("x", 1, &r, 0);
    // MoveTo adds no line of its own: three calls, two records.
    ASSERT_EQ(recorder->lines().size(), 2u);
    EXPECT_NE(recorder->lines()[0].find("pen=solid,1,#000000"), std::string::npos) << recorder->lines()[0];
    // A font name here would mean that a font chosen during Draw is still selected.
    EXPECT_EQ(recorder->lines()[1].find("Verdana"), std::string::npos) << recorder->lines()[1];
    EXPECT_EQ(recorder->lines()[1].find("Arial"), std::string::npos) << recorder->lines()[1];
}
