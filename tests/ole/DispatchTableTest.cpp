/*
 * Exercises name lookup and calls through a dispatch table, with a FakePlanner as the object and a
 * small throwing class for the exception paths. Many of the tests walk a list of rows, send them
 * through Invoke and compare the HRESULT and the returned variant with what the row expects. Rows
 * of one test share one planner, so a write in one row is still there in the next, while gtest
 * builds a fresh fixture for the next test. The refusal tests also look at the planner's own
 * fields, because an error code alone would not show a half-done call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "FakePlanner.h"
#include "Invoke.h"
#include "TestObjects.h"
#include "platform/ole/DispatchTable.h"
#include "support/VariantText.h"

using duvo::test::VariantText;

using duvo::ole::ComVariant;
using fake::FakePlanner;
using fake::Invoke;

namespace {

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;
constexpr WORD kCall = DISPATCH_METHOD;

// These two builders keep the argument lists short enough to read as table rows; the number
// arrives as a VT_I4 and the text, given in UTF-8, as a VT_BSTR.
ComVariant L(LONG v) { return ComVariant::Long(v); }
ComVariant S(const char* utf8) { return ComVariant::Utf8(utf8); }

// gtest constructs this class anew for each test, so the planner starts from its initial field
// values and no test depends on another having run.
class DispatchTableFixture : public ::testing::Test {
protected:
    duvo::ole::ComPtr<FakePlanner> planner = duvo::ole::MakeCom<FakePlanner>();
    // Members are initialised in declaration order, so this must stay below planner. It is a plain
    // pointer that relies on planner to keep the object alive.
    IDispatch* object = planner.get();
};

using DispatchTable = DispatchTableFixture;

// Lookup must ignore ASCII case yet still demand the whole name: "DAYS" finds 1, "Dayz" and the
// empty name find nothing.
TEST_F(DispatchTable, FindsMembersByNameInAnyCase) {
    struct Row {
        const char16_t* name;
        HRESULT hr;
        DISPID id;
    };
    const Row rows[] = {
        {u"Days", S_OK, 1},
        {u"days", S_OK, 1},
        {u"DAYS", S_OK, 1},
        {u"addrow", S_OK, 10},
        {u"Refresh", S_OK, DISPID_REFRESH},
        {u"Dayz", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {u"", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {u"D\u00C4YS", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},  // only ASCII letters fold
    };
    for (const Row& row : rows) {
        // Labels a failure with the row's name. Copying char16_t to char cuts each unit to its low
        // byte, which is good enough for a message.
        SCOPED_TRACE(std::string(row.name, row.name + std::char_traits<char16_t>::length(row.name)));
        LPOLESTR names[] = {const_cast<LPOLESTR>(row.name)};
        // No row expects this number, so a lookup that returns without writing the output fails
        // the check below. Failed lookups have to store DISPID_UNKNOWN.
        DISPID id = 12345;
        EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), row.hr);
        EXPECT_EQ(id, row.id);
    }
}

// The first name is a member and the others would be parameters. Since parameter names are not
// resolved, the call fails as a whole, yet the member's id 11 is still delivered in the first
// slot.
TEST_F(DispatchTable, KnowsNoParameterNamesAndNoOtherInterface) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"AddTask"), const_cast<LPOLESTR>(u"Id")};
    DISPID ids[2] = {0, 0};
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 2, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], 11);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);
    // The interface argument is reserved in IDispatch and has to be IID_NULL; a real interface id
    // is refused even though the name itself exists.
    EXPECT_EQ(object->GetIDsOfNames(fake::IID_DPlanner, names, 1, 0, ids), DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 0, 0, ids), E_INVALIDARG);
}

// Each row puts a value of one type and reads the property back, so the text in the last column
// shows the declared type of the property and not the type that was passed in.
TEST_F(DispatchTable, WritesAndReadsPropertiesThroughCoercionsAndChangeHandlers) {
    struct Row {
        const char* note;
        DISPID id;
        ComVariant value;
        const char* read;  // VariantText() of the get after the put
    };
    // Order matters for the checks after the loop: the last row for DISPID 2 leaves the title "5"
    // and the last one for DISPID 3 leaves the flag false. In the clamped row 0 is stored first
    // and OnDaysChanged then raises it to 1; 7.6 is rounded to 8, not cut to 7.
    const Row rows[] = {
        {"long", 1, L(31), "I4 31"},
        {"long clamped by its change handler", 1, L(0), "I4 1"},
        {"long from a numeric text", 1, S("12"), "I4 12"},
        {"long from a double", 1, ComVariant::Double(7.6), "I4 8"},
        {"text with accents", 2, S("\u00C9t\u00E9"), "BSTR \"\u00C9t\u00E9\""},
        {"text outside the code page", 2, S("a\u2192b"), "BSTR \"a?b\""},
        {"text from a long", 2, L(5), "BSTR \"5\""},
        {"bool", 3, ComVariant::Bool(true), "BOOL -1"},
        {"bool from a long", 3, L(5), "BOOL -1"},
        {"bool back to false", 3, ComVariant::Bool(false), "BOOL 0"},
        {"short", 4, ComVariant::Short(2), "I2 2"},
        {"double from a text", 5, S("1.5"), "R8 1.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(Invoke(object, row.id, kPut, {row.value}).hr, S_OK);
        const fake::Outcome got = Invoke(object, row.id, kGet);
        EXPECT_EQ(got.hr, S_OK);
        EXPECT_EQ(VariantText(got.result.get()), row.read);
    }
    // Looks at the fields directly, so that a get and a put that are wrong in the same way cannot
    // hide each other.
    EXPECT_EQ(planner->m_strTitle, "5");
    EXPECT_EQ(planner->m_bLocked, FALSE);
}

// The field holds one byte per character: the circumflexed e becomes 0xEA, the euro sign 0x80, and
// the arrow, which the code page lacks, becomes a question mark. The put still succeeds in spite
// of that loss.
TEST_F(DispatchTable, StoresTextsAsWindows1252) {
    ASSERT_EQ(Invoke(object, 2, kPut, {S("F\u00EAte \u20AC \u2192")}).hr, S_OK);
    EXPECT_EQ(planner->m_strTitle, "F\xEAte \x80 ?");
}

// AddRow declares seven parameters but sets its minimum to four. Omitted ones can only be at the
// end, and the handler reads them as zero.
TEST_F(DispatchTable, ServesAMethodWithFourToAllOfItsArguments) {
    EXPECT_EQ(Invoke(object, 10, kCall, {L(1), S("Atelier"), S("tip"), L(0xFF)}).hr, S_OK);
    EXPECT_EQ(Invoke(object, 10, kCall, {L(2), S("Four"), S("t"), L(1), L(2), L(3), L(4)}).hr, S_OK);
    EXPECT_EQ(Invoke(object, 10, kCall, {L(3), S("Five"), S("t"), L(1), L(9)}).hr, S_OK);
    // Stops the test here if a row is missing, because the lines below index the vector.
    ASSERT_EQ(planner->m_rows.size(), 3u);
    const FakePlanner::Row& four = planner->m_rows[0];
    EXPECT_EQ(four.label, "Atelier");
    EXPECT_EQ(four.colour, 0xFF);
    EXPECT_EQ(four.border, 0);  // left out: zero
    EXPECT_EQ(four.border2, 0);
    EXPECT_EQ(four.group, 0);
    const FakePlanner::Row& seven = planner->m_rows[1];
    EXPECT_EQ(seven.border, 2);
    EXPECT_EQ(seven.border2, 3);
    EXPECT_EQ(seven.group, 4);
    // The fifth argument of the third call is 9 and lands in border; the sixth and seventh were
    // not passed.
    EXPECT_EQ(planner->m_rows[2].border, 9);
    EXPECT_EQ(planner->m_rows[2].group, 0);
}

// A result takes the type declared in the table even when the handler sets none: Describe finds no
// task 99 and leaves the result alone, and the caller gets an empty BSTR instead of an empty
// variant. Only a member declared VT_EMPTY returns VT_EMPTY.
TEST_F(DispatchTable, ReturnsResultsOfTheDeclaredType) {
    planner->AddTask(7, 1, "Pose");
    struct Row {
        const char* note;
        DISPID id;
        std::vector<ComVariant> args;
        const char* result;
    };
    const Row rows[] = {
        {"bool result", 13, {}, "BOOL -1"},
        {"text result", 15, {L(7)}, "BSTR \"Pose\""},
        {"text result the handler left empty", 15, {L(99)}, "BSTR \"\""},
        {"no result", DISPID_REFRESH, {}, "EMPTY"},
        {"property computed by its handler", 6, {}, "I4 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // DISPID 6 is the one property in the list and would be refused as a method call, hence
        // the switch of flag.
        const fake::Outcome o = Invoke(object, row.id, row.id == 6 ? kGet : kCall, row.args);
        EXPECT_EQ(o.hr, S_OK);
        EXPECT_EQ(VariantText(o.result.get()), row.result);
    }
    EXPECT_EQ(planner->m_nRefreshes, 1);
}

// Everything a failed call could have changed.
struct State {
    LONG days;
    CString title;
    LONG locked;
    SHORT mode;
    double zoom;
    std::size_t rows, tasks;
    // The defaulted comparison covers every member, so a field added to this struct is compared
    // without further work here.
    friend bool operator==(const State&, const State&) = default;
};

// The values follow the declaration order of State. A new member must be added here too, or it is
// zero in both snapshots and its comparison proves nothing. Rows and tasks are compared by count,
// not by content.
State StateOf(const FakePlanner& p) {
    return {p.m_nDays, p.m_strTitle, p.m_bLocked, p.m_nMode, p.m_dZoom, p.m_rows.size(), p.m_tasks.size()};
}

// A refused call must leave the planner as it was, whichever check refuses it: member and access
// kind, argument count, argument type, or the handler itself.
TEST_F(DispatchTable, RefusesBadCallsWithTheStandardErrorsAndChangesNothing) {
    const auto other = duvo::ole::MakeCom<FakePlanner>();
    // Stands for "no argument is to blame", which cannot be 0 because 0 is a real index, that of
    // the last argument.
    constexpr UINT kNone = ~0u;
    struct Row {
        const char* note;
        DISPID id;
        WORD flags;
        std::vector<ComVariant> args;
        HRESULT hr;
        UINT argError;  // index in rgvarg: the last argument is 0
    };
    // Arguments are stored in reverse in rgvarg, so position p of n is reported as n - 1 - p: a
    // bad first argument of three gives 2, a bad middle one 1. The overflow rows pass 70000 where
    // a SHORT ends at 32767, and 3e9 where a LONG ends at 2147483647.
    const Row rows[] = {
        {"unknown DISPID", 99, kCall, {}, DISP_E_MEMBERNOTFOUND, kNone},
        {"get of a method", 11, kGet, {}, DISP_E_MEMBERNOTFOUND, kNone},
        {"put of a method", 12, kPut, {L(1)}, DISP_E_MEMBERNOTFOUND, kNone},
        {"call of a property", 1, kCall, {}, DISP_E_MEMBERNOTFOUND, kNone},
        {"no access flag", 1, 0, {}, DISP_E_MEMBERNOTFOUND, kNone},

        {"too few arguments", 11, kCall, {L(1), L(2)}, DISP_E_BADPARAMCOUNT, kNone},
        {"too many arguments", 11, kCall, {L(1), L(2), S("x"), L(4)}, DISP_E_BADPARAMCOUNT, kNone},
        {"fewer than the minimum", 10, kCall, {L(1), S("a"), S("b")}, DISP_E_BADPARAMCOUNT, kNone},
        {"more than all",
         10,
         kCall,
         {L(1), S("a"), S("b"), L(1), L(2), L(3), L(4), L(5)},
         DISP_E_BADPARAMCOUNT,
         kNone},
        {"get with an argument", 1, kGet, {L(1)}, DISP_E_BADPARAMCOUNT, kNone},

        {"text for a long, first of three", 11, kCall, {S("a"), L(1), S("L")}, DISP_E_TYPEMISMATCH, 2},
        {"text for a long, second of three", 11, kCall, {L(1), S("x"), S("L")}, DISP_E_TYPEMISMATCH, 1},
        {"object for a text, last",
         11,
         kCall,
         {L(1), L(2), ComVariant::Dispatch(other.get())},
         DISP_E_TYPEMISMATCH,
         0},
        {"short overflow in the middle",
         18,
         kCall,
         {ComVariant::Bool(true), L(70000), ComVariant::Double(2)},
         DISP_E_OVERFLOW,
         1},
        {"word for a double, after good ones",
         18,
         kCall,
         {ComVariant::Bool(true), L(2), S("abc")},
         DISP_E_TYPEMISMATCH,
         0},
        {"word for a bool", 18, kCall, {S("oui"), L(2), ComVariant::Double(2)}, DISP_E_TYPEMISMATCH, 2},
        {"put of a word to a long", 1, kPut, {S("abc")}, DISP_E_TYPEMISMATCH, 0},
        {"put beyond a long", 1, kPut, {ComVariant::Double(3e9)}, DISP_E_OVERFLOW, 0},
        {"value for a reference", 17, kCall, {L(1)}, DISP_E_TYPEMISMATCH, 0},

        {"write of a computed property", 6, kPut, {L(3)}, DISP_E_EXCEPTION, kNone},
    };
    // Taken once, before the loop. If a row does change something, the rows after it fail this
    // comparison as well, so read the first failure.
    const State before = StateOf(*planner.get());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const fake::Outcome o = Invoke(object, row.id, row.flags, row.args);
        EXPECT_EQ(o.hr, row.hr) << duvo::ole::DescribeHResult(o.hr);
        EXPECT_EQ(o.argError, row.argError);
        EXPECT_EQ(o.result.vt(), VT_EMPTY);
        // Matters most for Configure, whose handler stores its three values one after another.
        // With a good flag, a good mode and "abc" as zoom, the first two would be stored already
        // if the third were only checked when the handler reads it.
        EXPECT_EQ(StateOf(*planner.get()), before);
    }
}

// Builds DISPPARAMS by hand and calls the object's own Invoke, since these malformed shapes are
// the point of the test. The last part sends a well-formed put, which shows that the refusals came
// from the shape and not from the value.
TEST_F(DispatchTable, ChecksTheShapeOfTheArguments) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = 5;
    // A property put has to pass its new value as a named argument with this special DISPID. Any
    // other name, such as the 3 below, does not count as the value.
    DISPID put = DISPID_PROPERTYPUT;
    DISPID other = 3;
    struct Row {
        const char* note;
        REFIID iid;
        WORD flags;
        DISPPARAMS params;
        HRESULT hr;
    };
    const Row rows[] = {
        {"another interface", fake::IID_DPlanner, kCall, {nullptr, nullptr, 0, 0}, DISP_E_UNKNOWNINTERFACE},
        {"put without the named value", IID_NULL, kPut, {&value, nullptr, 1, 0}, DISP_E_PARAMNOTFOUND},
        {"put with another name", IID_NULL, kPut, {&value, &other, 1, 1}, DISP_E_PARAMNOTFOUND},
        {"put without a value", IID_NULL, kPut, {nullptr, nullptr, 0, 0}, DISP_E_BADPARAMCOUNT},
        {"named argument to a get", IID_NULL, kGet, {&value, &put, 1, 1}, DISP_E_NONAMEDARGS},
        {"arguments without their array", IID_NULL, kPut, {nullptr, &put, 1, 1}, E_POINTER},
        {"more names than arguments", IID_NULL, kPut, {&value, &put, 0, 1}, E_INVALIDARG},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Invoke takes a pointer to non-const parameters and the rows are const, so each call gets
        // its own copy.
        DISPPARAMS params = row.params;
        EXPECT_EQ(object->Invoke(1, row.iid, 0, row.flags, &params, nullptr, nullptr, nullptr), row.hr);
        // The starting value of the field, so a refused put that still wrote its 5 would show up.
        EXPECT_EQ(planner->m_nDays, 20);
    }
    DISPPARAMS params = {&value, &put, 1, 1};
    EXPECT_EQ(object->Invoke(1, IID_NULL, 0, kPut, &params, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(planner->m_nDays, 5);
    // The same variant under a name, now sent to a method: members here accept positional
    // arguments only.
    DISPPARAMS named = {&value, &other, 1, 1};
    EXPECT_EQ(object->Invoke(12, IID_NULL, 0, kCall, &named, nullptr, nullptr, nullptr), DISP_E_NONAMEDARGS);
    EXPECT_EQ(object->Invoke(12, IID_NULL, 0, kCall, nullptr, nullptr, nullptr, nullptr), E_POINTER);
}

// The text passed to Fail in the put handler arrives as the description, and the name given to the
// table arrives as the source.
TEST_F(DispatchTable, ReportsAHandlerFailureThroughExcepInfo) {
    const fake::Outcome o = Invoke(object, 6, kPut, {L(3)});
    EXPECT_EQ(o.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(o.description, "RowCount cannot be written");
    EXPECT_EQ(o.source, "_DPlanner");
}

// Bump adds one to a LONG it gets by reference, either directly or inside a referenced variant.
// The result is checked in the caller's own variable, so working on a copy would fail.
TEST_F(DispatchTable, WritesThroughReferences) {
    LONG n = 41;
    VARIANT byLong{};
    byLong.vt = VT_BYREF | VT_I4;
    byLong.plVal = &n;
    EXPECT_EQ(Invoke(object, 17, kCall, {ComVariant(byLong)}).hr, S_OK);
    EXPECT_EQ(n, 42);

    ComVariant held = L(7);
    VARIANT byVariant{};
    byVariant.vt = VT_BYREF | VT_VARIANT;
    byVariant.pvarVal = &held.get();
    EXPECT_EQ(Invoke(object, 17, kCall, {ComVariant(byVariant)}).hr, S_OK);
    EXPECT_EQ(VariantText(held.get()), "I4 8");

    // A text passed by value is converted for a LONG, but here the handler needs an actual LONG to
    // write to. The call is therefore refused and the caller's text stays a text.
    ComVariant text = S("7");
    byVariant.pvarVal = &text.get();
    const fake::Outcome o = Invoke(object, 17, kCall, {ComVariant(byVariant)});
    EXPECT_EQ(o.hr, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(o.argError, 0u);
    EXPECT_EQ(VariantText(text.get()), "BSTR \"7\"");
}

// GetBlock(Id, Block): 16 bytes {id, row, label length, 0} into the caller's
// byte array, replacing it when it is missing or too small.
TEST_F(DispatchTable, FillsACallersByteArray) {
    // Gives the block known contents: id 7, row 3 and a label of 4 characters.
    planner->AddTask(7, 3, "Pose");
    struct Row {
        const char* note;
        LONG id;
        ULONG initialSize;  // 0: no array at all
        ULONG finalSize;
        bool written;
    };
    // The limit is 16 bytes: 4 is too small and the array is replaced, 20 is enough and keeps its
    // size. The unknown id shows that a miss neither writes to the array nor replaces it.
    const Row rows[] = {
        {"no array: one is made", 7, 0, 16, true},
        {"small array: replaced", 7, 4, 16, true},
        {"larger array: written in place", 7, 20, 20, true},
        {"unknown id: untouched", 8, 20, 20, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        SAFEARRAY* block = row.initialSize ? SafeArrayCreateVector(VT_UI1, 0, row.initialSize) : nullptr;
        VARIANT ref{};
        ref.vt = VT_BYREF | VT_ARRAY | VT_UI1;
        // Passes the address of the local pointer, which is what lets the handler put a different
        // array in its place.
        ref.pparray = &block;
        ASSERT_EQ(Invoke(object, 16, kCall, {L(row.id), ComVariant(ref)}).hr, S_OK);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->rgsabound[0].cElements, row.finalSize);
        LONG values[4] = {};
        // Copies 16 bytes, so a new row needs a final size of at least 16. The check for the
        // unknown id relies on a new array being filled with zeros.
        std::memcpy(values, block->pvData, sizeof values);
        if (row.written) {
            EXPECT_EQ(values[0], 7);
            EXPECT_EQ(values[1], 3);
            EXPECT_EQ(values[2], 4);
        } else {
            EXPECT_EQ(values[0], 0);
        }
        // The caller owns whatever array the pointer holds after the call. If the first one was
        // replaced, the handler has already destroyed it.
        SafeArrayDestroy(block);
    }
}

// A class whose handlers throw: nothing escapes Invoke.
class Thrower final : public duvo::ole::DispatchFromTable<Thrower, duvo::ole::ComObject<IDispatch>> {
public:
    // The table is a function-local static, built on first use and shared by all instances, so its
    // handlers must take their state from the object passed in.
    static const duvo::ole::DispatchTable<Thrower>& DispatchMap() {
        static const auto table =
            duvo::ole::DispatchTable<Thrower>("_DThrower", IID_NULL)
                .Method("Fails", 1, VT_EMPTY, {},
                        [](Thrower&, duvo::ole::DispatchCall&) -> HRESULT {
                            // The lambda needs its explicit HRESULT, because a body that only
                            // throws would otherwise be deduced to return void.
                            throw std::runtime_error("out of paper");
                        })
                .Method("Exhausts", 2, VT_EMPTY, {},
                        [](Thrower&, duvo::ole::DispatchCall&) -> HRESULT { throw std::bad_alloc(); })
                .Method("Refuses", 3, VT_I4, {}, [](Thrower&, duvo::ole::DispatchCall& call) {
                    // Sets a result and then fails, to show that a value left by a failed handler
                    // does not reach the caller.
                    call.Result() = ComVariant::Long(5);
                    return E_NOTIMPL;
                });
        return table;
    }
    // Calls DispatchMap() while building its own static, so the table is complete by then
    // whichever of the two is asked for first.
    static std::shared_ptr<const duvo::ole::TypeLibrary> TypeLib() {
        static const auto library = std::make_shared<const duvo::ole::TypeLibrary>(
            duvo::ole::TypeLibrary{.name = "ThrowerLib", .interfaces = {DispatchMap().Describe()}});
        return library;
    }
};

// Three ways to fail give three outcomes. An exception with a text becomes DISP_E_EXCEPTION
// carrying that text, std::bad_alloc becomes E_OUTOFMEMORY although it derives from std::exception
// too, and a returned failure code passes through unchanged.
TEST(DispatchTableHandlers, TurnExceptionsAndFailuresIntoResults) {
    const auto thrower = duvo::ole::MakeCom<Thrower>();
    const fake::Outcome fails = Invoke(thrower.get(), 1, kCall);
    EXPECT_EQ(fails.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(fails.description, "out of paper");
    EXPECT_EQ(fails.source, "_DThrower");
    EXPECT_EQ(Invoke(thrower.get(), 2, kCall).hr, E_OUTOFMEMORY);
    const fake::Outcome refuses = Invoke(thrower.get(), 3, kCall);
    EXPECT_EQ(refuses.hr, E_NOTIMPL);
    EXPECT_EQ(refuses.result.vt(), VT_EMPTY);
}

}  // namespace
