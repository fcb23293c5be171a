/*
 * Checks the record of ids that the warnings rest on: ids may repeat, a lookup gives the first of
 * them, and clearing one kind leaves the others.
 */
#include "checks/IdRecord.h"

#include <gtest/gtest.h>

namespace duvo::checks {
namespace {

TEST(IdRecord, KeepsBarsOfAnIdInTheOrderAdded) {
    IdRecord record;
    record.AddBar(501, {{"a.lua", 1}, "20050503", "20050505"});
    record.AddBar(501, {{"a.lua", 2}, "20050510", "20050512"});
    ASSERT_NE(record.FirstBar(501), nullptr);
    EXPECT_EQ(record.FirstBar(501)->where.line, 1);
    record.RemoveFirstBar(501);
    ASSERT_NE(record.FirstBar(501), nullptr);
    EXPECT_EQ(record.FirstBar(501)->where.line, 2);
    record.RemoveFirstBar(501);
    EXPECT_FALSE(record.HasBar(501));
    record.RemoveFirstBar(501);  // none left: nothing
    EXPECT_EQ(record.FirstBar(501), nullptr);
}

TEST(IdRecord, KeepsWhereAnIdWasFirstPassed) {
    IdRecord record;
    record.AddGroup(1, {"a.lua", 3});
    record.AddGroup(1, {"a.lua", 4});
    record.AddItem({10, 1, {"a.lua", 5}, "AddItem"});
    record.AddItem({10, 1, {"a.lua", 6}, "AddItem"});
    EXPECT_EQ(record.Group(1)->line, 3);
    EXPECT_EQ(record.ItemAt(10)->line, 5);
    // Both items stay in the list although the lookup gives only the first.
    EXPECT_EQ(record.Items().size(), 2u);
    record.ClearItems();
    EXPECT_EQ(record.ItemAt(10), nullptr);
    EXPECT_TRUE(record.Items().empty());
    EXPECT_NE(record.Group(1), nullptr);
    record.ClearGroups();
    EXPECT_EQ(record.Group(1), nullptr);
}

// A bar maybe made is kept apart from the added ones, yet ClearBars must drop it too.
TEST(IdRecord, ClearingBarsForgetsTheBarsMaybeMade) {
    IdRecord record;
    record.SetMaybeMade(900, {"a.lua", 7});
    EXPECT_EQ(record.MaybeMade(900)->line, 7);
    record.ClearBars();
    EXPECT_EQ(record.MaybeMade(900), nullptr);
}

}  // namespace
}  // namespace duvo::checks
