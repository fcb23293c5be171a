// The methods that fill and empty the collections: what each record holds,
// the lookups and their tie-breaks, the counters, the tooltip tools, and what
// the working copies are left holding.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/DUVOCtrl.h"
#include "model/PlageTracker.h"

namespace {

// The caller gives the number here, which need not be unique or in sequence; tests on tooltip
// tools and on counting rely on that.
void AddBar(CDUVOCtrl& ctrl, LONG num, LONG id, LONG idItem = 1, const char* debut = "20050221",
            const char* fin = "20050222") {
    ctrl.AddPlage(num, id, "bar", "tip", 0x0000FF, 0x00FF00, idItem, debut, fin);
}

void AddItemWithId(CDUVOCtrl& ctrl, LONG idItem) { ctrl.AddItem(idItem, "item", "tip", 1, 2, 3, 9); }

}  // namespace

// NumItem comes from the running count and starts at 1, so the first item is 1 and the second 2,
// whatever their ids.
TEST(CDUVOCtrlPopulation, AddItemFillsTheItemAndCountsIt) {
    CDUVOCtrl ctrl;
    ctrl.AddItem(70, "Salle A", "tip A", 0x112233, -1, 0x445566, 4);
    ctrl.AddItem(71, "Salle B", "tip B", 0, 0, 0, 5);

    ASSERT_EQ(ctrl.m_tabItems.GetSize(), 2);
    const CItem& a = ctrl.m_tabItems[0];
    EXPECT_EQ(a.NumItem, 1);
    EXPECT_EQ(a.IdItem, 70);
    EXPECT_EQ(a.LibItem, "Salle A");
    EXPECT_EQ(a.LibInfoBulle, "tip A");
    EXPECT_EQ(a.Ligne, 0);
    EXPECT_EQ(a.Couleur, 0x112233u);
    // The border went in as -1 and is held unsigned.
    EXPECT_EQ(a.CouleurBordure, 0xFFFFFFFFu);
    EXPECT_EQ(a.CouleurBordure2, 0x445566u);
    EXPECT_EQ(a.IdGroupe, 4);
    EXPECT_EQ(ctrl.m_tabItems[1].NumItem, 2);
    EXPECT_EQ(ctrl.m_nNbItems, 2);
    // A second count, which AddItem raises as well. It parts from m_nNbItems when the items are
    // emptied.
    EXPECT_EQ(ctrl.m_nNbLignesItems, 2);
    EXPECT_EQ(ctrl.m_itemCourant.IdItem, 71) << "the working copy keeps the last item";
}

// Both groups use id 3: ids are not checked for repeats, and the second group is added beside the
// first instead of replacing it.
TEST(CDUVOCtrlPopulation, AddGroupeFillsAnOpenGroupAndCountsIt) {
    CDUVOCtrl ctrl;
    ctrl.AddGroupe(3, "Atelier", "tip", 0xABCDEF, 1, 2);
    ctrl.AddGroupe(3, "Atelier bis", "tip", 0, 0, 0);

    ASSERT_EQ(ctrl.m_tabGroupes.GetSize(), 2);
    const CGroupe& g = ctrl.m_tabGroupes[0];
    EXPECT_EQ(g.NumGroupe, 1);
    EXPECT_EQ(g.IdGroupe, 3);
    EXPECT_EQ(g.LibGroupe, "Atelier");
    EXPECT_EQ(g.LibInfoBulle, "tip");
    EXPECT_EQ(g.Ligne, 0);
    EXPECT_EQ(g.Couleur, 0xABCDEFu);
    EXPECT_EQ(g.CouleurBordure, 1u);
    EXPECT_EQ(g.CouleurBordure2, 2u);
    // A group starts open without the caller asking for it.
    EXPECT_TRUE(g.Ouvert);
    EXPECT_EQ(ctrl.m_tabGroupes[1].NumGroupe, 2);
    EXPECT_EQ(ctrl.m_nNbGroupes, 2);
    EXPECT_EQ(ctrl.m_nNbLignesGroupes, 2);
    EXPECT_EQ(ctrl.m_groupeCourant.LibGroupe, "Atelier bis");
}

// NumPlage is taken from the caller, here 12 and 13, while m_nNbPlages counts the additions and
// reaches 2. A control can therefore hold numbers that have nothing to do with its count.
TEST(CDUVOCtrlPopulation, AddPlageStoresTheBarWithItsOwnTrackerAndDayList) {
    CDUVOCtrl ctrl;
    ctrl.AddPlage(12, 40, "Pose", "Pose du carrelage", -1, 0x00FF00, 7, "2005022", "x");
    ctrl.AddPlage(13, 40, "", "", 0, 0, 7, "", "");

    ASSERT_EQ(ctrl.m_tabPlages.GetSize(), 2);
    const CPlage& b = ctrl.m_tabPlages[0];
    EXPECT_EQ(b.NumPlage, 12);
    EXPECT_EQ(b.IdPlage, 40);
    EXPECT_EQ(b.LibPlage, "Pose");
    EXPECT_EQ(b.LibInfoBulle, "Pose du carrelage");
    EXPECT_EQ(b.DateDebut, "2005022") << "dates are stored unchecked";
    EXPECT_EQ(b.DateFin, "x");
    EXPECT_EQ(b.CouleurFond, 0xFFFFFFFFu);
    EXPECT_EQ(b.CouleurBordure, 0x00FF00u);
    EXPECT_EQ(b.IdItem, 7);
    EXPECT_EQ(b.Ligne, 0);
    // The tooltip tool is registered under the bar's own number, which is how it is found again
    // when the bar goes.
    EXPECT_EQ(b.IdInfoBulle, 12);
    EXPECT_FALSE(b.Selectionnee);
    EXPECT_FALSE(b.Modifiee);

    ASSERT_TRUE(b.pTracker);
    // The tracker starts with an empty rectangle, because a bar has no place on screen until a
    // pass lays it out.
    EXPECT_TRUE(b.pTracker->m_rect.IsRectNull());
    EXPECT_EQ(b.pTracker->m_nStyle, static_cast<UINT>(CRectTracker::solidLine));
    EXPECT_EQ(b.pTracker->m_nHandleSize, 5);
    ASSERT_TRUE(b.pJours);
    EXPECT_EQ(b.pJours->GetSize(), 0);

    const CPlage& c = ctrl.m_tabPlages[1];
    EXPECT_NE(c.pTracker, b.pTracker) << "a duplicate id still gets its own tracker";
    EXPECT_NE(c.pJours, b.pJours);
    EXPECT_EQ(ctrl.m_nNbPlages, 2);
    EXPECT_EQ(ctrl.m_plageCourante.NumPlage, 13);
    // The copy shares the tracker with the bar in the array. Whoever removes the bar must clear
    // the copy's pointer too, or the tracker lives on.
    EXPECT_EQ(ctrl.m_plageCourante.pTracker, c.pTracker) << "the working copy refers to the last bar";
}

TEST(CDUVOCtrlPopulation, AddPlageTakesTheIndexOfTheLastItemWithItsId) {
    struct Row {
        const char* note;
        std::vector<LONG> itemsBefore;
        std::vector<LONG> itemsAfter;
        LONG idItem;
        int indexItem;
    };
    // The position is the last match among the items present at that moment. With items 7, 2, 7, 3
    // and item id 7, positions 0 and 2 match and 2 is stored. An item added later is not picked
    // up, so hosts have to add items before bars.
    const Row rows[] = {
        {"no item at all", {}, {}, 7, -1},
        {"no item with that id", {1, 2}, {}, 7, -1},
        {"the only match", {1, 7, 2}, {}, 7, 1},
        {"two items with one id: the later one", {7, 2, 7, 3}, {}, 7, 2},
        {"the item added afterwards does not count", {1}, {7}, 7, -1},
        {"a match before, another afterwards", {7}, {7}, 7, 0},
        {"id 0 matches an item of id 0", {5, 0}, {}, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDUVOCtrl ctrl;
        for (LONG id : row.itemsBefore) AddItemWithId(ctrl, id);
        // Placed between the two batches of items, so that the second batch cannot take part in
        // the lookup.
        AddBar(ctrl, 1, 1, row.idItem);
        for (LONG id : row.itemsAfter) AddItemWithId(ctrl, id);

        EXPECT_EQ(ctrl.m_tabPlages[0].IndexItem, row.indexItem);
        EXPECT_EQ(ctrl.m_tabPlages[0].IdItem, row.idItem);
        // With no items the copy was never filled by AddItem, so there is no id to expect.
        if (!row.itemsBefore.empty()) {
            EXPECT_EQ(ctrl.m_itemCourant.IdItem,
                      row.itemsAfter.empty() ? row.itemsBefore.back() : row.itemsAfter.back())
                << "the scan leaves the last item in the working copy";
        }
    }
}

// Numbers may repeat: 4 is given twice, and both tools are kept, in the order added, with their
// own texts. Ids play no part, as the first two bars share id 100.
TEST(CDUVOCtrlPopulation, EachBarRegistersATooltipToolUnderItsNumber) {
    CDUVOCtrl ctrl;
    ctrl.AddPlage(4, 100, "a", "premier", 0, 0, 1, "", "");
    ctrl.AddPlage(9, 100, "b", "second", 0, 0, 1, "", "");
    ctrl.AddPlage(4, 200, "c", "m\xEAme num\xE9ro", 0, 0, 1, "", "");

    ASSERT_EQ(ctrl.m_infoBulle.GetToolCount(), 3);
    const auto& tools = ctrl.m_infoBulle.GetTools();
    const struct {
        UINT id;
        const char* text;
    } expected[] = {{4, "premier"}, {9, "second"}, {4, "m\xEAme num\xE9ro"}};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The owner is the control's address. Together with the id it tells these tools from those
        // of another window using the same numbers.
        EXPECT_EQ(tools[k].owner, static_cast<CToolTipCtrl::Owner>(&ctrl));
        EXPECT_EQ(tools[k].id, expected[k].id);
        EXPECT_EQ(tools[k].text, expected[k].text);
        EXPECT_TRUE(tools[k].rect.IsRectNull()) << "each bar pass gives the rectangle";
    }
}

TEST(CDUVOCtrlPopulation, CreatePlageOnlyStoresTheValuesOfTheBarToCreate) {
    CDUVOCtrl ctrl;
    ctrl.CreatePlage(5, "Nouveau", "tip", 0x123456, -1, 8);
    EXPECT_TRUE(ctrl.m_bCreationPlage);
    EXPECT_FALSE(ctrl.m_bCreationEnCours);
    EXPECT_EQ(ctrl.m_nIdPlageCreation, 5);
    EXPECT_EQ(ctrl.m_nIdItemCreation, 8);
    EXPECT_EQ(ctrl.m_strLibPlageCreation, "Nouveau");
    EXPECT_EQ(ctrl.m_strLibInfoBulleCreation, "tip");
    EXPECT_EQ(ctrl.m_nCouleurFondCreation, 0x123456u);
    EXPECT_EQ(ctrl.m_nCouleurBordureCreation, 0xFFFFFFFFu);
    // Nothing is added yet: no bar, no count, no tool. CreatePlage just arms m_bCreationPlage and
    // keeps the values for the bar to come.
    EXPECT_EQ(ctrl.m_tabPlages.GetSize(), 0);
    EXPECT_EQ(ctrl.m_nNbPlages, 0);
    EXPECT_EQ(ctrl.m_infoBulle.GetToolCount(), 0);

    // Set by hand to show that a new call swaps the stored values but leaves a stretch in progress
    // as it is.
    ctrl.m_bCreationEnCours = true;
    ctrl.CreatePlage(6, "Autre", "", 0, 0, 9);
    EXPECT_EQ(ctrl.m_nIdPlageCreation, 6) << "a second call replaces the stored values";
    EXPECT_EQ(ctrl.m_strLibPlageCreation, "Autre");
    EXPECT_TRUE(ctrl.m_strLibInfoBulleCreation.IsEmpty());
    EXPECT_TRUE(ctrl.m_bCreationEnCours) << "the stretching state is not touched";
}

TEST(CDUVOCtrlPopulation, AddJourConvertsTimeTextsToMinutes) {
    struct Row {
        const char* note;
        CString heure;
        int minutes;
    };
    // Minutes are hour * 60 + minute, the hour read from the first two characters and the minute
    // from the fourth and fifth. "8:30" gives 8 and, from the lone "0" in fourth place, 0, hence
    // 480 and not 510. "10:305" gives 10 and "30", hence 630. "-1:30" gives -60 + 30 = -30, and
    // "99:99" gives 5940 + 99 = 6039, so later code can meet values below 0 or past 1439.
    const Row rows[] = {
        {"two-digit hour", "08:30", 510},
        {"one-digit hour: the minutes come from the fourth and fifth characters", "8:30", 480},
        {"empty", "", 0},
        {"hour only", "12", 720},
        {"last minute of the day", "23:59", 1439},
        {"minutes cut to two characters", "10:305", 630},
        {"a leading blank", " 9:05", 545},
        {"a sign on the hour", "-1:30", -30},
        {"no digits", "ab:cd", 0},
        {"another separator", "08h30", 510},
        {"beyond a day: nothing checked", "99:99", 6039},
        {"a NUL byte ends the number", CString("1\0:30", 5), 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDUVOCtrl ctrl;
        AddBar(ctrl, 1, 3);
        // The same text goes in as start and as end, so both conversions are covered by one
        // expected value.
        ctrl.AddJour(3, "20050221", row.heure, row.heure);

        ASSERT_EQ(ctrl.m_tabPlages[0].pJours->GetSize(), 1);
        const CJour& jour = ctrl.m_tabPlages[0].pJours->GetAt(0);
        // The text itself is stored as given, not rebuilt from the minutes.
        EXPECT_EQ(jour.HeureDebut, row.heure);
        EXPECT_EQ(jour.HeureFin, row.heure);
        EXPECT_EQ(jour.MinutesDebut, row.minutes);
        EXPECT_EQ(jour.MinutesFin, row.minutes);
    }
}

TEST(CDUVOCtrlPopulation, AddJourGoesToTheFirstBarWithTheIdOnly) {
    struct Row {
        const char* note;
        std::vector<LONG> ids;
        LONG id;
        std::vector<int> dayCounts;
        int leftInWorkingCopy;  // IdPlage of m_plageCourante afterwards
    };
    // With ids 4, 3, 4 the day goes to position 0 and the other 4 stays without days. When no bar
    // matches, the day is dropped without a sign to the caller, and the working copy ends on the
    // last bar, or keeps its initial id 0 if there are no bars.
    const Row rows[] = {
        {"the only bar with the id", {3, 4}, 4, {0, 1}, 4},
        {"two bars with the id: the earlier", {4, 3, 4}, 4, {1, 0, 0}, 4},
        {"no bar with the id: stored nowhere", {3, 4}, 9, {0, 0}, 4},
        {"no bar at all", {}, 9, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CDUVOCtrl ctrl;
        LONG num = 1;
        for (LONG id : row.ids) AddBar(ctrl, num++, id);
        ctrl.AddJour(row.id, "20050223", "08:00", "12:00");

        ASSERT_EQ(ctrl.m_tabPlages.GetSize(), static_cast<int>(row.dayCounts.size()));
        for (int i = 0; i < ctrl.m_tabPlages.GetSize(); ++i) {
            EXPECT_EQ(ctrl.m_tabPlages[i].pJours->GetSize(), row.dayCounts[static_cast<size_t>(i)]) << i;
        }
        EXPECT_EQ(ctrl.m_plageCourante.IdPlage, row.leftInWorkingCopy);
        // The day's own working copy is filled before or without a match, so it cannot be used to
        // tell whether the day was stored.
        EXPECT_EQ(ctrl.m_jourCourant.DatePlage, "20050223");
        EXPECT_EQ(ctrl.m_jourCourant.MinutesFin, 720);
    }
}

TEST(CDUVOCtrlPopulation, DayEntriesStayInTheOrderAddedDuplicatesIncluded) {
    CDUVOCtrl ctrl;
    AddBar(ctrl, 1, 3, 1, "", "");
    // Out of order, with one date twice and one years away: the list is neither sorted nor freed
    // of repeats, and the bar's empty dates do not limit it.
    const char* dates[] = {"20050225", "20050221", "20050225", "19991231"};
    for (const char* date : dates) ctrl.AddJour(3, date, "", "");

    const CArray<CJour>& jours = *ctrl.m_tabPlages[0].pJours;
    ASSERT_EQ(jours.GetSize(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(jours[k].DatePlage, dates[k]) << k;
}

TEST(CDUVOCtrlPopulation, TextsAreStoredEvenWhenTheCallerPassesTheWorkingCopy) {
    CDUVOCtrl ctrl;
    AddBar(ctrl, 1, 3);
    // Changes the working copy alone; bar 0 in the array keeps its own texts.
    ctrl.m_plageCourante.LibPlage = "libell\xE9";
    ctrl.m_plageCourante.DateDebut = "20060101";
    // AddPlage fills this same copy, so its arguments may be the fields it is writing. Were they
    // read while the fields are filled one by one, LibPlage would already be "20060101" when
    // LibInfoBulle takes its value from it. The crossed arguments make such a mix-up visible.
    ctrl.AddPlage(2, 4, ctrl.m_plageCourante.DateDebut, ctrl.m_plageCourante.LibPlage, 0, 0, 1,
                  ctrl.m_plageCourante.LibPlage, ctrl.m_plageCourante.DateDebut);

    const CPlage& b = ctrl.m_tabPlages[1];
    EXPECT_EQ(b.LibPlage, "20060101");
    EXPECT_EQ(b.LibInfoBulle, "libell\xE9");
    EXPECT_EQ(b.DateDebut, "libell\xE9");
    EXPECT_EQ(b.DateFin, "20060101");
}

TEST(CDUVOCtrlPopulation, VideItemRestartsTheNumberingAndLeavesBarsAlone) {
    CDUVOCtrl ctrl;
    AddItemWithId(ctrl, 10);
    AddItemWithId(ctrl, 20);
    AddBar(ctrl, 1, 1, 20);
    ctrl.VideItem();

    EXPECT_EQ(ctrl.m_tabItems.GetSize(), 0);
    EXPECT_EQ(ctrl.m_nNbItems, 0);
    EXPECT_EQ(ctrl.m_nNbLignesItems, 2) << "kept until the next item-column pass";
    // The position is not cleared although no item is left, so after VideItem a bar can hold an
    // IndexItem beyond the end of the items.
    EXPECT_EQ(ctrl.m_tabPlages[0].IndexItem, 1);

    AddItemWithId(ctrl, 30);
    EXPECT_EQ(ctrl.m_tabItems[0].NumItem, 1);
    EXPECT_EQ(ctrl.m_nNbItems, 1);
    // The line count goes on from the 2 left behind, 2 + 1 = 3, while the item count restarted and
    // is 1.
    EXPECT_EQ(ctrl.m_nNbLignesItems, 3);
}

TEST(CDUVOCtrlPopulation, VideGroupeRestartsTheNumberingAndLeavesItemsAlone) {
    CDUVOCtrl ctrl;
    ctrl.AddGroupe(1, "g", "", 0, 0, 0);
    ctrl.AddItem(10, "i", "", 0, 0, 0, 1);
    ctrl.VideGroupe();
    EXPECT_EQ(ctrl.m_tabGroupes.GetSize(), 0);
    EXPECT_EQ(ctrl.m_nNbGroupes, 0);
    EXPECT_EQ(ctrl.m_nNbLignesGroupes, 1);
    // The item still names group 1, which is gone; emptying the groups does not touch the items'
    // group ids.
    EXPECT_EQ(ctrl.m_tabItems[0].IdGroupe, 1);

    ctrl.AddGroupe(2, "h", "", 0, 0, 0);
    EXPECT_EQ(ctrl.m_tabGroupes[0].NumGroupe, 1);
}

TEST(CDUVOCtrlPopulation, VidePlageReleasesEveryBarButKeepsCountingBars) {
    CDUVOCtrl ctrl;
    AddBar(ctrl, 1, 5);
    AddBar(ctrl, 2, 6);
    AddBar(ctrl, 3, 7);
    ctrl.AddJour(6, "20050221", "", "");
    // Weak pointers, so that the test does not keep alive what it wants to see released. They
    // expire just when the array and the working copy have both let go.
    std::vector<std::weak_ptr<CPlageTracker>> trackers;
    std::vector<std::weak_ptr<CArray<CJour>>> dayLists;
    for (int i = 0; i < 3; ++i) {
        trackers.push_back(ctrl.m_tabPlages[i].pTracker);
        dayLists.push_back(ctrl.m_tabPlages[i].pJours);
    }
    ctrl.m_tabPlagesTracees.Add(0);
    ctrl.m_tabPlagesTracees.Add(2);
    // Both active-bar fields are set to something other than their cleared state, so the reset is
    // visible.
    ctrl.m_nPlageActive = 2;
    ctrl.m_bPlageActive = true;

    ctrl.VidePlage();

    EXPECT_EQ(ctrl.m_tabPlages.GetSize(), 0);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(trackers[k].expired()) << k;
        EXPECT_TRUE(dayLists[k].expired()) << k;
    }
    EXPECT_EQ(ctrl.m_infoBulle.GetToolCount(), 0);
    EXPECT_EQ(ctrl.m_plageCourante.IdPlage, 7) << "the working copy keeps the last bar's values";
    // VideItem and VideGroupe restart their counts; this one goes on. The next bar is therefore
    // numbered 4, and its tool cannot be confused with one of the three before.
    EXPECT_EQ(ctrl.m_nNbPlages, 3);
    // The drawn list and the active bar named bars that are gone; a new bar
    // must not be taken for one of them.
    EXPECT_EQ(ctrl.m_tabPlagesTracees.GetSize(), 0);
    EXPECT_EQ(ctrl.m_nPlageActive, -1);
    EXPECT_FALSE(ctrl.m_bPlageActive);

    AddBar(ctrl, ctrl.m_nNbPlages + 1, 8);
    EXPECT_EQ(ctrl.m_nNbPlages, 4);
    EXPECT_EQ(ctrl.m_tabPlages[0].NumPlage, 4);
    ASSERT_EQ(ctrl.m_infoBulle.GetToolCount(), 1);
    EXPECT_EQ(ctrl.m_infoBulle.GetTools()[0].id, 4u);
}

// Tools are removed by owner and id together. Two bars share number 1, so two tools with that pair
// must go; the other window's tool differs in owner and the last one in id, and both stay.
TEST(CDUVOCtrlPopulation, VidePlageRemovesOnlyTheToolsOfItsBars) {
    CDUVOCtrl ctrl;
    CDUVOCtrl other;
    AddBar(ctrl, 1, 5);
    AddBar(ctrl, 1, 6);
    // A tool of another window with the same id, and one of this window that
    // no bar owns.
    ctrl.m_infoBulle.AddTool(&other, "other window", nullptr, 1);
    ctrl.m_infoBulle.AddTool(&ctrl, "no bar", nullptr, 2);

    ctrl.VidePlage();

    ASSERT_EQ(ctrl.m_infoBulle.GetToolCount(), 2);
    EXPECT_EQ(ctrl.m_infoBulle.GetTools()[0].text, "other window");
    EXPECT_EQ(ctrl.m_infoBulle.GetTools()[1].text, "no bar");
}

TEST(CDUVOCtrlPopulation, ImgAddPlageChangesNothing) {
    CDUVOCtrl ctrl;
    // One item, one bar, one day and one drawn entry, so that a change to any of these collections
    // would be seen in the counts below.
    AddItemWithId(ctrl, 1);
    AddBar(ctrl, 1, 5);
    ctrl.AddJour(5, "20050221", "08:00", "");
    ctrl.m_tabPlagesTracees.Add(0);

    ctrl.ImgAddPlage();

    EXPECT_EQ(ctrl.m_tabItems.GetSize(), 1);
    EXPECT_EQ(ctrl.m_tabPlages.GetSize(), 1);
    EXPECT_EQ(ctrl.m_tabPlages[0].pJours->GetSize(), 1);
    EXPECT_EQ(ctrl.m_tabPlagesTracees.GetSize(), 1);
    EXPECT_EQ(ctrl.m_nNbPlages, 1);
    EXPECT_EQ(ctrl.m_nNbItems, 1);
    EXPECT_EQ(ctrl.m_infoBulle.GetToolCount(), 1);
    EXPECT_EQ(ctrl.m_plageCourante.IdPlage, 5);
    // 08:00 is 8 * 60 = 480: the day's working copy is still the one AddJour left.
    EXPECT_EQ(ctrl.m_jourCourant.MinutesDebut, 480);
    EXPECT_FALSE(ctrl.IsModified());
    EXPECT_FALSE(ctrl.GetPendingInvalidation());
}

// The calls share one control and the state is checked at the end, so a single one that asked for
// a redraw or set the modified flag would fail the test. A host can thus fill the control in bulk
// and ask for one redraw afterwards.
TEST(CDUVOCtrlPopulation, TheOtherMethodsNeitherDrawNorMarkModified) {
    CDUVOCtrl ctrl;
    AddItemWithId(ctrl, 1);
    ctrl.AddGroupe(1, "g", "", 0, 0, 0);
    AddBar(ctrl, 1, 5);
    ctrl.AddJour(5, "20050221", "", "");
    ctrl.CreatePlage(6, "", "", 0, 0, 1);
    ctrl.VideItem();
    ctrl.VideGroupe();
    ctrl.VidePlage();
    ctrl.ImgAddPlage();
    EXPECT_FALSE(ctrl.GetPendingInvalidation());
    EXPECT_FALSE(ctrl.IsModified());
}
