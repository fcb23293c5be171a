/*
 * Checks how variants are converted, read through references, copied and cleared, by calling the
 * Variant functions on ComVariant wrappers and on raw VARIANT structures. Results are compared as
 * the text that VariantText makes of them, which shows type and value at once. Ownership is
 * checked through the reference counts of fake COM objects and by comparing the pointers held by a
 * copy and its source. Raw VARIANTs that own a string or an array are cleared by hand, while the
 * wrappers release what they hold when they go out of scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "FakePlanner.h"
#include "TestObjects.h"
#include "platform/ole/ComVariant.h"
#include "platform/ole/SafeArray.h"
#include "support/VariantText.h"

using duvo::test::VariantText;

using duvo::ole::ComBstr;
using duvo::ole::ComVariant;

namespace {

// Makes a text variant from a UTF-8 literal, which keeps the table rows short; the variant owns
// its string.
ComVariant Str(const char* utf8) { return ComVariant::Utf8(utf8); }

TEST(VariantChangeType, CoercesWhatHostsPass) {
    const auto planner = duvo::ole::MakeCom<fake::FakePlanner>();
    const auto opaque = duvo::ole::MakeCom<fake::Opaque>();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        // The rows hold references of their own to planner and opaque, so the table lives in an
        // inner block that ends before the counts are read.
        struct Row {
            const char* note;
            ComVariant source;
            VARTYPE target;
            HRESULT hr;
            // Left empty in rows that fail, where the check below expects an untouched result
            // instead.
            const char* expected;  // VariantText() of the result
        };
        // Rounding comes before the range check, and halves go to the even neighbour: 2147483647.5
        // becomes 2147483648 and overflows, while -2147483648.5 becomes -2147483648 and still
        // fits. Text follows the same rule, so "4.5" gives 4 and ".75" gives 1. A number that
        // doesn't fit the target gives DISP_E_OVERFLOW, and text that isn't wholly a number, apart
        // from spaces around it, gives DISP_E_TYPEMISMATCH. True is -1 as a number and as text,
        // and anything nonzero becomes true, even 0.5.
        const Row rows[] = {
            {"short to long", ComVariant::Short(-5), VT_I4, S_OK, "I4 -5"},
            {"byte to long", ComVariant::Byte(200), VT_I4, S_OK, "I4 200"},
            {"empty to long", ComVariant(), VT_I4, S_OK, "I4 0"},
            {"true to long", ComVariant::Bool(true), VT_I4, S_OK, "I4 -1"},
            {"false to long", ComVariant::Bool(false), VT_I4, S_OK, "I4 0"},
            {"double rounds half to even, down", ComVariant::Double(2.5), VT_I4, S_OK, "I4 2"},
            {"double rounds half to even, up", ComVariant::Double(3.5), VT_I4, S_OK, "I4 4"},
            {"negative half", ComVariant::Double(-2.5), VT_I4, S_OK, "I4 -2"},
            {"double near the top", ComVariant::Double(2147483647.4), VT_I4, S_OK, "I4 2147483647"},
            {"double past the top", ComVariant::Double(2147483647.5), VT_I4, DISP_E_OVERFLOW, ""},
            {"double at the bottom", ComVariant::Double(-2147483648.5), VT_I4, S_OK, "I4 -2147483648"},
            {"huge double", ComVariant::Double(1e10), VT_I4, DISP_E_OVERFLOW, ""},
            {"not a number", ComVariant::Double(nan), VT_I4, DISP_E_OVERFLOW, ""},
            {"numeric text", Str("42"), VT_I4, S_OK, "I4 42"},
            {"text with spaces and sign", Str("  -17 "), VT_I4, S_OK, "I4 -17"},
            {"text with plus sign", Str("+8"), VT_I4, S_OK, "I4 8"},
            {"text with fraction", Str("4.5"), VT_I4, S_OK, "I4 4"},
            {"text with exponent", Str("1e3"), VT_I4, S_OK, "I4 1000"},
            {"text fraction only", Str(".75"), VT_I4, S_OK, "I4 1"},
            {"text at the bottom", Str("-2147483648"), VT_I4, S_OK, "I4 -2147483648"},
            {"text past the top", Str("2147483648"), VT_I4, DISP_E_OVERFLOW, ""},
            {"text beyond double", Str("1e999"), VT_I4, DISP_E_OVERFLOW, ""},
            {"text below double", Str("1e-999"), VT_I4, S_OK, "I4 0"},
            {"text with letters after", Str("12abc"), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"empty text", Str(""), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"blank text", Str("   "), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"word", Str("abc"), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"exponent without digits", Str("1e"), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"point alone", Str("."), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"decimal comma", Str("1,5"), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"hexadecimal", Str("0x10"), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"infinity word", Str("inf"), VT_I4, DISP_E_TYPEMISMATCH, ""},
            {"object to long", ComVariant::Dispatch(planner.get()), VT_I4, DISP_E_TYPEMISMATCH, ""},

            {"long to short", ComVariant::Long(-32768), VT_I2, S_OK, "I2 -32768"},
            {"long past short", ComVariant::Long(40000), VT_I2, DISP_E_OVERFLOW, ""},
            {"text past short", Str("32768"), VT_I2, DISP_E_OVERFLOW, ""},

            {"long to byte", ComVariant::Long(255), VT_UI1, S_OK, "UI1 255"},
            {"long past byte", ComVariant::Long(256), VT_UI1, DISP_E_OVERFLOW, ""},
            {"negative to byte", ComVariant::Long(-1), VT_UI1, DISP_E_OVERFLOW, ""},

            {"long to double", ComVariant::Long(7), VT_R8, S_OK, "R8 7"},
            {"text to double", Str("2.5"), VT_R8, S_OK, "R8 2.5"},
            {"small text to double", Str("-1e-3"), VT_R8, S_OK, "R8 -0.001"},
            {"true to double", ComVariant::Bool(true), VT_R8, S_OK, "R8 -1"},
            {"text beyond double to double", Str("1e400"), VT_R8, DISP_E_OVERFLOW, ""},
            {"word to double", Str("x"), VT_R8, DISP_E_TYPEMISMATCH, ""},

            {"zero to bool", ComVariant::Long(0), VT_BOOL, S_OK, "BOOL 0"},
            {"nonzero to bool", ComVariant::Long(5), VT_BOOL, S_OK, "BOOL -1"},
            {"fraction to bool", ComVariant::Double(0.5), VT_BOOL, S_OK, "BOOL -1"},
            {"True to bool", Str("True"), VT_BOOL, S_OK, "BOOL -1"},
            {"false with spaces to bool", Str(" false "), VT_BOOL, S_OK, "BOOL 0"},
            {"numeric text to bool", Str("2"), VT_BOOL, S_OK, "BOOL -1"},
            {"word to bool", Str("yes"), VT_BOOL, DISP_E_TYPEMISMATCH, ""},
            {"empty to bool", ComVariant(), VT_BOOL, S_OK, "BOOL 0"},

            {"long to text", ComVariant::Long(-42), VT_BSTR, S_OK, "BSTR \"-42\""},
            {"short to text", ComVariant::Short(7), VT_BSTR, S_OK, "BSTR \"7\""},
            {"tenth to text", ComVariant::Double(0.1), VT_BSTR, S_OK, "BSTR \"0.1\""},
            {"big double to text", ComVariant::Double(1e20), VT_BSTR, S_OK, "BSTR \"1E+20\""},
            {"whole double to text", ComVariant::Double(3.0), VT_BSTR, S_OK, "BSTR \"3\""},
            {"third to text", ComVariant::Double(1.0 / 3), VT_BSTR, S_OK, "BSTR \"0.333333333333333\""},
            {"negative zero to text", ComVariant::Double(-0.0), VT_BSTR, S_OK, "BSTR \"0\""},
            {"true to text", ComVariant::Bool(true), VT_BSTR, S_OK, "BSTR \"-1\""},
            {"empty to text", ComVariant(), VT_BSTR, S_OK, "BSTR \"\""},
            {"object to text", ComVariant::Dispatch(planner.get()), VT_BSTR, DISP_E_TYPEMISMATCH, ""},

            {"unknown of a dispatch object", ComVariant::Unknown(planner.As<IUnknown>().get()), VT_DISPATCH,
             S_OK, "DISPATCH"},
            {"unknown without dispatch", ComVariant::Unknown(opaque.As<IUnknown>().get()), VT_DISPATCH,
             DISP_E_TYPEMISMATCH, ""},
            {"null unknown to dispatch", ComVariant::Unknown(nullptr), VT_DISPATCH, S_OK, "DISPATCH null"},
            {"empty to dispatch", ComVariant(), VT_DISPATCH, S_OK, "DISPATCH null"},
            {"long to dispatch", ComVariant::Long(1), VT_DISPATCH, DISP_E_TYPEMISMATCH, ""},
            {"dispatch to unknown", ComVariant::Dispatch(planner.get()), VT_UNKNOWN, S_OK, "UNKNOWN"},

            {"anything to empty", Str("x"), VT_EMPTY, S_OK, "EMPTY"},
            {"to a variant", ComVariant::Long(1), VT_VARIANT, DISP_E_BADVARTYPE, ""},
            {"to a reference", ComVariant::Long(1), VT_BYREF | VT_I4, DISP_E_BADVARTYPE, ""},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.note);
            // A fresh result for each row, so that what one conversion leaves can't hide a failure
            // of the next.
            ComVariant out;
            EXPECT_EQ(VariantChangeType(&out.get(), &row.source.get(), 0, row.target), row.hr);
            // A failed conversion must leave the result as it was, here the EMPTY it was
            // constructed with.
            EXPECT_EQ(VariantText(out.get()), SUCCEEDED(row.hr) ? row.expected : "EMPTY");
        }
    }
    // Every reference taken by a coercion or a row was given back.
    EXPECT_EQ(fake::RefCount(planner.get()), 1u);
    // One reference is left, the one held by the local smart pointer; a higher count would mean a
    // leak, a lower one a release too many.
    EXPECT_EQ(fake::RefCount(opaque.get()), 1u);
}

// A VT_BYREF source is followed for one level: to a plain value, or to a variant whose own value
// is then converted. A variant reference that leads to another reference is refused.
TEST(VariantChangeType, ReadsThroughReferences) {
    LONG n = 9;
    VARIANT inner;
    VariantInit(&inner);
    inner.vt = VT_BSTR;
    // Inner is the only one of these variants that owns memory; the others just point at locals of
    // this test, which must outlive the calls.
    inner.bstrVal = SysAllocString(u"12");
    VARIANT byLong{};
    byLong.vt = VT_BYREF | VT_I4;
    byLong.plVal = &n;
    VARIANT byVariant{};
    byVariant.vt = VT_BYREF | VT_VARIANT;
    byVariant.pvarVal = &inner;
    // Two steps away from the text: nested points to byVariant, which points to inner.
    VARIANT nested{};
    nested.vt = VT_BYREF | VT_VARIANT;
    nested.pvarVal = &byVariant;
    // The braces zero the structure, so plVal is null although the type promises a long; this must
    // come back as E_POINTER rather than be read.
    VARIANT dangling{};
    dangling.vt = VT_BYREF | VT_I4;

    struct Row {
        const char* note;
        const VARIANT* source;
        VARTYPE target;
        HRESULT hr;
        const char* expected;
    };
    const Row rows[] = {
        {"reference to a long", &byLong, VT_BSTR, S_OK, "BSTR \"9\""},
        {"reference to a variant", &byVariant, VT_I4, S_OK, "I4 12"},
        {"reference to a reference to a variant", &nested, VT_I4, DISP_E_BADVARTYPE, "EMPTY"},
        {"reference to nothing", &dangling, VT_I4, E_POINTER, "EMPTY"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        ComVariant out;
        // The source goes in raw, with its VT_BYREF flag, so the conversion itself has to follow
        // the pointer.
        EXPECT_EQ(VariantChangeType(&out.get(), row.source, 0, row.target), row.hr);
        EXPECT_EQ(VariantText(out.get()), row.expected);
    }
    // Conversion only reads through the reference: the long and the text behind it keep both type
    // and value.
    EXPECT_EQ(n, 9);
    EXPECT_EQ(VariantText(inner), "BSTR \"12\"");
    // Frees the string allocated above; a plain VARIANT has no destructor to do it.
    VariantClear(&inner);
}

TEST(VariantChangeType, ConvertsInPlaceAndKeepsTheDestinationOnFailure) {
    ComVariant v = Str("41");
    // Source and destination are the same variant, so the text has to be read before the
    // destination is cleared to take the number.
    ASSERT_EQ(VariantChangeType(&v.get(), &v.get(), 0, VT_I4), S_OK);
    EXPECT_EQ(VariantText(v.get()), "I4 41");

    ComVariant dest = Str("kept");
    // The temporary lives until the end of the full expression, so its address holds for the whole
    // call. The conversion fails before the destination is touched, which is why the old text
    // survives.
    EXPECT_EQ(VariantChangeType(&dest.get(), &Str("nope").get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantText(dest.get()), "BSTR \"kept\"");

    // A source whose own type is unknown is reported as a bad type, unlike the text above, which
    // has a known type but no numeric value.
    VARIANT bad{};
    bad.vt = 99;
    EXPECT_EQ(VariantChangeType(&dest.get(), &bad, 0, VT_I4), DISP_E_BADVARTYPE);
}

// A copy must be able to outlive its source: objects gain a reference, strings and arrays are
// duplicated. References are the exception, since they own nothing.
TEST(Variant, CopiesOwnWhatTheyHold) {
    const auto planner = duvo::ole::MakeCom<fake::FakePlanner>();
    {
        ComVariant object = ComVariant::Dispatch(planner.get());
        // One count for the local smart pointer and one for the variant; the copy below makes it
        // three, and clearing that copy gives back just its own.
        EXPECT_EQ(fake::RefCount(planner.get()), 2u);
        ComVariant copy = object;
        EXPECT_EQ(fake::RefCount(planner.get()), 3u);
        copy.Clear();
        EXPECT_EQ(fake::RefCount(planner.get()), 2u);
    }
    // The block's end destroyed both variants: object released its reference, and copy, already
    // cleared, had none left to release.
    EXPECT_EQ(fake::RefCount(planner.get()), 1u);

    ComVariant text = Str("abc");
    ComVariant textCopy = text;
    // Two separate strings with the same content; a shared pointer would be freed twice when both
    // variants are destroyed.
    EXPECT_NE(text.get().bstrVal, textCopy.get().bstrVal);
    EXPECT_EQ(VariantText(textCopy.get()), "BSTR \"abc\"");

    VARIANT array;
    VariantInit(&array);
    array.vt = VT_ARRAY | VT_UI1;
    // A byte array with lower bound 0 and three elements, owned by the raw variant until the
    // VariantClear below.
    array.parray = SafeArrayCreateVector(VT_UI1, 0, 3);
    ComVariant arrayCopy(array);
    EXPECT_NE(arrayCopy.get().parray, array.parray);
    EXPECT_EQ(VariantText(arrayCopy.get()), "ARRAY 3 bytes");
    // The source array is freed here while arrayCopy is still alive, and arrayCopy later frees its
    // own duplicate.
    EXPECT_EQ(VariantClear(&array), S_OK);

    LONG n = 5;
    VARIANT ref{};
    ref.vt = VT_BYREF | VT_I4;
    // The long stays on the stack and belongs to neither variant, so clearing refCopy must not try
    // to free it.
    ref.plVal = &n;
    ComVariant refCopy(ref);
    EXPECT_EQ(refCopy.get().plVal, &n);  // a reference copies as the same reference
}

// Unknown types are refused rather than treated as empty, because their contents can't be released
// or duplicated correctly.
TEST(Variant, ClearRefusesTypesItDoesNotKnow) {
    VARIANT bad{};
    // Each half is a valid value, but a reference has to say what it refers to, so the combination
    // is refused.
    bad.vt = VT_BYREF | VT_EMPTY;
    EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);
    bad.vt = 99;
    EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);
    // The refusal leaves the variant as it was; a successful clear would have set the type to
    // VT_EMPTY.
    EXPECT_EQ(bad.vt, 99);
    ComVariant dest;
    EXPECT_EQ(VariantCopy(&dest.get(), &bad), DISP_E_BADVARTYPE);
    // The failed copy leaves nothing of the unknown type in the destination, whose destructor will
    // clear it later.
    EXPECT_EQ(dest.vt(), VT_EMPTY);
}

}  // namespace
