#include "platform/base/HandleTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A handle resolves to its object until it is removed, and never again, even
// once its slot names another object; values the table never gave resolve
// to nothing.
TEST(HandleTable, StaleAndMadeUpHandlesResolveToNothing) {
    HandleTable<int> table;
    int a = 1, b = 2, c = 3;
    const auto ha = table.Add(&a);
    const auto hb = table.Add(&b);
    EXPECT_NE(ha, 0u);
    EXPECT_EQ(table.Resolve(ha), &a);
    EXPECT_EQ(table.Resolve(hb), &b);

    table.Remove(ha);
    EXPECT_EQ(table.Resolve(ha), nullptr);
    const auto hc = table.Add(&c);  // takes a's slot
    EXPECT_NE(hc, ha);
    EXPECT_EQ(table.Resolve(hc), &c);
    EXPECT_EQ(table.Resolve(ha), nullptr) << "the old handle of a reused slot";
    table.Remove(ha);
    EXPECT_EQ(table.Resolve(hc), &c) << "removing a stale handle ends nothing";

    for (const std::uintptr_t madeUp :
         {std::uintptr_t{0}, reinterpret_cast<std::uintptr_t>(&a), hb + 1, hb ^ (std::uintptr_t{1} << 40)})
        EXPECT_EQ(table.Resolve(madeUp), nullptr) << madeUp;
}

TEST(HandleTable, SlotsAreReusedAndEveryLiveHandleKeepsItsObject) {
    HandleTable<int> table;
    std::vector<int> objects(1000);
    std::vector<std::uintptr_t> handles;
    for (int& o : objects) handles.push_back(table.Add(&o));
    for (size_t i = 0; i < handles.size(); i += 2) table.Remove(handles[i]);
    for (size_t i = 0; i < handles.size(); i += 2) handles[i] = table.Add(&objects[i]);
    for (size_t i = 0; i < handles.size(); ++i) ASSERT_EQ(table.Resolve(handles[i]), &objects[i]) << i;
}
