// CDUVOCtrl::TraceEntete: the header band painted through the band protocol
// with the control's properties and the layout of its last paint, on its
// window or straight onto a printing surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "header/HeaderFixture.h"
#include "model/DUVOCtrl.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/Surface.h"
#include "platform/window/Form.h"
#include "support/PixelArt.h"
#include "support/Planning.h"

using duvo::gdi::Recorder;
using duvo::gdi::Surface;
using duvo::render::HeaderBand;
using namespace duvo::render::test;

namespace {

// A control on a form of 600 × 400 with the layout its default paint leaves
// (bounds 0, 0, 600, 400, column width 25), as a container that calls
// TraceEntete between paints finds it.
struct ControleSurForme : duvo::test::Planning {
    explicit ControleSurForme(CSize taille = CSize(600, 400)) : Planning(taille, 0, CSize(600, 400)) {
        PoseDisposition();
    }
};

// Pixels of a and b that differ inside zone, as "x,y" texts (at most a few).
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

}  // namespace

TEST(CDUVOCtrlTraceEntete, RepaintsTheHeaderOfTheLastPaintOnTheWindow) {
    ControleSurForme c;
    const auto recorder = c.EnregistreForme();
    c.ctrl.TraceEntete();

    // The band is drawn off screen, in the image's own pixels (x − 100), and
    // copied once to (100, 0, 600, 51).
    const std::vector<std::string>& lignes = recorder->lines();
    ASSERT_GE(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], "FillSolidRect 0,0,500,51 color=#FFFFFF");
    EXPECT_EQ(lignes[1], "FillSolidRect 0,0,500,50 color=#FFFFFF");
    EXPECT_EQ(lignes[2], Ligne(0, 50, 500, 50));
    EXPECT_EQ(lignes.back(), "BitBlt 100,0,600,51 src=0,0 rop=SRCCOPY");
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), Cellule({1, 33, 24, 49}, "D20")), 1);
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), Ligne(225, 0, 225, 16)), 1);

    // On the window: the default header, as its drawing function draws it.
    const Rendu attendu = TraceDansBande(Defauts(), CSize(600, 400));
    EXPECT_EQ(Differences(c.form.GetSurface(), *attendu.surface, CRect(100, 0, 600, 51)),
              std::vector<std::string>{});
    std::string erreur;
    EXPECT_TRUE(c.form.WritePng(duvo::test::OutputDir() + "header-control.png", &erreur)) << erreur;
}

TEST(CDUVOCtrlTraceEntete, ThePaintDrawsTheDefaultHeader) {
    duvo::test::Planning planning(CSize(600, 400));
    CDUVOCtrl& ctrl = planning.ctrl;
    duvo::window::Form& forme = planning.form;
    // The first paint shows the scroll bar (no rows against no visible rows
    // yet); the second hides it, with the layout of the defaults.
    forme.PaintNow();
    ctrl.InvalidateControl();
    forme.PaintNow();
    ASSERT_EQ(ctrl.m_rectZone, CRect(0, 0, 600, 400));
    ASSERT_EQ(ctrl.m_nLargeurJour, 25);
    const Rendu attendu = TraceDansBande(Defauts(), CSize(600, 400));
    EXPECT_EQ(Differences(forme.GetSurface(), *attendu.surface, CRect(100, 0, 600, 51)),
              std::vector<std::string>{});
}

TEST(CDUVOCtrlTraceEntete, DrawsWithTheControlsProperties) {
    struct Cas {
        const char* note;
        std::function<void(CDUVOCtrl&)> proprietes;
        std::function<void(HeaderBand&)> attendu;  // the header these properties give
    };
    const Cas cas[] = {
        {"no day row",
         [](CDUVOCtrl& c) {
             c.iniAfficheJours = FALSE;
             c.OniniAfficheJoursChanged();
         },
         [](HeaderBand& b) {
             b.bAfficheJours = false;
             b.nNbBandesEntete = 2;
         }},
        {"the short week prefix",
         [](CDUVOCtrl& c) {
             c.iniAffichageSemaine = 2;
             c.OniniAffichageSemaineChanged();
         },
         [](HeaderBand& b) { b.nAffichageSemaine = 2; }},
        {"another first day, fill colour and header height",
         [](CDUVOCtrl& c) {
             c.iniPremierJour = "20051220";
             c.iniCouleurFond = RGB(250, 193, 103);
             c.iniHauteurEntete = 62;
         },
         [](HeaderBand& b) {
             b.premierJour = "20051220";
             b.couleurFond = RGB(250, 193, 103);
             b.nHauteurEntete = 62;
         }},
        {"30 days in a margin of 150",
         [](CDUVOCtrl& c) {
             c.iniNbJours = 30;
             c.iniLargeurMarge = 150;
             c.OniniLargeurMargeChanged();
             c.m_nLargeurJour = 15;  // ceil(450 / 30)
         },
         [](HeaderBand& b) {
             b.nNbJours = 30;
             b.nLargeurMarge = 150;
             b.nLargeurJour = 15;
         }},
    };
    for (const Cas& cas1 : cas) {
        SCOPED_TRACE(cas1.note);
        ControleSurForme c;
        cas1.proprietes(c.ctrl);
        c.EnregistreForme();
        c.ctrl.TraceEntete();
        HeaderBand band = Defauts();
        cas1.attendu(band);
        const Rendu attendu = TraceDansBande(band, CSize(600, 400));
        EXPECT_EQ(Differences(c.form.GetSurface(), *attendu.surface, band.Area()),
                  std::vector<std::string>{});
    }
}

TEST(CDUVOCtrlTraceEntete, DrawsStraightOntoAPrintingSurface) {
    ControleSurForme c;
    c.EnregistreForme();
    auto page = std::make_shared<Surface>(800, 100);
    auto recorder = std::make_shared<Recorder>();
    auto imprimante = CDC::ForPrinter(page, 96);
    imprimante->SetRecorder(recorder);
    c.ctrl.m_pDCExterne = imprimante.get();
    c.ctrl.TraceEntete();
    c.ctrl.m_pDCExterne = nullptr;

    // The band fill, then the header's calls in page coordinates, unclipped:
    // the two columns beyond W = 600 show on the page.
    const Rendu attendu = Trace(Defauts(), CSize(800, 100), CRect(0, 0, 800, 100));
    std::vector<std::string> want = {"FillSolidRect 100,0,600,51 color=#FFFFFF"};
    want.insert(want.end(), attendu.lignes.begin(), attendu.lignes.end());
    EXPECT_EQ(recorder->lines(), want);
    EXPECT_EQ(page->GetColor(625, 40), RGB(0, 0, 0));
}

// Layouts where the band has no area draw nothing and fail in nothing; huge
// ones are bounded by what the window can show.
TEST(CDUVOCtrlTraceEntete, SurvivesHostileLayouts) {
    struct Cas {
        const char* note;
        CSize taille;
        std::function<void(CDUVOCtrl&)> proprietes;
        bool dessine;  // the header draws anything
    };
    const Cas cas[] = {
        {"INT_MAX days", CSize(600, 400),
         [](CDUVOCtrl& c) {
             c.iniNbJours = INT_MAX;
             c.m_nLargeurJour = 1;  // ceil(500 / INT_MAX)
         },
         true},
        {"a margin wider than the control", CSize(600, 400),
         [](CDUVOCtrl& c) {
             c.iniLargeurMarge = 700;
             c.OniniLargeurMargeChanged();
             c.m_nLargeurJour = -5;  // ceil(-100 / 20)
         },
         false},
        {"a margin of INT_MAX", CSize(600, 400),
         [](CDUVOCtrl& c) {
             c.iniLargeurMarge = INT_MAX;
             c.OniniLargeurMargeChanged();
             c.m_nLargeurJour = -107374152;  // ceil((600 - INT_MAX) / 20)
         },
         false},
        {"a header taller than the control", CSize(600, 400), [](CDUVOCtrl& c) { c.iniHauteurEntete = 1000; },
         true},
        {"a header of INT_MAX", CSize(600, 400), [](CDUVOCtrl& c) { c.iniHauteurEntete = INT_MAX; }, true},
        {"a negative header", CSize(600, 400), [](CDUVOCtrl& c) { c.iniHauteurEntete = -5; }, false},
        {"a window of 0 x 0", CSize(0, 0), [](CDUVOCtrl& c) { c.m_nLargeurJour = -5; }, false},
        {"a window of 0 x 0 with a stale layout: nothing can show", CSize(0, 0),
         [](CDUVOCtrl& c) { c.m_rectZone = CRect(0, 0, 600, 400); }, false},
    };
    for (const Cas& cas1 : cas) {
        SCOPED_TRACE(cas1.note);
        ControleSurForme c(cas1.taille);
        cas1.proprietes(c.ctrl);
        const auto recorder = c.EnregistreForme();
        c.ctrl.TraceEntete();
        const std::vector<std::string>& lignes = recorder->lines();
        EXPECT_LE(lignes.size(), 6u * (600 + 32) + 10);
        EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                                [](const std::string& l) { return l.rfind("BitBlt", 0) == 0; }),
                  cas1.dessine ? 1 : 0);
    }
}

TEST(CDUVOCtrlTraceEntete, DrawsNothingBeforeTheFirstPaintOrWithoutAWindow) {
    ControleSurForme c;
    c.ctrl.m_rectZone = CRect();  // the layout before the first paint
    c.ctrl.m_nLargeurJour = 0;
    const auto recorder = c.EnregistreForme();
    c.ctrl.TraceEntete();
    EXPECT_EQ(recorder->lines(), std::vector<std::string>{});

    // Without a window there is no band target: the band draws on no context
    // and leaves the control as it was.
    CDUVOCtrl sansFenetre;
    sansFenetre.m_rectZone = CRect(0, 0, 600, 400);
    sansFenetre.m_nLargeurJour = 25;
    const BOOL modifie = sansFenetre.IsModified();
    sansFenetre.TraceEntete();
    EXPECT_EQ(sansFenetre.m_rectZone, CRect(0, 0, 600, 400));
    EXPECT_EQ(sansFenetre.IsModified(), modifie);
}

TEST(CDUVOCtrlTraceEntete, TakesTheBoundsAsAWidthFromTheLeftEdge) {
    ControleSurForme c;
    const auto recorder = c.EnregistreForme();
    // Bounds as wide as the int range: W is held at INT_MAX.
    c.ctrl.m_rectZone = CRect(INT_MIN, 0, INT_MAX, 400);
    c.ctrl.m_nLargeurJour = 1;
    c.ctrl.iniNbJours = INT_MAX;
    c.ctrl.TraceEntete();
    EXPECT_LE(recorder->lines().size(), 6u * (600 + 32) + 10);
    EXPECT_EQ(recorder->lines().back(), "BitBlt 100,0,600,51 src=0,0 rop=SRCCOPY");
}
