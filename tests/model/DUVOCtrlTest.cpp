/*
 * Checks the state of a control after construction, after its change handlers and after a property
 * set is loaded. A property is set in two steps: write the ini field, then call its Changed
 * handler, which may correct the value, derive other state and mark the control modified. Some
 * settings are mirrored in module-level variables shared by the controls, and each construction
 * overwrites them. Tests that read those variables therefore depend on which control was built
 * last.
 */
#include "model/DUVOCtrl.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/DUVOIds.h"
#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "platform/gdi/GdiConstants.h"

namespace {

// Puts values no construction or handler writes into the module-level values.
void ScrambleModuleValues() {
    g_nLargeurMarge = -7;
    g_bDeplacementY = 5;
    g_nHauteurItem = -7;
    g_nHauteurEntete = -7;
    g_bCreation = true;
}

void Fill(CDUVOCtrl& ctrl) {
    ctrl.iniNbJours = 9;
    ctrl.iniPremierJour = "20060101";
    ctrl.iniCouleurFond = 0x123456;
    ctrl.iniAfficheJours = 0;
    // Writing the field alone would leave the header at three bands; the handler is what brings it
    // to two.
    ctrl.OniniAfficheJoursChanged();
    CItem item;
    item.IdItem = 1;
    ctrl.m_tabItems.Add(item);
    CGroupe group;
    ctrl.m_tabGroupes.Add(group);
    CPlage bar;
    // The bar gets a real tracker and day array, so the saved control holds a bar with objects
    // behind it and not an empty one.
    bar.pTracker = std::make_shared<CPlageTracker>();
    bar.pJours = std::make_shared<CArray<CJour>>();
    ctrl.m_tabPlages.Add(bar);
    ctrl.m_tabPlagesTracees.Add(0);
}

// Shared by the fresh control and the reloaded ones, so only values that also hold after a load
// belong here.
void ExpectDefaults(const CDUVOCtrl& ctrl) {
    EXPECT_EQ(ctrl.iniCouleurFond, 0xFFFFFF);
    EXPECT_EQ(ctrl.iniNbJours, 20);
    EXPECT_EQ(ctrl.iniHauteurItem, 20);
    EXPECT_EQ(ctrl.iniHauteurEntete, 50);
    EXPECT_EQ(ctrl.iniLargeurMarge, 100);
    EXPECT_EQ(ctrl.iniPremierJour, "20050220");
    EXPECT_EQ(ctrl.iniPlageFixe, 0);
    EXPECT_EQ(ctrl.iniDeplacementY, 0);
    EXPECT_EQ(ctrl.iniScroll, 0);
    EXPECT_EQ(ctrl.iniAfficheJours, 1);
    EXPECT_EQ(ctrl.iniAffichageSemaine, 1);
    EXPECT_EQ(ctrl.iniAfficheItem, 1);
    EXPECT_EQ(ctrl.iniSelectionPlage, 1);
    EXPECT_EQ(ctrl.iniAfficheGroupe, 1);
    // Three bands go with iniAfficheJours being 1; changing one default means changing the other.
    EXPECT_EQ(ctrl.m_nNbBandesEntete, 3);
    EXPECT_EQ(ctrl.m_tabGroupes.GetSize(), 0);
    EXPECT_EQ(ctrl.m_tabItems.GetSize(), 0);
    EXPECT_EQ(ctrl.m_tabPlages.GetSize(), 0);
    EXPECT_EQ(ctrl.m_tabPlagesTracees.GetSize(), 0);
}

}  // namespace

TEST(CDUVOCtrl, AFreshControlHasTheDefaults) {
    // This has to precede the construction. Otherwise the checks of the module values at the end
    // could pass on values left by an earlier test.
    ScrambleModuleValues();
    const CDUVOCtrl ctrl;

    ExpectDefaults(ctrl);
    EXPECT_EQ(ctrl.m_nPlageActive, -1);
    EXPECT_FALSE(ctrl.m_bPlageActive);
    EXPECT_FALSE(ctrl.m_bCreationPlage);
    EXPECT_FALSE(ctrl.m_bCreationEnCours);
    EXPECT_TRUE(ctrl.m_bInfoBulleActive);
    EXPECT_FALSE(ctrl.m_bScrollVisible);
    EXPECT_EQ(ctrl.m_nNbPlages, 0);
    EXPECT_EQ(ctrl.m_nNbGroupes, 0);
    EXPECT_EQ(ctrl.m_nNbItems, 0);
    EXPECT_EQ(ctrl.m_nNbLignesItems, 0);
    EXPECT_EQ(ctrl.m_nNbLignesGroupes, 0);
    EXPECT_EQ(ctrl.m_nNbLignesVisibles, 0);
    EXPECT_EQ(ctrl.m_nLargeurJour, 0);
    EXPECT_EQ(ctrl.m_nIndexPlage, 0);
    EXPECT_EQ(ctrl.m_pDC, nullptr);
    EXPECT_TRUE(ctrl.m_rectZone.IsRectNull());
    EXPECT_TRUE(ctrl.m_strLibPlageCreation.IsEmpty());
    EXPECT_EQ(ctrl.m_infoBulle.GetToolCount(), 0);
    EXPECT_FALSE(ctrl.m_plageCourante.pTracker);
    EXPECT_FALSE(ctrl.IsModified());
    EXPECT_FALSE(ctrl.GetPendingInvalidation());
    EXPECT_EQ(ctrl.GetDispatchIID(), IID_DDUVO);
    EXPECT_EQ(ctrl.GetEventsIID(), IID_DDUVOEvents);
    // If the two constants were equal, the expectations above would also pass with the ids
    // swapped.
    EXPECT_FALSE(IID_DDUVO == IID_DDUVOEvents);

    LOGFONT font;
    // The structure is uninitialised until GetLogFont fills it, so a zero result must end the test
    // before the fields are read.
    ASSERT_NE(ctrl.m_fontPlage.GetLogFont(&font), 0);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // In GDI a positive height means the cell height, a negative one the character height, so the
    // sign matters here. The zero width leaves the choice of width to the font mapper.
    EXPECT_EQ(font.lfHeight, 15);
    EXPECT_EQ(font.lfWidth, 0);
    EXPECT_EQ(font.lfEscapement, 0);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfUnderline, 0);
    EXPECT_EQ(font.lfStrikeOut, 0);
    EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(font.lfPitchAndFamily, DEFAULT_PITCH | FF_SWISS);

    // None of the scrambled values may survive, which shows that the constructor writes each of
    // the five.
    EXPECT_EQ(g_nLargeurMarge, 100);
    EXPECT_EQ(g_bDeplacementY, FALSE);
    EXPECT_EQ(g_nHauteurItem, 20);
    EXPECT_EQ(g_nHauteurEntete, 50);
    EXPECT_FALSE(g_bCreation);
}

TEST(CDUVOCtrl, ControlFlagsAddOptimizedDrawing) { EXPECT_EQ(CDUVOCtrl().GetControlFlags(), 0x20u); }

TEST(CDUVOCtrl, NbJoursBelowOneBecomesOne) {
    struct Row {
        LONG set;
        LONG expected;
    };
    // Only the lower bound is enforced: values below 1 become 1, and INT_MAX stays as it is.
    const Row rows[] = {{0, 1}, {-5, 1}, {INT_MIN, 1}, {1, 1}, {7, 7}, {INT_MAX, INT_MAX}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.set);
        CDUVOCtrl ctrl;
        ctrl.iniNbJours = row.set;
        ctrl.OniniNbJoursChanged();
        EXPECT_EQ(ctrl.iniNbJours, row.expected);
        // The flag is set whether or not the handler had to correct the value; the row with 7
        // needs no correction.
        EXPECT_TRUE(ctrl.IsModified());
    }
}

TEST(CDUVOCtrl, AffichageSemaineOtherThanOneOrTwoBecomesOne) {
    struct Row {
        SHORT set;
        SHORT expected;
    };
    // A bad value is not clamped to the nearest good one: 3 becomes 1, not 2.
    const Row rows[] = {{2, 2}, {1, 1}, {0, 1}, {3, 1}, {-1, 1}, {SHRT_MAX, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.set);
        CDUVOCtrl ctrl;
        ctrl.iniAffichageSemaine = row.set;
        ctrl.OniniAffichageSemaineChanged();
        EXPECT_EQ(ctrl.iniAffichageSemaine, row.expected);
        EXPECT_TRUE(ctrl.IsModified());
    }
}

TEST(CDUVOCtrl, AfficheJoursChoosesTheNumberOfHeaderBands) {
    CDUVOCtrl ctrl;
    // The steps run on one control. The zeros in between bring the count back to 2, so each
    // non-zero step has to raise it to 3 again. Any non-zero value, even -4, counts as on and is
    // stored unchanged.
    const struct {
        BOOL set;
        int bands;
    } steps[] = {{0, 2}, {1, 3}, {0, 2}, {-4, 3}, {0, 2}, {2, 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.set);
        ctrl.iniAfficheJours = step.set;
        ctrl.OniniAfficheJoursChanged();
        EXPECT_EQ(ctrl.m_nNbBandesEntete, step.bands);
        EXPECT_EQ(ctrl.iniAfficheJours, step.set);
    }
}

TEST(CDUVOCtrl, OnlyLargeurMargeIsCopiedToItsModuleValueAtOnce) {
    CDUVOCtrl ctrl;
    ctrl.iniLargeurMarge = 150;
    ctrl.OniniLargeurMargeChanged();
    EXPECT_EQ(g_nLargeurMarge, 150);

    ctrl.iniHauteurItem = 33;
    ctrl.OniniHauteurItemChanged();
    ctrl.iniHauteurEntete = 77;
    ctrl.OniniHauteurEnteteChanged();
    ctrl.iniDeplacementY = 1;
    ctrl.OniniDeplacementYChanged();
    // These still hold what the constructor of ctrl copied, although the fields of ctrl now say
    // 33, 77 and 1.
    EXPECT_EQ(g_nHauteurItem, 20);
    EXPECT_EQ(g_nHauteurEntete, 50);
    EXPECT_EQ(g_bDeplacementY, FALSE);
    EXPECT_EQ(g_nLargeurMarge, 150);

    // Construction of another control copies its own defaults.
    const CDUVOCtrl other;
    // The shared variable now follows the newer control, although ctrl still exists and was given
    // 150.
    EXPECT_EQ(g_nLargeurMarge, 100);
}

TEST(CDUVOCtrl, EveryChangeHandlerMarksModifiedAndKeepsOtherValues) {
    struct Row {
        const char* note;
        void (CDUVOCtrl::*handler)();
        void (*set)(CDUVOCtrl&);
        bool (*check)(const CDUVOCtrl&);
    };
    // These handlers keep whatever they are given, even "xx" as a day or a negative height. The
    // three that correct a value or derive the band count have their own tests above. The lambdas
    // capture nothing, which is what lets them convert to plain function pointers.
    const Row rows[] = {
        {"iniCouleurFond", &CDUVOCtrl::OniniCouleurFondChanged, [](CDUVOCtrl& c) { c.iniCouleurFond = -1; },
         [](const CDUVOCtrl& c) { return c.iniCouleurFond == -1; }},
        {"iniHauteurItem", &CDUVOCtrl::OniniHauteurItemChanged, [](CDUVOCtrl& c) { c.iniHauteurItem = -3; },
         [](const CDUVOCtrl& c) { return c.iniHauteurItem == -3; }},
        {"iniHauteurEntete", &CDUVOCtrl::OniniHauteurEnteteChanged,
         [](CDUVOCtrl& c) { c.iniHauteurEntete = 0; },
         [](const CDUVOCtrl& c) { return c.iniHauteurEntete == 0; }},
        {"iniLargeurMarge", &CDUVOCtrl::OniniLargeurMargeChanged,
         [](CDUVOCtrl& c) { c.iniLargeurMarge = -9; },
         [](const CDUVOCtrl& c) { return c.iniLargeurMarge == -9 && g_nLargeurMarge == -9; }},
        {"iniPremierJour", &CDUVOCtrl::OniniPremierJourChanged, [](CDUVOCtrl& c) { c.iniPremierJour = "xx"; },
         [](const CDUVOCtrl& c) { return c.iniPremierJour == "xx"; }},
        {"iniPlageFixe", &CDUVOCtrl::OniniPlageFixeChanged, [](CDUVOCtrl& c) { c.iniPlageFixe = 9; },
         [](const CDUVOCtrl& c) { return c.iniPlageFixe == 9; }},
        {"iniDeplacementY", &CDUVOCtrl::OniniDeplacementYChanged, [](CDUVOCtrl& c) { c.iniDeplacementY = 1; },
         [](const CDUVOCtrl& c) { return c.iniDeplacementY == 1; }},
        {"iniScroll", &CDUVOCtrl::OniniScrollChanged, [](CDUVOCtrl& c) { c.iniScroll = -40; },
         [](const CDUVOCtrl& c) { return c.iniScroll == -40; }},
        {"iniAfficheItem", &CDUVOCtrl::OniniAfficheItemChanged, [](CDUVOCtrl& c) { c.iniAfficheItem = 0; },
         [](const CDUVOCtrl& c) { return c.iniAfficheItem == 0; }},
        {"iniSelectionPlage", &CDUVOCtrl::OniniSelectionPlageChanged,
         [](CDUVOCtrl& c) { c.iniSelectionPlage = 0; },
         [](const CDUVOCtrl& c) { return c.iniSelectionPlage == 0; }},
        {"iniAfficheGroupe", &CDUVOCtrl::OniniAfficheGroupeChanged,
         [](CDUVOCtrl& c) { c.iniAfficheGroupe = 3; },
         [](const CDUVOCtrl& c) { return c.iniAfficheGroupe == 3; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A new control for each row also resets the module values, so a margin of -9 does not
        // leak into the next row.
        CDUVOCtrl ctrl;
        row.set(ctrl);
        (ctrl.*row.handler)();
        EXPECT_TRUE(row.check(ctrl));
        EXPECT_TRUE(ctrl.IsModified());
        EXPECT_FALSE(ctrl.GetPendingInvalidation()) << "no change handler repaints";
        EXPECT_EQ(ctrl.m_nNbBandesEntete, 3);
    }
}

TEST(CDUVOCtrl, SavingAndReloadingGivesTheDefaultsAndEmptyCollections) {
    CDUVOCtrl saved;
    Fill(saved);
    const std::vector<BYTE> bytes = saved.SavePropertySet();

    std::optional<CPropExchange> px = CPropExchange::ForLoading(bytes);
    ASSERT_TRUE(px);
    DWORD version = 0;
    // The default passed is 0, so the version read can only come from the bytes. The result is
    // ignored because a stored version that differs from the default, with conversion off, is
    // reported as unusable.
    px->ExchangeVersion(version, 0, FALSE);
    EXPECT_EQ(version, 0x00010000u) << "major 1 in the high word, minor 0";

    CDUVOCtrl reloaded;
    EXPECT_TRUE(reloaded.LoadPropertySet(bytes));
    // The nine days, the colour and the collections given by Fill do not come back: a reload ends
    // in the defaults.
    ExpectDefaults(reloaded);
    EXPECT_FALSE(reloaded.IsModified());
}

TEST(CDUVOCtrl, ASetOfAnotherVersionLoadsToo) {
    for (DWORD version : {0x00020003u, 0x00000001u, 0u}) {
        SCOPED_TRACE(version);
        CPropExchange out = CPropExchange::ForSaving();
        // The set is built by hand and holds a version but no other property, which the control
        // must accept for older and newer versions alike.
        out.ExchangeVersion(version, version, FALSE);
        CDUVOCtrl ctrl;
        EXPECT_TRUE(ctrl.LoadPropertySet(out.GetBytes()));
        ExpectDefaults(ctrl);
    }
}

TEST(CDUVOCtrl, ResetStateLeavesTheProperties) {
    CDUVOCtrl ctrl;
    Fill(ctrl);
    ctrl.OnResetState();
    EXPECT_EQ(ctrl.iniNbJours, 9);
    EXPECT_EQ(ctrl.iniPremierJour, "20060101");
    // The two bands derived from iniAfficheJours stay too, so a reset is not the same as loading a
    // set, which brings the defaults back.
    EXPECT_EQ(ctrl.m_nNbBandesEntete, 2);
    EXPECT_EQ(ctrl.m_tabPlages.GetSize(), 1);
}

TEST(CDUVOCtrl, RefreshRepaintsEverythingAndMarksModifiedEvenWhenNothingChanged) {
    CDUVOCtrl ctrl;
    ASSERT_FALSE(ctrl.IsModified());
    ctrl.Refresh();
    EXPECT_TRUE(ctrl.IsModified());
    std::optional<COleControl::Invalidation> pending = ctrl.TakePendingInvalidation();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->wholeControl);
    EXPECT_TRUE(pending->erase);
}

TEST(CDUVOCtrl, CalendarMembersForwardToTheCalendar) {
    CDUVOCtrl ctrl;
    // Easter 2005 falls on 27 March, so 28 March is Easter Monday and 5 May, 39 days after Easter,
    // is Ascension. A date may carry six time digits after the day. The accented letters are
    // single bytes, not UTF-8.
    EXPECT_EQ(ctrl.GetLibelleJour("20050328"), "Lundi de P\xE2ques");
    EXPECT_EQ(ctrl.GetLibelleJour("20050505000000"), "Ascension");
    EXPECT_EQ(ctrl.GetLibelleJour("20050222"), "");
    EXPECT_EQ(ctrl.GetPaques(2005), CDateJulienne(2005, 3, 27));
    // Month 0 is December, the month before January, while 13 gives an empty text and does not
    // wrap. The literal is split because a hex escape takes in every hex digit that follows, and
    // the c and e of "cembre" are hex digits.
    EXPECT_EQ(ctrl.GetLibelleMois(0),
              "D\xE9"
              "cembre");
    EXPECT_EQ(ctrl.GetLibelleMois(13), "");
}
