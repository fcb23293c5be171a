/*
 * Reads a control's collections and counters and returns the first broken rule as a sentence, or
 * an empty string when all four checks pass. CheckModel runs Counts, DrawnBars, Bars and Rows in
 * that order, so a model broken in two ways yields only the earlier message. The checks share no
 * state and change nothing in the control.
 */
#include "ModelCheck.h"

#include <set>

#include "model/DUVOCtrl.h"
#include "model/PlageTracker.h"

namespace duvo::fuzz {

namespace {

constexpr int kTaillePoignee = 5;

std::string Counts(const CDUVOCtrl& c) {
    if (c.m_nNbItems != c.m_tabItems.GetSize()) return "m_nNbItems is not the number of items";
    if (c.m_nNbGroupes != c.m_tabGroupes.GetSize()) return "m_nNbGroupes is not the number of groups";
    if (c.m_tabPlages.GetSize() > c.m_nNbPlages) return "more bars than m_nNbPlages were added";
    if (c.m_nNbLignesItems < 0 || c.m_nNbLignesGroupes < 0) return "a negative row count";
    return {};
}

std::string DrawnBars(const CDUVOCtrl& c) {
    int previous = -1;
    // Starting from -1 lets index 0 come first, and the strict comparison refuses repeats as well
    // as disorder: for 0, 2, 2 the third entry fails because 2 <= 2.
    for (int k = 0; k < c.m_tabPlagesTracees.GetSize(); ++k) {
        const int index = c.m_tabPlagesTracees[k];
        if (!c.m_tabPlages.IsValidIndex(index)) return "the drawn-bar list names a bar that does not exist";
        if (index <= previous) return "the drawn-bar list is not in increasing order";
        previous = index;
    }
    // The armed flag may outlive its bar (DeletePlage forgets the index
    // only): without an active bar it arms nothing.
    if (c.m_nPlageActive != -1 && !c.m_tabPlages.IsValidIndex(c.m_nPlageActive))
        return "the active bar does not exist";
    return {};
}

std::string Bars(const CDUVOCtrl& c) {
    // Raw addresses serve as identities: insert gives second == false when an earlier bar already
    // supplied the same address.
    std::set<const void*> trackers, dayLists;
    for (int i = 0; i < c.m_tabPlages.GetSize(); ++i) {
        const CPlage& b = c.m_tabPlages[i];
        if (!b.pTracker || !b.pJours) return "a bar without its tracker or its day list";
        if (!trackers.insert(b.pTracker.get()).second) return "two bars share a tracker";
        if (!dayLists.insert(b.pJours.get()).second) return "two bars share a day list";
        if (b.pTracker->m_nHandleSize != kTaillePoignee) return "a tracker's handle size is not 5";
    }
    // This runs after the loop because it needs both sets complete. An empty pointer in the
    // working copy passes.
    const CPlage& copy = c.m_plageCourante;
    if ((copy.pTracker && !trackers.count(copy.pTracker.get())) ||
        (copy.pJours && !dayLists.count(copy.pJours.get())))
        return "the working copy keeps a bar that is gone";
    return {};
}

std::string Rows(const CDUVOCtrl& c) {
    for (int i = 0; i < c.m_tabItems.GetSize(); ++i)
        if (c.m_tabItems[i].Ligne < 0) return "an item on a negative row";
    for (int i = 0; i < c.m_tabGroupes.GetSize(); ++i)
        if (c.m_tabGroupes[i].Ligne < 0) return "a group on a negative row";
    return {};
}

}  // namespace

std::string CheckModel(const CDUVOCtrl& ctrl) {
    for (auto check : {&Counts, &DrawnBars, &Bars, &Rows}) {
        std::string problem = check(ctrl);
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace duvo::fuzz
