// The positions by id the lookups use: after every change of a collection,
// whoever makes it (a method, a direct write, a write through a reference, a
// removal, emptying, assignment), each index answers what a scan of the
// collection in order answers, ids repeated included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "model/DUVOCtrl.h"
#include "model/PlageTracker.h"

namespace {

// The lookups run from -2 to 9, both ends included. The steps use -1 to 9, and nothing carries -2,
// so a miss is checked every time. The drawn-bar entry 99 lies outside and is not looked up.
constexpr int kPremierId = -2;
constexpr int kDernierId = 9;

// Every position of col carrying id, in order.
template <class Element, auto Id>
std::vector<int> Scan(const CArray<Element>& col, int id) {
    std::vector<int> positions;
    // std::invoke accepts a pointer to member, as with &CPlage::IdPlage, as well as something
    // callable with the element, so one scan serves every collection here.
    for (int i = 0; i < col.GetSize(); ++i)
        if (std::invoke(Id, col.GetAt(i)) == id) positions.push_back(i);
    return positions;
}

// Asks the index for each id in the range and compares with a fresh scan. The index gets no hint
// of what changed: it has to notice by itself every change made to the collection since the last
// lookup.
template <class Element, auto Id>
void ExpectLikeScans(IndexParId<Element, Id>& index, const CArray<Element>& col) {
    for (int id = kPremierId; id <= kDernierId; ++id) {
        SCOPED_TRACE(id);
        const std::vector<int> expected = Scan<Element, Id>(col, id);
        // An id nobody carries gives -1 from both ends; an id carried once gives the same position
        // from both.
        EXPECT_EQ(index.Premier(id), expected.empty() ? -1 : expected.front());
        EXPECT_EQ(index.Dernier(id), expected.empty() ? -1 : expected.back());
        std::vector<int> every;
        index.PourChaque(id, [&](int p) { every.push_back(p); });
        // PourChaque goes from the last position to the first. For ids 3, 5, 3 it visits 2, then 0
        // for id 3; reversed, that is the scan's 0, 2.
        std::reverse(every.begin(), every.end());
        EXPECT_EQ(every, expected);
    }
}

void AddBar(CDUVOCtrl& c, LONG id, LONG idItem = 1) {
    c.AddPlage(c.m_nNbPlages + 1, id, "bar", "tip", 0xFF, 0, idItem, "20050221", "20050222");
}

void AddItemWithId(CDUVOCtrl& c, LONG id) { c.AddItem(id, "item", "", 0, 0, 0, 0); }

// One change and its label. The steps run in order on one control, so each starts from what the
// earlier ones left, and inserting a step shifts the meaning of those after it.
struct Step {
    const char* note;
    std::function<void(CDUVOCtrl&)> change;
};

}  // namespace

// The first bar carrying an id (AddJour, ModifPlage, GetPlage) and every bar
// carrying it (DeletePlage); TrouvePlage also leaves the working copy where
// the scan leaves it: at that bar, else at the last bar.
TEST(IndexParId, BarsAreFoundAsAScanFindsThem) {
    // The ids start as 3, 5, 3, 7, 5, 3, -1. ModifPlage leaves them, SetAt makes bar 1 a 7, the
    // reference makes bar 4 a 3, and removing bar 0 leaves 7, 3, 7, 3, 3, -1. The first 3 has by
    // then gone from position 0 to 1, and the remaining 5 is gone too.
    const Step steps[] = {
        {"nothing yet", [](CDUVOCtrl&) {}},
        {"ids repeated",
         [](CDUVOCtrl& c) {
             for (LONG id : {3, 5, 3, 7, 5, 3, -1}) AddBar(c, id);
         }},
        {"ModifPlage writes the first 5 back",
         [](CDUVOCtrl& c) { c.ModifPlage(5, "x", "-1", 1, 2, "-1", "-1"); }},
        {"SetAt gives bar 1 another id",
         [](CDUVOCtrl& c) {
             // GetAt's result is copied, so nothing changes until SetAt. The index must then both
             // drop bar 1 from id 5 and add it to id 7.
             CPlage b = c.m_tabPlages.GetAt(1);
             b.IdPlage = 7;
             c.m_tabPlages.SetAt(1, b);
         }},
        {"an id written through a reference", [](CDUVOCtrl& c) { c.m_tabPlages.ElementAt(4).IdPlage = 3; }},
        {"the first bar removed directly", [](CDUVOCtrl& c) { c.m_tabPlages.RemoveAt(0); }},
        {"DeletePlage of a listed 3",
         [](CDUVOCtrl& c) {
             // DeletePlage finds just the bars in the drawn list, so every position is listed
             // first.
             for (int i = 0; i < c.m_tabPlages.GetSize(); ++i) c.m_tabPlagesTracees.Add(i);
             c.DeletePlage(3);
         }},
        {"every bar written back as the bar pass does",
         [](CDUVOCtrl& c) {
             // The ids stay the same, but each element is rewritten; the answers must not lose or
             // repeat a position.
             for (int i = 0; i < c.m_tabPlages.GetSize(); ++i) c.m_tabPlages.SetAt(i, c.m_tabPlages[i]);
         }},
        {"the last bar removed", [](CDUVOCtrl& c) { c.m_tabPlages.RemoveAt(c.m_tabPlages.GetSize() - 1); }},
        {"VidePlage", [](CDUVOCtrl& c) { c.VidePlage(); }},
        {"bars again after emptying",
         [](CDUVOCtrl& c) {
             for (LONG id : {5, 5, 9}) AddBar(c, id);
         }},
        {"the whole collection assigned",
         [](CDUVOCtrl& c) {
             CArray<CPlage> autres;
             for (LONG id : {9, 8, 9}) {
                 CPlage b;
                 b.IdPlage = id;
                 // Two of these bars share id 9. Separate trackers are what lets the check on the
                 // working copy tell them apart.
                 b.pTracker = std::make_shared<CPlageTracker>();
                 autres.Add(b);
             }
             c.m_tabPlages = autres;
         }},
    };
    CDUVOCtrl c;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.note);
        step.change(c);
        ExpectLikeScans(c.m_indexPlages, c.m_tabPlages);
        for (LONG id = kPremierId; id <= kDernierId; ++id) {
            SCOPED_TRACE(id);
            const std::vector<int> expected = Scan<CPlage, &CPlage::IdPlage>(c.m_tabPlages, id);
            const int attendu = expected.empty() ? -1 : expected.front();
            ASSERT_EQ(c.TrouvePlage(id), attendu);
            // Without a match the copy is expected on the last bar. With no bars at all this gives
            // 0 - 1 = -1 and the comparison is skipped.
            const int copiee = attendu >= 0 ? attendu : c.m_tabPlages.GetSize() - 1;
            if (copiee >= 0) {
                // Compares trackers and not ids, because another bar with the same id would pass
                // an id check.
                EXPECT_EQ(c.m_plageCourante.pTracker, c.m_tabPlages[copiee].pTracker);
            }
        }
    }
}

// The last item carrying an id, which AddPlage gives the bar as IndexItem.
TEST(IndexParId, ItemsAreFoundAsAScanFindsThem) {
    // From 1, 2, 1, 4, 2 the ids become 1, 2, 1, 4, 4 by SetAt, then 2, 2, 1, 4, 4 through the
    // reference, then 2, 2, 4, 4 by the removal. The last 2 is then at position 1 and the last 4
    // at position 3, while id 1 has no item. Writing the row afterwards changes no id.
    const Step steps[] = {
        {"no item", [](CDUVOCtrl&) {}},
        {"ids repeated",
         [](CDUVOCtrl& c) {
             for (LONG id : {1, 2, 1, 4, 2}) AddItemWithId(c, id);
         }},
        {"SetAt gives item 4 another id",
         [](CDUVOCtrl& c) {
             CItem item = c.m_tabItems.GetAt(4);
             item.IdItem = 4;
             c.m_tabItems.SetAt(4, item);
         }},
        {"an id written through a reference", [](CDUVOCtrl& c) { c.m_tabItems.ElementAt(0).IdItem = 2; }},
        {"an item removed from the middle", [](CDUVOCtrl& c) { c.m_tabItems.RemoveAt(2); }},
        {"rows written as the item column does", [](CDUVOCtrl& c) { c.m_tabItems.ElementAt(1).Ligne = 5; }},
        {"VideItem", [](CDUVOCtrl& c) { c.VideItem(); }},
        {"items again after emptying",
         [](CDUVOCtrl& c) {
             for (LONG id : {4, 4, 1}) AddItemWithId(c, id);
         }},
    };
    CDUVOCtrl c;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.note);
        step.change(c);
        ExpectLikeScans(c.m_indexItems, c.m_tabItems);
        for (LONG id = kPremierId; id <= kDernierId; ++id) {
            SCOPED_TRACE(id);
            const std::vector<int> expected = Scan<CItem, &CItem::IdItem>(c.m_tabItems, id);
            // The bar is always number 1 by id; what varies is the item id, which AddPlage looks
            // up. Bars pile up over the steps, so the newest is read at the end of the array.
            AddBar(c, 1, id);
            EXPECT_EQ(c.m_tabPlages[c.m_tabPlages.GetSize() - 1].IndexItem,
                      expected.empty() ? -1 : expected.back());
        }
    }
}

// The first entry of the drawn-bar list naming a bar: DeletePlage removes
// the bar a scan of the list would, skipping entries that name no bar.
TEST(IndexParId, DrawnBarsAreFoundAsAScanFindsThem) {
    struct ListStep {
        const char* note;
        std::function<void(CArray<int>&)> change;
        // Since 0 means no deletion, no bar in this test may carry id 0.
        LONG deleted = 0;  // then DeletePlage of that id; 0 none
    };
    // Just before the first deletion the list reads 1, 3, 4, 99, 0, 2, 5, 3, and SetAt turns its
    // first entry into 3. Bar 3 has id 7 and is named first, so it goes and bar 1, also a 7,
    // stays.
    const ListStep steps[] = {
        {"empty list", [](CArray<int>&) {}},
        {"entries repeated, some naming no bar",
         [](CArray<int>& l) {
             for (int entry : {4, -1, 2, 4, 99, 0, 2, 5, 3}) l.Add(entry);
         }},
        {"an entry changed", [](CArray<int>& l) { l.SetAt(1, 3); }},
        {"an entry written through a reference", [](CArray<int>& l) { l.ElementAt(0) = 1; }},
        {"an entry removed", [](CArray<int>& l) { l.RemoveAt(2); }},
        {"id 7, carried by bars 1 and 3, listed 3 then 1", [](CArray<int>& l) { l.SetAt(0, 3); }, 7},
        {"id 6, bar 0 listed before bar 4", [](CArray<int>&) {}, 6},
        {"id 8, listed nowhere", [](CArray<int>& l) { l.RemoveAt(0); }, 8},
        {"the list emptied", [](CArray<int>& l) { l.RemoveAll(); }},
        {"listed again", [](CArray<int>& l) { l.Add(1); }, 7},
    };
    CDUVOCtrl c;
    for (LONG id : {6, 7, 6, 7, 8, 6}) AddBar(c, id);
    for (const ListStep& step : steps) {
        SCOPED_TRACE(step.note);
        step.change(c.m_tabPlagesTracees);
        ExpectLikeScans(c.m_indexTracees, c.m_tabPlagesTracees);
        if (!step.deleted) continue;

        std::shared_ptr<CPlageTracker> attendu;
        // Works out by plain scan which bar must go, before the call moves anything. Entries such
        // as -1 and 99 fail the range check and are passed over.
        for (int k = 0; k < c.m_tabPlagesTracees.GetSize() && !attendu; ++k) {
            const int index = c.m_tabPlagesTracees.GetAt(k);
            if (c.m_tabPlages.IsValidIndex(index) && c.m_tabPlages.GetAt(index).IdPlage == step.deleted)
                attendu = c.m_tabPlages.GetAt(index).pTracker;
        }
        // Bars are followed by tracker because their ids repeat. Holding the pointers here also
        // keeps a deleted tracker's address from being reused. If no bar is due to go, attendu is
        // null and the full set stays expected.
        std::vector<std::shared_ptr<CPlageTracker>> restants;
        for (int i = 0; i < c.m_tabPlages.GetSize(); ++i)
            if (c.m_tabPlages[i].pTracker != attendu) restants.push_back(c.m_tabPlages[i].pTracker);

        c.DeletePlage(step.deleted);
        std::vector<std::shared_ptr<CPlageTracker>> apres;
        for (int i = 0; i < c.m_tabPlages.GetSize(); ++i) apres.push_back(c.m_tabPlages[i].pTracker);
        EXPECT_EQ(apres, restants);
        // The deletion renumbers the list entries above the removed position, so this index has to
        // follow changes made inside the control too.
        ExpectLikeScans(c.m_indexTracees, c.m_tabPlagesTracees);
        ExpectLikeScans(c.m_indexPlages, c.m_tabPlages);
    }
}
