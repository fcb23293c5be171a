// What a container keeps an object's state in: a stream in memory (read and
// written from a position that moves) and a property bag in memory (named
// values, read back as the type the reader asks for).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ole/MemoryStream.h"
#include "platform/ole/PropertyBag.h"
#include "platform/ole/Utf16.h"
#include "support/VariantText.h"

using duvo::ole::ComVariant;
using duvo::ole::MakeCom;
using duvo::ole::MemoryStream;
using duvo::ole::PropertyBag;

// The position decides what follows: the reads move it from 0 to 2 and then to 3, the end. Seeking
// 2 back from the end gives 1, and writing two bytes there overwrites the 2 and the 3 and leaves
// it at 3 again.
TEST(MemoryStream, ReadsAndWritesFromAPositionThatMoves) {
    const BYTE initial[] = {1, 2, 3};
    const auto stream = MakeCom<MemoryStream>(initial);
    BYTE buffer[8] = {};
    ULONG count = 99;
    EXPECT_EQ(stream->Read(buffer, 2, &count), S_OK);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(buffer[1], 2);
    // Eight bytes are asked for and one is left. A short read still succeeds, so a reader must
    // look at the count and not at the result to notice the end.
    EXPECT_EQ(stream->Read(buffer, 8, &count), S_OK);
    EXPECT_EQ(count, 1u) << "what is left, at the end";
    EXPECT_EQ(stream->Read(buffer, 8, &count), S_OK);
    EXPECT_EQ(count, 0u);

    const BYTE more[] = {7, 8};
    ULONGLONG position = 0;
    EXPECT_EQ(stream->Seek(-2, STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(stream->Write(more, 2, &count), S_OK) << "over the end";
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(stream->Bytes(), (std::vector<BYTE>{1, 7, 8}));
    // From 3, two further is 5, while the stream holds three bytes. The one byte written there
    // makes the size 6, with zeros at 3 and 4.
    EXPECT_EQ(stream->Seek(2, STREAM_SEEK_CUR, &position), S_OK);
    EXPECT_EQ(position, 5u) << "past the end";
    EXPECT_EQ(stream->Write(more, 1, nullptr), S_OK);
    EXPECT_EQ(stream->Bytes(), (std::vector<BYTE>{1, 7, 8, 0, 0, 7})) << "the gap filled with zeros";
}

TEST(MemoryStream, RefusesWhatItCannotDoAndChangesNothing) {
    const BYTE initial[] = {1, 2, 3};
    const auto stream = MakeCom<MemoryStream>(initial);
    ULONGLONG position = 99;
    EXPECT_EQ(stream->Seek(-1, STREAM_SEEK_SET, &position), STG_E_INVALIDFUNCTION) << "before the start";
    EXPECT_EQ(stream->Seek(0, 3, &position), STG_E_INVALIDFUNCTION) << "no such origin";
    // A refused seek leaves the caller's variable alone, unlike the refused write below, which
    // sets its count to 0.
    EXPECT_EQ(position, 99u);
    // The seek alone is accepted at 2^31 - 1; it is the write of one more byte that would pass the
    // limit.
    EXPECT_EQ(stream->Seek(0x7FFFFFFF, STREAM_SEEK_SET, nullptr), S_OK);
    const BYTE one = 1;
    ULONG written = 99;
    EXPECT_EQ(stream->Write(&one, 1, &written), STG_E_MEDIUMFULL) << "beyond 2^31 - 1 bytes";
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(stream->Read(nullptr, 1, nullptr), E_POINTER);
    EXPECT_EQ(stream->Write(nullptr, 1, nullptr), E_POINTER);
    EXPECT_EQ(stream->Bytes(), (std::vector<BYTE>{1, 2, 3}));
}

TEST(PropertyBag, ReadsValuesBackAsTheReaderAsks) {
    const auto bag = MakeCom<PropertyBag>();
    ComVariant width = ComVariant::Long(320);
    ComVariant name = ComVariant::Utf8("42");
    ASSERT_EQ(bag->Write(u"Largeur", &width.get()), S_OK);
    ASSERT_EQ(bag->Write(u"Nom", &name.get()), S_OK);
    ComVariant replaced = ComVariant::Long(640);
    ASSERT_EQ(bag->Write(u"LARGEUR", &replaced.get()), S_OK) << "names ignore case";
    ASSERT_EQ(bag->Entries().size(), 2u);
    EXPECT_EQ(std::u16string(bag->Entries()[0].name), u"Largeur") << "kept in the place first written";

    struct Row {
        const char16_t* name;
        VARTYPE asked;
        HRESULT hr;
        const char* value;  // the variant after the read
    };
    // VT_EMPTY asks for the value in its stored type. The other types convert: the text "42" is
    // read as the number 42, and 640 as text. A name that is missing must leave the caller's
    // variant as it was, hence the -7.
    const Row rows[] = {
        {u"largeur", VT_EMPTY, S_OK, "I4 640"},
        {u"Nom", VT_I4, S_OK, "I4 42"},
        {u"Largeur", VT_BSTR, S_OK, "BSTR \"640\""},
        {u"Hauteur", VT_I4, E_INVALIDARG, "I4 -7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(duvo::ole::Utf16ToUtf8(row.name));
        ComVariant v;
        v.get().vt = row.asked;
        v.get().lVal = -7;
        // bstrVal shares its storage with lVal, so the -7 would be taken for a string pointer, and
        // freed as one when the variant is cleared. Null is a valid BSTR.
        if (row.asked == VT_BSTR) v.get().bstrVal = nullptr;
        EXPECT_EQ(bag->Read(row.name, &v.get()), row.hr);
        EXPECT_EQ(duvo::test::VariantText(v.get()), row.value);
    }
    ComVariant text = ComVariant::Utf8("haut");
    ASSERT_EQ(bag->Write(u"Nom", &text.get()), S_OK);
    ComVariant number;
    number.get().vt = VT_I4;
    number.get().lVal = 5;
    // Unlike "42" above, "haut" has no numeric value, so the conversion fails.
    EXPECT_EQ(bag->Read(u"Nom", &number.get()), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(duvo::test::VariantText(number.get()), "I4 5") << "left as it was";
}

TEST(PropertyBag, KeepsNoReferenceAndNoNull) {
    const auto bag = MakeCom<PropertyBag>();
    LONG value = 3;
    VARIANT reference;
    // A by-reference variant holds the address of the caller's variable, here a local, and not a
    // value that could be kept.
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &value;
    EXPECT_EQ(bag->Write(u"Ref", &reference), DISP_E_BADVARTYPE);
    ComVariant v = ComVariant::Long(1);
    EXPECT_EQ(bag->Write(nullptr, &v.get()), E_POINTER);
    EXPECT_EQ(bag->Write(u"x", nullptr), E_POINTER);
    EXPECT_EQ(bag->Read(u"x", nullptr), E_POINTER);
    // The refused writes must not leave a half-made entry behind, not even the name "x" without a
    // value.
    EXPECT_TRUE(bag->Entries().empty());
}
