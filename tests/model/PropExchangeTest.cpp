/*
 * Checks how property sets are written and read through one exchange object. The same Exchange
 * calls serve both directions: when saving they store the variable, when loading they overwrite
 * it, with the default if the name is absent. Bytes and streams are checked as a whole when the
 * exchange is created, so malformed input yields no object. A bag is asked for each property only
 * when that property is exchanged.
 */
#include "platform/control/CPropExchange.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ole/ComVariant.h"
#include "platform/ole/MemoryStream.h"
#include "platform/ole/PropertyBag.h"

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
    // The saved value, the default 7 and the initial 0 all differ, so the result tells which of
    // them was used.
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
    // The second save has to replace the first entry. Appending it would produce a set with the
    // same name twice, which loading refuses.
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
    // The stored version is handed out even when it is unusable; only the return value tells the
    // caller. A missing version takes the default and so counts as the same version.
    const Row rows[] = {
        {"same version", true, 0x00010000, FALSE, 0x00010000, TRUE},
        {"other version, no conversion", true, 0x00020003, FALSE, 0x00020003, FALSE},
        {"other version, conversion allowed", true, 0x00020003, TRUE, 0x00020003, TRUE},
        {"no version stored: the default", false, 0, FALSE, 0x00010000, TRUE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CPropExchange out = CPropExchange::ForSaving();
        // The exchange takes its variable by reference, so the constant row value needs a copy.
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
    // No bytes at all is a valid set without properties, whereas the magic alone, with no count
    // after it, is refused in the next test.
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
    // Most rows damage a good set in one place. The layout is four magic bytes, a four-byte count
    // with the low byte first, then for each property a two-byte name length, the name and a
    // four-byte value.
    std::vector<BYTE> trailing = good;
    trailing.push_back(0);
    std::vector<BYTE> wrongMagic = good;
    wrongMagic[0] = 'X';
    std::vector<BYTE> countTooLarge = good;
    // Byte 4 is the low byte of the count. The good set holds two properties, the version and the
    // extent, so 3 announces one too many.
    countTooLarge[4] = 3;
    std::vector<BYTE> duplicate = {'D', 'U', 'P', 'X', 2, 0, 0, 0,  //
                                   1,   0,   'a', 1,   0, 0, 0,     //
                                   1,   0,   'a', 2,   0, 0, 0};
    // The length field says 65535 while a single byte follows, so a reader must compare the length
    // with what is left before taking the name.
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

TEST(CPropExchange, AStreamGivesItsSetAndIsLeftRightAfterIt) {
    std::vector<BYTE> bytes = SavedSet(0x00010000, 640);
    const std::size_t length = bytes.size();
    // This byte belongs to whatever follows the set in the stream. ForLoading refuses such a
    // trailing byte, but a stream reader must stop in front of it and leave it unread.
    bytes.push_back(0x5A);
    const auto stream = duvo::ole::MakeCom<duvo::ole::MemoryStream>(bytes);
    HRESULT hr = E_FAIL;
    std::optional<CPropExchange> px = CPropExchange::ForLoadingStream(stream.get(), &hr);
    ASSERT_TRUE(px);
    EXPECT_EQ(hr, S_OK);
    LONG extent = 0;
    px->ExchangeLong("_ExtentX", extent, 0);
    EXPECT_EQ(extent, 640);
    ULONGLONG position = 0;
    // Moving by 0 from the current position only reports where the stream stands.
    stream->Seek(0, STREAM_SEEK_CUR, &position);
    EXPECT_EQ(position, length);

    struct Row {
        const char* note;
        std::vector<BYTE> bytes;
        bool loads;
    };
    // An empty stream loads as the empty set, but three bytes are already a broken one. The cut
    // after 10 bytes leaves the header and the first name length without the name.
    const Row rows[] = {
        {"at its end: the empty set", {}, true},
        {"a set cut short", std::vector<BYTE>(bytes.begin(), bytes.begin() + 10), false},
        {"no set", {'D', 'U', 'P'}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const auto s = duvo::ole::MakeCom<duvo::ole::MemoryStream>(row.bytes);
        std::optional<CPropExchange> in = CPropExchange::ForLoadingStream(s.get(), &hr);
        EXPECT_EQ(in.has_value(), row.loads);
        EXPECT_EQ(hr, row.loads ? S_OK : E_FAIL);
    }
    EXPECT_FALSE(CPropExchange::ForLoadingStream(nullptr, &hr));
    // A null stream has its own error code, distinct from the E_FAIL given for malformed contents.
    EXPECT_EQ(hr, E_POINTER);
}

TEST(CPropExchange, ABagGivesEachPropertyAsItIsAskedFor) {
    CPropExchange out = CPropExchange::ForSaving();
    DWORD version = 0x00010000;
    LONG width = 320;
    out.ExchangeVersion(version, version, FALSE);
    out.ExchangeLong("_ExtentX", width, 0);
    const auto bag = duvo::ole::MakeCom<duvo::ole::PropertyBag>();
    ASSERT_EQ(out.WriteTo(bag.get()), S_OK);
    // The version is an entry like the others and comes first because it was exchanged first.
    ASSERT_EQ(bag->Entries().size(), 2u);
    EXPECT_EQ(bag->Entries()[1].name, u"_ExtentX");
    EXPECT_EQ(bag->Entries()[1].value.get().lVal, 320);

    // Both values are texts. "480" converts to a number, while "haut" does not, so asking for
    // Marge yields the default 7.
    duvo::ole::ComVariant text = duvo::ole::ComVariant::Utf8("480");
    duvo::ole::ComVariant word = duvo::ole::ComVariant::Utf8("haut");
    bag->Write(u"_extenty", &text.get());
    bag->Write(u"Marge", &word.get());
    CPropExchange in = CPropExchange::ForLoadingBag(bag.get());
    struct Row {
        const char* name;
        LONG expected;
    };
    const Row rows[] = {
        {"_ExtentX", 320},
        {"_ExtentY", 480},  // another case, a number as text
        {"Marge", 7},       // no number: the default
        {"Absente", 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LONG value = 0;
        in.ExchangeLong(row.name, value, 7);
        EXPECT_EQ(value, row.expected);
    }
    DWORD loaded = 0;
    // The version is asked for last although it was written first: a bag is looked up by name, so
    // the order of the calls is free.
    EXPECT_TRUE(in.ExchangeVersion(loaded, 0x00010000, FALSE));
    EXPECT_EQ(loaded, 0x00010000u);
    EXPECT_EQ(out.WriteTo(nullptr), E_POINTER);
}
