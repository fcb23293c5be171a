// The header band's pixels: lines, fill, labels kept inside their
// rectangles, and what a clip shows compared with the whole band.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "header/HeaderFixture.h"
#include "platform/gdi/Png.h"
#include "support/PixelArt.h"

using duvo::gdi::Surface;
using duvo::render::HeaderBand;
using namespace duvo::render::test;

namespace {

constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kFenetre = RGB(221, 221, 221);  // what the window showed before
constexpr COLORREF kFond = RGB(250, 193, 103);     // iniCouleurFond

// The rectangles of the DrawText calls among the recorder's lines.
std::vector<CRect> RectanglesDeTexte(const std::vector<std::string>& lignes) {
    std::vector<CRect> rects;
    for (const std::string& l : lignes) {
        CRect r;
        if (std::sscanf(l.c_str(), "DrawText %d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom) == 4) {
            rects.push_back(r);
        }
    }
    return rects;
}

bool DansUn(const std::vector<CRect>& rects, int x, int y) {
    for (const CRect& r : rects) {
        if (r.PtInRect(CPoint(x, y))) return true;
    }
    return false;
}

// Pixels of a that differ from b inside zone, as "x,y" texts (at most a few).
std::vector<std::string> Differences(const Surface& a, const Surface& b, CRect zone) {
    std::vector<std::string> diff;
    for (int y = zone.top; y < zone.bottom; ++y) {
        for (int x = zone.left; x < zone.right; ++x) {
            if (a.GetColor(x, y) != b.GetColor(x, y) && diff.size() < 5) {
                diff.push_back(std::to_string(x) + "," + std::to_string(y));
            }
        }
    }
    return diff;
}

void EcritPng(const Surface& surface, const std::string& nom) {
    std::string erreur;
    EXPECT_TRUE(duvo::gdi::WritePng(surface, duvo::test::OutputDir() + nom, &erreur)) << erreur;
}

}  // namespace

TEST(HeaderBandRaster, DrawsTheDefaultLinesFillAndLabels) {
    HeaderBand band = Defauts();
    band.couleurFond = kFond;
    const Rendu rendu = TraceDansBande(band, CSize(700, 60), kFenetre);
    const Surface& s = *rendu.surface;
    EcritPng(s, "header-defaults-coloured.png");

    // Line pixels: the frame, the day separators, the week and month
    // boundaries (each line without its end point).
    auto surLigne = [](int x, int y) {
        if (x < 100 || x >= 600 || y > 50) return false;
        if (y == 50 || y == 32 || y == 16) return true;
        if (x == 100) return true;
        if (y > 32 && (x - 100) % 25 == 0) return true;
        if (y > 16 && y < 32 && (x == 125 || x == 300 || x == 475)) return true;
        return y < 16 && x == 325;
    };
    const std::vector<CRect> textes = RectanglesDeTexte(rendu.lignes);
    int horsPlace = 0;
    int glyphes = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 700; ++x) {
            const COLORREF c = s.GetColor(x, y);
            if (x < 100 || x >= 600 || y > 50) {
                horsPlace += c != kFenetre;  // the band draws nothing outside (M, 0, W, H + 1)
            } else if (surLigne(x, y)) {
                horsPlace += c != kNoir;
            } else if (c != kFond) {
                // Anything else than the fill is a glyph inside its label or cell.
                ++glyphes;
                horsPlace += !DansUn(textes, x, y);
            }
        }
    }
    EXPECT_EQ(horsPlace, 0);
    EXPECT_GT(glyphes, 500);

    // Every day cell and the visible labels hold text.
    auto encre = [&](CRect r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += s.GetColor(x, y) != kFond;
        return n;
    };
    for (int x = 100; x < 600; x += 25) {
        SCOPED_TRACE(x);
        EXPECT_GT(encre(CRect(x + 1, 33, x + 24, 49)), 10);
    }
    EXPECT_GT(encre(CRect(101, 1, 324, 15)), 50);   // F\xE9vrier 2005
    EXPECT_GT(encre(CRect(326, 1, 600, 15)), 50);   // Mars 2005, its right part cut at W
    EXPECT_GT(encre(CRect(126, 17, 299, 31)), 50);  // Semaine n\xB0 09
    EXPECT_GT(encre(CRect(101, 17, 124, 31)), 10);  // Semaine n\xB0 08, clipped to 23 pixels
}

TEST(HeaderBandRaster, KeepsTheRowUnderAnOddTwoRowHeader) {
    HeaderBand band = Defauts();
    band.bAfficheJours = false;
    band.nNbBandesEntete = 2;
    band.nHauteurEntete = 51;  // h = 25: the line of the week row's bottom is at y = 50
    band.couleurFond = kFond;
    const Rendu rendu = TraceDansBande(band, CSize(700, 60), kFenetre);
    for (int x = 100; x < 600; ++x) {
        SCOPED_TRACE(x);
        ASSERT_EQ(rendu.surface->GetColor(x, 50), kNoir);
        ASSERT_EQ(rendu.surface->GetColor(x, 51), kFenetre);
    }
    EXPECT_EQ(rendu.surface->GetColor(100, 49), kNoir);  // the left frame line
    EXPECT_EQ(rendu.surface->GetColor(101, 49), kFond);
}

TEST(HeaderBandRaster, ClipsDayTextsToNarrowCells) {
    HeaderBand band = Defauts();
    band.nLargeurJour = 10;
    band.nNbJours = 50;
    band.couleurFond = kFond;
    const Rendu rendu = TraceDansBande(band, CSize(700, 60), kFenetre);
    const Surface& s = *rendu.surface;
    EcritPng(s, "header-narrow.png");
    // Cell (x + 1, 33, x + 9, 49): its text (L21 and the others, about 20
    // pixels wide) shows in the 8 columns x + 1 … x + 8 only.
    int encre = 0;
    for (int x = 100; x < 600; x += 10) {
        for (int y = 33; y < 49; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            ASSERT_EQ(s.GetColor(x, y), kNoir);
            ASSERT_EQ(s.GetColor(x + 9, y), kFond);
            for (int i = 1; i < 9; ++i) encre += s.GetColor(x + i, y) != kFond;
        }
        ASSERT_EQ(s.GetColor(x + 5, 49), kFond);
    }
    EXPECT_GT(encre, 50 * 20);
}

// Only the columns that can show anything are drawn: a clip shows exactly what
// the whole band shows there, whether the walk skips columns on its left or
// stops short of the n + 2 columns on its right.
TEST(HeaderBandRaster, AClipShowsWhatTheWholeBandShows) {
    struct Cas {
        const char* note;
        HeaderBand band;
        CRect clip;
    };
    auto jours = [](int n, int w, const char* premier = "20050220") {
        HeaderBand b = Defauts();
        b.nNbJours = n;
        b.nLargeurJour = w;
        b.premierJour = premier;
        b.nDroite = 100 + n * w;
        b.couleurFond = kFond;
        return b;
    };
    HeaderBand sansJours = jours(100, 25);
    sansJours.bAfficheJours = false;
    sansJours.nNbBandesEntete = 2;
    const Cas cas[] = {
        {"the left part of a long band", jours(100, 25), CRect(0, 0, 300, 51)},
        {"a part far right", jours(100, 25), CRect(700, 0, 900, 51)},
        {"across a month boundary", jours(100, 25), CRect(320, 0, 330, 51)},
        {"across the centre of a month label", jours(100, 25), CRect(700, 0, 725, 51)},
        {"the right end", jours(100, 25), CRect(2500, 0, 2700, 51)},
        {"a boundary at the clip's left edge", jours(100, 25, "20050801"), CRect(875, 0, 1000, 51)},
        {"one-pixel columns", jours(3000, 1), CRect(300, 0, 360, 51)},
        {"one-pixel columns far right", jours(3000, 1), CRect(2000, 0, 2100, 51)},
        {"without the day row", sansJours, CRect(650, 0, 760, 51)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        const CSize taille(c.band.nDroite + 100, 60);
        const Rendu tout = Trace(c.band, taille, CRect(0, 0, taille.cx, taille.cy), kFenetre);
        const Rendu partie = Trace(c.band, taille, c.clip, kFenetre);
        EXPECT_EQ(Differences(*partie.surface, *tout.surface, c.clip), std::vector<std::string>{});
        EXPECT_LT(partie.lignes.size(), tout.lignes.size());
    }
}
