// Division rounded down and up, and saturation into a narrower type, on the
// edges that matter: signs, exact quotients, the ends of the ranges and
// 128-bit operands.
#include "platform/base/IntegerArithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using duvo::CeilDiv;
using duvo::FloorDiv;
using duvo::FloorMod;
using duvo::SaturateTo;

TEST(IntegerArithmetic, DivisionRoundsDownAndUpOnBothSides) {
    struct Row {
        // The remainder goes with the floor quotient: a = floor * b + mod, with mod from 0 to b -
        // 1 for the positive divisors used here.
        std::int64_t a, b, floor, ceil, mod;
    };
    // C++ division truncates toward zero, so -7 / 2 gives -3, which is the ceiling; the floor is
    // -4 and the remainder -7 + 8 = 1. In the last row the truncated quotient is -1 with -1 left
    // over, so the floor is -2.
    const Row rows[] = {
        {7, 2, 3, 4, 1},
        {-7, 2, -4, -3, 1},
        {6, 3, 2, 2, 0},
        {-6, 3, -2, -2, 0},
        {0, 5, 0, 0, 0},
        {1, 5, 0, 1, 1},
        {-1, 5, -1, 0, 4},
        {4, 5, 0, 1, 4},
        {-4, 5, -1, 0, 1},
        {INT64_MAX, 1, INT64_MAX, INT64_MAX, 0},
        {INT64_MIN, 1, INT64_MIN, INT64_MIN, 0},
        {INT64_MAX, INT64_MAX, 1, 1, 0},
        {INT64_MIN + 1, INT64_MAX, -1, -1, 0},
        {INT64_MIN, INT64_MAX, -2, -1, INT64_MAX - 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " / " << row.b);
        EXPECT_EQ(FloorDiv(row.a, row.b), row.floor);
        EXPECT_EQ(CeilDiv(row.a, row.b), row.ceil);
        EXPECT_EQ(FloorMod(row.a, row.b), row.mod);
    }
}

TEST(IntegerArithmetic, DividesOperandsOf128Bits) {
    // 2^100 leaves 1 when divided by 3, so big + 1 leaves 2 and neither quotient is exact. Adding
    // 2 before the truncating division yields the ceiling of the positive value, and its negation
    // is the floor of the negative one.
    const __int128 big = __int128{1} << 100;
    EXPECT_TRUE(FloorDiv(-big - 1, __int128{3}) == -(big + 1 + 2) / 3);
    EXPECT_TRUE(CeilDiv(big + 1, __int128{3}) == (big + 1 + 2) / 3);
    EXPECT_TRUE(CeilDiv(-big - 1, __int128{3}) == -(big + 1) / 3);
}

TEST(IntegerArithmetic, SaturatesIntoTheNarrowerRange) {
    EXPECT_EQ(SaturateTo<std::int32_t>(std::int64_t{5}), 5);
    // Each limit is tried exactly and one step beyond, where a plain cast would wrap to the
    // opposite sign.
    EXPECT_EQ(SaturateTo<std::int32_t>(std::int64_t{INT_MAX}), INT_MAX);
    EXPECT_EQ(SaturateTo<std::int32_t>(std::int64_t{INT_MAX} + 1), INT_MAX);
    EXPECT_EQ(SaturateTo<std::int32_t>(std::int64_t{INT_MIN}), INT_MIN);
    EXPECT_EQ(SaturateTo<std::int32_t>(std::int64_t{INT_MIN} - 1), INT_MIN);
    EXPECT_EQ(SaturateTo<std::int32_t>(INT64_MAX), INT_MAX);
    EXPECT_EQ(SaturateTo<std::int32_t>(INT64_MIN), INT_MIN);
    EXPECT_EQ(SaturateTo<std::int64_t>(__int128{1} << 100), INT64_MAX);
    EXPECT_EQ(SaturateTo<std::int64_t>(-(__int128{1} << 100)), INT64_MIN);
    EXPECT_EQ(SaturateTo<std::int64_t>(__int128{-42}), -42);
    EXPECT_EQ(SaturateTo<std::int16_t>(70000), 32767);
    EXPECT_EQ(SaturateTo<std::int64_t>(-7), -7) << "a narrower source is kept as it is";
}
