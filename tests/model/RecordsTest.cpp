// Records are plain values; copies of a bar share its tracker and day list,
// which are released once, when the last copy goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Jour.h"
#include "model/Plage.h"
#include "model/PlageTracker.h"
#include "platform/base/CArray.h"

namespace {

// Each call makes a new tracker and a new day list, so bars from two calls share nothing; a second
// owner of either comes from copying a bar.
CPlage NewBar(int id) {
    CPlage bar;
    bar.IdPlage = id;
    bar.NumPlage = id;
    bar.LibPlage = "bar";
    bar.pTracker = std::make_shared<CPlageTracker>();
    bar.pJours = std::make_shared<CArray<CJour>>();
    return bar;
}

CJour Day(const char* date) {
    CJour day;
    day.DatePlage = date;
    return day;
}

}  // namespace

TEST(CPlage, CopiesShareTheTrackerAndTheDayList) {
    CArray<CPlage> bars;
    bars.Add(NewBar(1));

    CPlage copy = bars[0];
    // Both writes go through the shared pointers and so reach the objects that the element in the
    // array points at too. LibPlage and Selectionnee are members of the copy itself, so the
    // element keeps "bar" and stays unselected.
    copy.pJours->Add(Day("20050221"));
    copy.pTracker->m_rect = CRect(10, 20, 30, 40);
    copy.LibPlage = "changed in the copy";
    copy.Selectionnee = true;

    const CPlage& element = bars[0];
    ASSERT_EQ(element.pJours->GetSize(), 1);
    EXPECT_EQ(element.pJours->GetAt(0).DatePlage, "20050221");
    EXPECT_EQ(element.pTracker->m_rect, CRect(10, 20, 30, 40));
    EXPECT_EQ(element.LibPlage, "bar");
    EXPECT_FALSE(element.Selectionnee);
}

TEST(CPlage, WritingACopyBackKeepsTheSameTrackerAndDayList) {
    CArray<CPlage> bars;
    bars.Add(NewBar(1));
    // Weak pointers watch without owning. A shared pointer held here would keep the tracker alive
    // by itself and hide a release.
    const std::weak_ptr<CPlageTracker> tracker = bars[0].pTracker;
    const std::weak_ptr<CArray<CJour>> days = bars[0].pJours;

    CPlage working = bars[0];
    working.Modifiee = true;
    bars.SetAt(0, working);
    // Drops the working copy's references, which leaves the element in the array as the owner. Had
    // SetAt not kept them, lock() would now give null and differ from the element's pointers.
    working = CPlage();

    EXPECT_TRUE(bars[0].Modifiee);
    EXPECT_EQ(bars[0].pTracker, tracker.lock());
    EXPECT_EQ(bars[0].pJours, days.lock());
}

TEST(CPlage, RemovingABarReleasesOnlyItsTrackerAndDayList) {
    CArray<CPlage> bars;
    std::vector<std::weak_ptr<CPlageTracker>> trackers;
    std::vector<std::weak_ptr<CArray<CJour>>> days;
    for (int id = 0; id < 5; ++id) {
        bars.Add(NewBar(id));
        bars[id].pJours->Add(Day("20050301"));
        trackers.push_back(bars[id].pTracker);
        days.push_back(bars[id].pJours);
    }

    // The bars behind index 2 move down, so ids 3 and 4 are now at indexes 2 and 3, while trackers
    // and days keep the old numbering, where the index is the id. FreeExtra comes before the
    // checks so that they cover it as well.
    bars.RemoveAt(2);
    bars.FreeExtra();

    ASSERT_EQ(bars.GetSize(), 4);
    EXPECT_EQ(bars[2].IdPlage, 3);
    EXPECT_EQ(bars[3].IdPlage, 4);
    EXPECT_TRUE(trackers[2].expired());
    EXPECT_TRUE(days[2].expired());
    for (int i : {0, 1, 3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(trackers[i].expired());
        EXPECT_FALSE(days[i].expired());
    }
}

TEST(CPlage, RemovingAllBarsReleasesEverything) {
    CArray<CPlage> bars;
    std::vector<std::weak_ptr<CPlageTracker>> trackers;
    std::vector<std::weak_ptr<CArray<CJour>>> days;
    for (int id = 0; id < 4; ++id) {
        bars.Add(NewBar(id));
        bars[id].pJours->Add(Day("20050301"));
        trackers.push_back(bars[id].pTracker);
        days.push_back(bars[id].pJours);
    }
    {
        // This copy is a second owner of bar 1's tracker and day list, so they outlive RemoveAll.
        // The block ends before the loop below, which therefore expects index 1 to have expired
        // like the others.
        const CPlage copy = bars[1];
        bars.RemoveAll();
        EXPECT_FALSE(trackers[1].expired()) << "a live copy still refers to the tracker";
    }
    for (size_t i = 0; i < trackers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(trackers[i].expired());
        EXPECT_TRUE(days[i].expired());
    }
}
