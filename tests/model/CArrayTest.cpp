/*
 * Checks the array's element access, removal, storage growth, element lifetime and change
 * tracking. Many tests start from Numbers, whose element at index i is i * 10, so the values read
 * back by Contents tell which elements survived. SetAt and RemoveAt with a bad index must leave
 * the array alone, while GetAt, ElementAt and operator[] must end the process with a message. The
 * change tests follow one order: build, MarkSeen, write, then FirstChanged.
 */
#include "platform/base/CArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

CArray<int> Numbers(int count) {
    CArray<int> a;
    for (int i = 0; i < count; ++i) a.Add(i * 10);
    return a;
}

std::vector<int> Contents(const CArray<int>& a) {
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); ++i) v.push_back(a.GetAt(i));
    return v;
}

}  // namespace

TEST(CArray, AddAppendsAndReturnsTheIndex) {
    CArray<int> a;
    EXPECT_EQ(a.Add(7), 0);
    EXPECT_EQ(a.Add(8), 1);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[1], 8);
    a.ElementAt(0) = 9;
    a.SetAt(1, 4);
    EXPECT_EQ(Contents(a), (std::vector<int>{9, 4}));
}

TEST(CArray, RemoveAtMovesLaterElementsDown) {
    struct Row {
        const char* note;
        int index;
        int count;
        std::vector<int> expected;
    };
    // Removal is all or nothing and does not clip: index 3 with count 3 would reach 6 in an array
    // of 5, so nothing goes. The INT_MAX row catches a bounds check that computes index + count,
    // because 1 + INT_MAX does not fit an int.
    const Row rows[] = {
        {"middle of five", 2, 1, {0, 10, 30, 40}},
        {"first", 0, 1, {10, 20, 30, 40}},
        {"last", 4, 1, {0, 10, 20, 30}},
        {"two from index 1", 1, 2, {0, 30, 40}},
        {"all five", 0, 5, {}},

        {"negative index: nothing", -1, 1, {0, 10, 20, 30, 40}},
        {"index at size: nothing", 5, 1, {0, 10, 20, 30, 40}},
        {"range past the end: nothing", 3, 3, {0, 10, 20, 30, 40}},
        {"count 0: nothing", 2, 0, {0, 10, 20, 30, 40}},
        {"negative count: nothing", 2, -1, {0, 10, 20, 30, 40}},
        {"count that overflows index + count: nothing", 1, INT_MAX, {0, 10, 20, 30, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CArray<int> a = Numbers(5);
        a.RemoveAt(row.index, row.count);
        EXPECT_EQ(Contents(a), row.expected);
    }
}

TEST(CArray, FreeExtraTrimsTheStorageToTheSize) {
    CArray<int> a = Numbers(40);
    a.RemoveAt(2, 30);
    EXPECT_EQ(a.GetSize(), 10);
    // RemoveAt keeps the storage, so room for the original 40 elements remains until FreeExtra is
    // called.
    EXPECT_GE(a.GetAllocSize(), 40);
    a.FreeExtra();
    EXPECT_EQ(a.GetAllocSize(), 10);
    // Indices 2 to 31 were removed, which leaves 0 and 10 followed by the old elements 32 to 39.
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 10, 320, 330, 340, 350, 360, 370, 380, 390}));
}

TEST(CArray, AddTakesAnElementOfItsOwnWhileTheStorageMoves) {
    CArray<std::string> a;
    a.Add("a text longer than any short-string buffer");
    // Each Add is fed from the array itself. A growth step that released the old storage before
    // copying its argument would read a destroyed string wherever GetAt refers into that storage.
    // A hundred rounds force several such moves.
    for (int i = 0; i < 100; ++i) a.Add(a.GetAt(i));
    for (int i = 0; i < a.GetSize(); ++i) ASSERT_EQ(a[i], "a text longer than any short-string buffer") << i;
}

TEST(CArray, CopiesAreIndependentAndMovesEmptyTheSource) {
    CArray<std::string> a;
    for (const char* t : {"un", "deux", "trois"}) a.Add(t);
    CArray<std::string> copy(a);
    copy.SetAt(0, "changed");
    EXPECT_EQ(a[0], "un");
    EXPECT_EQ(copy.GetAllocSize(), 3) << "a copy holds room for its elements only";
    CArray<std::string> moved(std::move(copy));
    EXPECT_EQ(copy.GetSize(), 0);  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_EQ(moved[0], "changed");
    // The target already holds three elements, so this assignment has to replace them, not append.
    moved = a;
    EXPECT_EQ(moved[2], "trois");
    a = std::move(moved);
    EXPECT_EQ(a.GetSize(), 3);
}

TEST(CArray, GrowsByAnEighthOfItsSize) {
    CArray<int> a;
    for (int i = 0; i < 100000; ++i) {
        a.Add(i);
        // The spare room after an Add is at most an eighth of the size, with a floor of 4 that
        // decides below size 40. At size 100 the limit is 100 + 12 = 112.
        ASSERT_LE(a.GetAllocSize(), a.GetSize() + std::max(4, a.GetSize() / 8)) << i;
    }
}

TEST(CArray, FirstChangedIsTheLowestIndexWrittenSinceMarkSeen) {
    struct Row {
        const char* note;
        std::function<void(CArray<int>&)> write;
        int expected;
    };
    // The array has indices 0 to 4, so Add reports 5, the slot it filled. Mutable access counts as
    // a write even when nothing is assigned, because the array cannot see what the caller does
    // with the reference. Refused calls leave no mark, and assigning equal contents still counts
    // from index 0.
    const Row rows[] = {
        {"nothing", [](CArray<int>&) {}, CArray<int>::kUnchanged},
        {"Add", [](CArray<int>& a) { a.Add(1); }, 5},
        {"SetAt", [](CArray<int>& a) { a.SetAt(3, 1); }, 3},
        {"SetAt outside", [](CArray<int>& a) { a.SetAt(7, 1); }, CArray<int>::kUnchanged},
        {"RemoveAt", [](CArray<int>& a) { a.RemoveAt(2); }, 2},
        {"RemoveAt refused", [](CArray<int>& a) { a.RemoveAt(4, 2); }, CArray<int>::kUnchanged},
        {"RemoveAll", [](CArray<int>& a) { a.RemoveAll(); }, 0},
        {"ElementAt", [](CArray<int>& a) { a.ElementAt(4); }, 4},
        {"mutable operator[]", [](CArray<int>& a) { a[1]; }, 1},
        {"the lower of two", [](CArray<int>& a) { a.SetAt(4, 0), a.SetAt(2, 0), a.SetAt(3, 0); }, 2},
        {"const reads", [](CArray<int>& a) { std::as_const(a)[1], a.GetAt(2); }, CArray<int>::kUnchanged},
        {"assigned", [](CArray<int>& a) { a = Numbers(5); }, 0},
        {"FreeExtra", [](CArray<int>& a) { a.FreeExtra(); }, CArray<int>::kUnchanged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CArray<int> a = Numbers(5);
        // Without this mark the five Adds inside Numbers would count as unseen writes.
        a.MarkSeen();
        row.write(a);
        EXPECT_EQ(a.FirstChanged(), row.expected);
    }
}

// Two watchers see every write, each from its own MarkSeen on; the marks
// cost the array no room.
TEST(CArray, EachWatcherSeesTheWritesSinceItsOwnMarkSeen) {
    static_assert(sizeof(CArray<int>) == 24);
    CArray<int> a = Numbers(5);
    a.MarkSeen(0);
    a.SetAt(3, 0);
    a.MarkSeen(1);
    EXPECT_EQ(a.FirstChanged(0), 3);
    // Watcher 1 marked after the write to index 3, so that write is not news to it.
    EXPECT_EQ(a.FirstChanged(1), CArray<int>::kUnchanged);
    a.ElementAt(4);
    a.MarkSeen(0);
    EXPECT_EQ(a.FirstChanged(0), CArray<int>::kUnchanged);
    EXPECT_EQ(a.FirstChanged(1), 4);
    CArray<int> b;
    b = std::move(a);
    // A move counts as a change from index 0 on both sides: b received the elements and a lost
    // them.
    EXPECT_EQ(b.FirstChanged(0), 0);
    EXPECT_EQ(b.FirstChanged(1), 0);
    EXPECT_EQ(a.FirstChanged(1), 0);
}

TEST(CArray, SetAtOutsideTheArrayChangesNothing) {
    for (int index : {-1, 3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        CArray<int> a = Numbers(3);
        a.SetAt(index, 99);
        EXPECT_EQ(Contents(a), (std::vector<int>{0, 10, 20}));
    }
}

TEST(CArray, IsValidIndexTellsWhichIndicesDesignateAnElement) {
    const CArray<int> a = Numbers(3);
    EXPECT_FALSE(a.IsValidIndex(-1));
    EXPECT_TRUE(a.IsValidIndex(0));
    EXPECT_TRUE(a.IsValidIndex(2));
    EXPECT_FALSE(a.IsValidIndex(3));
    EXPECT_FALSE(CArray<int>().IsValidIndex(0));
}

TEST(CArray, RemoveAllReleasesEveryElement) {
    CArray<std::shared_ptr<int>> a;
    std::weak_ptr<int> first;
    for (int i = 0; i < 3; ++i) a.Add(std::make_shared<int>(i));
    // The array holds the sole owning pointers, and the weak pointer observes the first one
    // without keeping it alive. It expires only if RemoveAll really destroys the elements.
    first = a[0];
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    // Unlike RemoveAt, RemoveAll gives the storage back as well.
    EXPECT_EQ(a.GetAllocSize(), 0);
    EXPECT_TRUE(first.expired());
}

TEST(CArrayDeathTest, ReadingOutsideTheArrayStopsWithAMessage) {
    CArray<int> a = Numbers(2);
    // A death test runs its statement in a child process and matches the pattern against the error
    // output, so the array here stays usable for the next line. The doubled backslashes escape the
    // parentheses for the regular expression.
    EXPECT_DEATH(a.GetAt(2), "GetAt: index 2 designates no element \\(size 2\\)");
    EXPECT_DEATH(a.ElementAt(-1), "ElementAt: index -1 designates no element");
    EXPECT_DEATH(a[5], "check IsValidIndex");
    const CArray<int>& c = a;
    EXPECT_DEATH(c[2], "operator\\[\\]");
}
