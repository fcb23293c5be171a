#include "platform/base/FlatMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

// Inserts and erases of keys from a small range, so that runs of colliding
// slots form, wrap around the table's end and are broken by erasures, checked
// at every step against an ordered map: every key is found or not found as
// it should be, with its value.
TEST(FlatMap, AgreesWithAnOrderedMapThroughInsertsAndErases) {
    for (const int range : {8, 300, 5000}) {
        SCOPED_TRACE(range);
        FlatMap<int, std::int64_t> map;
        std::map<int, std::int64_t> expected;
        std::mt19937 random(static_cast<unsigned>(range));
        std::uniform_int_distribution<int> keys(-range / 2, range / 2);
        for (int step = 0; step < 20000; ++step) {
            const int key = keys(random);
            if (random() % 3 == 0) {
                map.Erase(key);
                expected.erase(key);
            } else {
                const auto [value, inserted] = map.Insert(key, step);
                const auto [it, added] = expected.try_emplace(key, step);
                ASSERT_EQ(inserted, added);
                ASSERT_EQ(*value, it->second);
            }
            ASSERT_EQ(map.size(), static_cast<int>(expected.size()));
            if (step % 97 == 0) {
                for (int k = -range / 2 - 1; k <= range / 2 + 1; ++k) {
                    const std::int64_t* value = map.Find(k);
                    const auto it = expected.find(k);
                    ASSERT_EQ(value != nullptr, it != expected.end()) << k;
                    if (value) {
                        ASSERT_EQ(*value, it->second) << k;
                    }
                }
            }
        }
        map.Clear();
        EXPECT_EQ(map.size(), 0);
        EXPECT_FALSE(map.Find(0));
        EXPECT_TRUE(map.Insert(0, 1).second);
    }
}
