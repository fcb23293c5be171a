// The control's property set saved by its container and given to a new
// control: through a stream (the bytes the control has always saved, which
// it reads as they were), through a property bag (named longs), with the
// fourteen properties back at their defaults, as nothing but the version
// and the extent is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "embedding/Container.h"
#include "platform/ole/IPersist.h"
#include "platform/ole/MemoryStream.h"
#include "platform/ole/PropertyBag.h"
#include "support/VariantText.h"

using namespace embedding_test;
using duvo::ole::MakeCom;
using duvo::ole::MemoryStream;
using duvo::ole::PropertyBag;

namespace {

// A saved property set: "DUPX", the count, then each name and 32-bit value.
std::vector<BYTE> PropertySet(const std::vector<std::pair<std::string, DWORD>>& properties) {
    std::vector<BYTE> out = {'D', 'U', 'P', 'X'};
    const auto put = [&out](DWORD v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(v >> (8 * i)));
    };
    put(static_cast<DWORD>(properties.size()), 4);
    for (const auto& [name, value] : properties) {
        put(static_cast<DWORD>(name.size()), 2);
        out.insert(out.end(), name.begin(), name.end());
        put(value, 4);
    }
    return out;
}

// A control with changed properties, as a host leaves it.
void Change(const Container& c) {
    EXPECT_EQ(c.Put(u"iniNbJours", L(5)).hr, S_OK);
    EXPECT_EQ(c.Put(u"iniPremierJour", S("20050502")).hr, S_OK);
    EXPECT_EQ(c.Put(u"iniCouleurFond", L(0x00FF00)).hr, S_OK);
}

// The properties Change changed are back at their defaults.
void ExpectDefaults(const Container& c) {
    EXPECT_EQ(c.Get(u"iniNbJours").result.get().lVal, 20);
    EXPECT_EQ(duvo::test::VariantText(c.Get(u"iniPremierJour").result.get()), "BSTR \"20050220\"");
    EXPECT_EQ(c.Get(u"iniCouleurFond").result.get().lVal, 0xFFFFFF);
}

}  // namespace

TEST(Persistence, ThroughAStreamTheSetOfEverySaveAndTheDefaults) {
    Container saved(CSize(320, 200));
    ASSERT_EQ(saved.Create(), S_OK);
    Change(saved);
    const auto persist = saved.As<IPersistStreamInit>();
    EXPECT_EQ(persist->IsDirty(), S_OK);
    const auto stream = MakeCom<MemoryStream>();
    ULONGLONG size = 0;
    EXPECT_EQ(persist->GetSizeMax(&size), S_OK);
    ASSERT_EQ(saved.site->Save(stream.get()), S_OK);
    EXPECT_EQ(stream->Bytes(), PropertySet({{"_Version", 0x00010000}, {"_ExtentX", 320}, {"_ExtentY", 200}}))
        << "the version 1.0, then the extent";
    EXPECT_EQ(size, stream->Bytes().size());
    EXPECT_EQ(persist->IsDirty(), S_FALSE) << "saved";

    // The stream holds more after the set: the control reads its own only.
    const BYTE after[] = {0xAB, 0xCD};
    stream->Write(after, sizeof after, nullptr);
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    Container loaded;
    ASSERT_EQ(loaded.Create(stream.get()), S_OK);
    ExpectDefaults(loaded);
    EXPECT_EQ(loaded.As<IPersistStreamInit>()->IsDirty(), S_FALSE);
    BYTE next = 0;
    stream->Read(&next, 1, nullptr);
    EXPECT_EQ(next, 0xAB) << "the position left right after the set";
}

TEST(Persistence, ThroughAStreamEveryEarlierSetLoadsAndOtherBytesAreRefused) {
    struct Row {
        const char* note;
        std::vector<BYTE> bytes;
        HRESULT hr;
    };
    const Row rows[] = {
        {"the set of every save",
         PropertySet({{"_Version", 0x00010000}, {"_ExtentX", 640}, {"_ExtentY", 480}}), S_OK},
        {"a set of the version only", PropertySet({{"_Version", 0x00010000}}), S_OK},
        {"another version, converted", PropertySet({{"_Version", 0x00020003}}), S_OK},
        {"the empty set: nothing at all", {}, S_OK},
        {"not a set", {'P', 'K', 3, 4, 0, 0, 0, 0}, E_FAIL},
        {"a set cut short",
         [] {
             std::vector<BYTE> b = PropertySet({{"_Version", 0x00010000}});
             b.pop_back();
             return b;
         }(),
         E_FAIL},
        {"a name twice", PropertySet({{"_Version", 1}, {"_Version", 2}}), E_FAIL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Container c;
        const auto stream = MakeCom<MemoryStream>(row.bytes);
        EXPECT_EQ(c.Create(stream.get()), row.hr);
        if (FAILED(row.hr)) {
            EXPECT_EQ(c.site->GetControlUnknown(), nullptr) << "no control is left";
            continue;
        }
        ExpectDefaults(c);
        EXPECT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
        c.system.RunUntilIdle();
        CRect window;
        CWnd::FromHandle(c.site->GetControlWindow())->GetWindowRect(&window);
        EXPECT_EQ(window.Size(), CSize(600, 400)) << "the site gives its size, whatever was saved";
    }
}

TEST(Persistence, ThroughAPropertyBagNamedLongsAndTheDefaults) {
    Container saved(CSize(320, 200));
    ASSERT_EQ(saved.Create(), S_OK);
    Change(saved);
    const auto bag = MakeCom<PropertyBag>();
    ASSERT_EQ(saved.site->Save(bag.get()), S_OK);
    std::vector<std::string> entries;
    for (const PropertyBag::Entry& e : bag->Entries())
        entries.push_back(std::string(e.name.begin(), e.name.end()) + " " +
                          duvo::test::VariantText(e.value.get()));
    EXPECT_EQ(entries, (std::vector<std::string>{"_Version I4 65536", "_ExtentX I4 320", "_ExtentY I4 200"}));
    EXPECT_EQ(saved.As<IPersistStreamInit>()->IsDirty(), S_FALSE);

    Container loaded;
    ASSERT_EQ(loaded.Create(bag.get()), S_OK);
    ExpectDefaults(loaded);

    // A bag written by hand (names in another case, numbers as texts, a
    // value that is no number, a property of nobody's) loads all the same.
    const auto written = MakeCom<PropertyBag>(std::vector<PropertyBag::Entry>{
        {u"_version", ComVariant::Utf8("65536")},
        {u"_EXTENTX", ComVariant::Utf8("250")},
        {u"_ExtentY", ComVariant::Utf8("haut")},
        {u"Couleur", L(3)},
    });
    Container byHand;
    ASSERT_EQ(byHand.Create(written.get()), S_OK);
    ExpectDefaults(byHand);
}
