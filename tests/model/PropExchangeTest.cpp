#include "platform/control/CPropExchange.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BYTE> SavedSet(DWORD version, LONG extent) {
    CPropExchange px = CPropExchange::ForSaving();
    px.ExchangeVersion(version, version, FALSE);
    px.ExchangeLong("_ExtentX", extent, 0);
    return px.GetBytes();
}

}  // namespace

TEST(CPropExchange, LoadingGivesBackWhatWasSaved) {
    const std::vector<BYTE> bytes = SavedSet(0x00010000, -123456);

    std::optional<CPropExchange> px = CPropExchange::ForLoading(bytes);
    ASSERT_TRUE(px);
    EXPECT_TRUE(px->IsLoading());
    DWORD version = 0;
    EXPECT_TRUE(px->ExchangeVersion(version, 0x00010000, FALSE));
    EXPECT_EQ(version, 0x00010000u);
    LONG extent = 0;
    px->ExchangeLong("_ExtentX", extent, 7);
    EXPECT_EQ(extent, -123456);
    LONG absent = 0;
    px->ExchangeLong("_ExtentY", absent, 7);
    EXPECT_EQ(absent, 7);
}

TEST(CPropExchange, SavingANameTwiceKeepsTheLastValue) {
    CPropExchange out = CPropExchange::ForSaving();
    LONG first = 1, second = 2;
    out.ExchangeLong("x", first, 0);
    out.ExchangeLong("x", second, 0);
    std::optional<CPropExchange> in = CPropExchange::ForLoading(out.GetBytes());
    ASSERT_TRUE(in);
    LONG value = 0;
    in->ExchangeLong("x", value, 0);
    EXPECT_EQ(value, 2);
}

TEST(CPropExchange, VersionLoadsAsStoredAndConversionDecidesWhetherItIsUsable) {
    struct Row {
        const char* note;
        bool stored;
        DWORD storedVersion;
        BOOL convert;
        DWORD expectedVersion;
        BOOL expectedUsable;
    };
    const Row rows[] = {
        {"same version", true, 0x00010000, FALSE, 0x00010000, TRUE},
        {"other version, no conversion", true, 0x00020003, FALSE, 0x00020003, FALSE},
        {"other version, conversion allowed", true, 0x00020003, TRUE, 0x00020003, TRUE},
        {"no version stored: the default", false, 0, FALSE, 0x00010000, TRUE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CPropExchange out = CPropExchange::ForSaving();
        DWORD saved = row.storedVersion;
        if (row.stored) out.ExchangeVersion(saved, saved, FALSE);
        std::optional<CPropExchange> in = CPropExchange::ForLoading(out.GetBytes());
        ASSERT_TRUE(in);
        DWORD version = 0;
        EXPECT_EQ(in->ExchangeVersion(version, 0x00010000, row.convert), row.expectedUsable);
        EXPECT_EQ(version, row.expectedVersion);
    }
}

TEST(CPropExchange, EmptyBytesAreTheEmptySet) {
    std::optional<CPropExchange> px = CPropExchange::ForLoading({});
    ASSERT_TRUE(px);
    LONG value = 0;
    px->ExchangeLong("_ExtentX", value, 42);
    EXPECT_EQ(value, 42);
}

TEST(CPropExchange, MalformedBytesAreRefused) {
    const std::vector<BYTE> good = SavedSet(0x00010000, 5);
    struct Row {
        const char* note;
        std::vector<BYTE> bytes;
    };
    std::vector<BYTE> trailing = good;
    trailing.push_back(0);
    std::vector<BYTE> wrongMagic = good;
    wrongMagic[0] = 'X';
    std::vector<BYTE> countTooLarge = good;
    countTooLarge[4] = 3;
    std::vector<BYTE> duplicate = {'D', 'U', 'P', 'X', 2, 0, 0, 0,  //
                                   1,   0,   'a', 1,   0, 0, 0,     //
                                   1,   0,   'a', 2,   0, 0, 0};
    std::vector<BYTE> hugeName = {'D', 'U', 'P', 'X', 1, 0, 0, 0, 0xFF, 0xFF, 'a'};
    const Row rows[] = {
        {"only the magic", {'D', 'U', 'P', 'X'}},
        {"short magic", {'D', 'U'}},
        {"wrong magic", wrongMagic},
        {"truncated value", std::vector<BYTE>(good.begin(), good.end() - 1)},
        {"truncated name", std::vector<BYTE>(good.begin(), good.begin() + 12)},
        {"trailing byte", trailing},
        {"more properties announced than present", countTooLarge},
        {"a name given twice", duplicate},
        {"name length past the end", hugeName},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_FALSE(CPropExchange::ForLoading(row.bytes));
    }
}
