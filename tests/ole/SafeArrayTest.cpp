/*
 * Checks one-dimensional arrays of bytes: their bounds, their zero fill, the lock and the copy.
 * Data is reached between SafeArrayAccessData and SafeArrayUnaccessData, and an array still locked
 * by the first refuses to be destroyed. The arrays created here are freed by the test itself.
 */
#include "platform/ole/SafeArray.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

LONG Lower(SAFEARRAY* a) {
    LONG b = 0;
    // Dimensions are counted from 1.
    EXPECT_EQ(SafeArrayGetLBound(a, 1, &b), S_OK);
    return b;
}

LONG Upper(SAFEARRAY* a) {
    LONG b = 0;
    EXPECT_EQ(SafeArrayGetUBound(a, 1, &b), S_OK);
    return b;
}

TEST(SafeArray, HoldsZeroFilledBytesWithinItsBounds) {
    struct Row {
        const char* note;
        LONG lower;
        ULONG count;
        LONG upper;
    };
    // The upper bound is lower + count - 1: 1 + 3 - 1 = 3, and for an empty array 0 + 0 - 1 = -1,
    // below the lower bound.
    const Row rows[] = {
        {"sixteen bytes", 0, 16, 15},
        {"lower bound 1", 1, 3, 3},
        {"empty", 0, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        SAFEARRAY* a = SafeArrayCreateVector(VT_UI1, row.lower, row.count);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Lower(a), row.lower);
        EXPECT_EQ(Upper(a), row.upper);
        void* data = nullptr;
        ASSERT_EQ(SafeArrayAccessData(a, &data), S_OK);
        for (ULONG k = 0; k < row.count; ++k) EXPECT_EQ(static_cast<BYTE*>(data)[k], 0);
        EXPECT_EQ(SafeArrayUnaccessData(a), S_OK);
        EXPECT_EQ(SafeArrayDestroy(a), S_OK);
    }
}

TEST(SafeArray, RefusesWhatItCannotHold) {
    EXPECT_EQ(SafeArrayCreateVector(VT_I4, 0, 4), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_UI1, 0x7FFFFFFF, 2), nullptr);  // upper bound past LONG
    SAFEARRAY* a = SafeArrayCreateVector(VT_UI1, 0, 1);
    LONG b = 0;
    EXPECT_EQ(SafeArrayGetLBound(a, 2, &b), DISP_E_BADINDEX);
    // Nothing has locked the new array, so there is no lock to give back.
    EXPECT_EQ(SafeArrayUnaccessData(a), E_UNEXPECTED);
    EXPECT_EQ(SafeArrayDestroy(a), S_OK);
    EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
}

TEST(SafeArray, IsNotDestroyedWhileLocked) {
    SAFEARRAY* a = SafeArrayCreateVector(VT_UI1, 0, 4);
    void* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(a, &data), S_OK);
    // The refusal must leave the array whole, since it is unlocked and destroyed afterwards.
    EXPECT_EQ(SafeArrayDestroy(a), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnaccessData(a), S_OK);
    EXPECT_EQ(SafeArrayDestroy(a), S_OK);
}

TEST(SafeArray, CopiesAreDeep) {
    SAFEARRAY* a = SafeArrayCreateVector(VT_UI1, 2, 3);
    void* data = nullptr;
    SafeArrayAccessData(a, &data);
    std::memcpy(data, "xyz", 3);
    SafeArrayUnaccessData(a);
    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(a, &copy), S_OK);
    ASSERT_NE(copy, a);
    EXPECT_EQ(Lower(copy), 2);
    EXPECT_EQ(Upper(copy), 4);
    SafeArrayAccessData(a, &data);
    // Wiping the source shows whether the copy has bytes of its own; shared ones would read as
    // zeros below.
    std::memset(data, 0, 3);
    SafeArrayUnaccessData(a);
    SafeArrayAccessData(copy, &data);
    EXPECT_EQ(std::memcmp(data, "xyz", 3), 0);
    SafeArrayUnaccessData(copy);
    SafeArrayDestroy(copy);
    SafeArrayDestroy(a);
}

}  // namespace
