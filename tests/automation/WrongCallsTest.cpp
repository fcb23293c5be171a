// Calls a host gets wrong: each gives the standard error, names the argument
// at fault where there is one, and leaves the control as it was.
#include <gtest/gtest.h>

#include "CreatedControl.h"
#include "platform/ole/ComDispParams.h"

using namespace automation_test;

namespace {

// No argument can have this index, so a row that keeps the default expects no argument to be
// blamed.
constexpr UINT kNoArgument = ~0u;

ComVariant Object(IDispatch* object) { return ComVariant::Dispatch(object); }

// Without VT_BYREF the array itself is the argument, which is the form the LigneP row expects to
// be refused. Attach hands the array to the returned variant, so it is not destroyed here.
ComVariant ByValueArray() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = SafeArrayCreateVector(VT_UI1, 0, 16);
    return ComVariant::Attach(v);
}

}  // namespace

TEST(DDUVOWrongCalls, GiveTheStandardErrorsAndChangeNothing) {
    struct Row {
        const char* note;
        DISPID id;
        WORD flags;
        std::vector<ComVariant> args;
        HRESULT expected;
        // Arguments are stored in reverse, so the index is the count minus one minus the position
        // in the call. Of nine arguments, the first is 8, the third 6 and the seventh 2; the first
        // of six is 5.
        UINT argError = kNoArgument;  // index in rgvarg: the last argument is 0
    };
    CreatedControl other;
    // A full argument list for method 20. Rows drop its last entry or spoil a single one, so that
    // only the fault under test can cause the error.
    const std::vector<ComVariant> nine = {L(1), L(2),  S("a"),        S("b"),       L(3),
                                          L(4), L(10), S("20050301"), S("20050302")};
    // The list is taken by value, so nine stays intact for the next row. Here k counts in call
    // order, unlike argError: k = 0 pairs with an expected index of 8.
    auto withArg = [&](std::vector<ComVariant> args, std::size_t k, ComVariant v) {
        args[k] = std::move(v);
        return args;
    };
    // A value that cannot be read as the wanted type is a mismatch, while a number too large for
    // it is an overflow: 3e9 exceeds the 32-bit maximum of 2147483647, and 40000 the 16-bit
    // maximum of 32767.
    const Row rows[] = {
        {"AddItem with three", 15, DISPATCH_METHOD, {L(1), S("a"), S("b")}, DISP_E_BADPARAMCOUNT},
        {"AddItem with eight",
         15,
         DISPATCH_METHOD,
         {L(1), S("a"), S("b"), L(1), L(2), L(3), L(4), L(5)},
         DISP_E_BADPARAMCOUNT},
        {"AddPlage with eight", 20, DISPATCH_METHOD, {nine.begin(), nine.end() - 1}, DISP_E_BADPARAMCOUNT},
        {"VidePlage with one", 22, DISPATCH_METHOD, {L(1)}, DISP_E_BADPARAMCOUNT},
        {"DeletePlage with none", 26, DISPATCH_METHOD, {}, DISP_E_BADPARAMCOUNT},
        {"a property read with an argument", 2, DISPATCH_PROPERTYGET, {L(1)}, DISP_E_BADPARAMCOUNT},

        {"a word for NumPlage", 20, DISPATCH_METHOD, withArg(nine, 0, S("un")), DISP_E_TYPEMISMATCH, 8},
        {"an object for LibPlage", 20, DISPATCH_METHOD, withArg(nine, 2, Object(other.dispatch.get())),
         DISP_E_TYPEMISMATCH, 6},
        {"a word for IdItem", 20, DISPATCH_METHOD, withArg(nine, 6, S("dix")), DISP_E_TYPEMISMATCH, 2},
        {"three billion for IdGroupe",
         28,
         DISPATCH_METHOD,
         {ComVariant::Double(3e9), S("g"), S(""), L(0), L(0), L(0)},
         DISP_E_OVERFLOW,
         5},
        {"a word for the Couleur of AddItem",
         15,
         DISPATCH_METHOD,
         {L(1), S("a"), S("b"), S("rouge")},
         DISP_E_TYPEMISMATCH,
         0},
        {"a long for LigneP", 32, DISPATCH_METHOD, {L(1), L(16)}, DISP_E_TYPEMISMATCH, 0},
        {"an array by value for LigneP", 32, DISPATCH_METHOD, {L(1), ByValueArray()}, DISP_E_TYPEMISMATCH, 0},

        {"a word for the days", 2, DISPATCH_PROPERTYPUT, {S("vingt")}, DISP_E_TYPEMISMATCH, 0},
        {"a trillion days", 2, DISPATCH_PROPERTYPUT, {ComVariant::Double(1e12)}, DISP_E_OVERFLOW, 0},
        {"a week mode beyond 16 bits", 11, DISPATCH_PROPERTYPUT, {L(40000)}, DISP_E_OVERFLOW, 0},
        {"an object for the first day",
         6,
         DISPATCH_PROPERTYPUT,
         {Object(other.dispatch.get())},
         DISP_E_TYPEMISMATCH,
         0},

        {"a DISPID of nothing", 99, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
        {"a method read as a property", 15, DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND},
        {"a method written as a property", -550, DISPATCH_PROPERTYPUT, {L(1)}, DISP_E_MEMBERNOTFOUND},
        {"a property called as a method", 2, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CreatedControl c;
        // Gives the control some content, so that a wrong call that cleared or altered it would
        // have something to change.
        c.Call(15, {L(5), S("Dupont"), S(""), L(0)});
        c.ctrl->SetModifiedFlag(FALSE);
        // Taken after the item is added and the modified flag cleared; an earlier snapshot would
        // count the setup itself as a difference.
        const std::string before = StateOf(*c.ctrl);
        const fake::Outcome o = fake::Invoke(c.dispatch.get(), row.id, row.flags, row.args);
        EXPECT_EQ(o.hr, row.expected);
        EXPECT_EQ(o.argError, row.argError);
        EXPECT_EQ(o.result.vt(), VT_EMPTY);
        EXPECT_EQ(StateOf(*c.ctrl), before);
    }
}

TEST(DDUVOWrongCalls, NamedArgumentsAndForeignInterfacesAreRefused) {
    CreatedControl c;
    const std::string before = StateOf(*c.ctrl);

    duvo::ole::ComDispParams named({L(1)});
    DISPID name = 0;
    named.get()->rgdispidNamedArgs = &name;
    named.get()->cNamedArgs = 1;
    // Method 26 gets the single argument it needs, so the count is right and only the naming can
    // be refused.
    EXPECT_EQ(c.dispatch->Invoke(26, IID_NULL, 0, DISPATCH_METHOD, named.get(), nullptr, nullptr, nullptr),
              DISP_E_NONAMEDARGS);

    // A property put must name its value DISPID_PROPERTYPUT. This list names nothing, so the 7 is
    // not recognised as the new value, although it would be a valid one.
    duvo::ole::ComDispParams unnamed = duvo::ole::ComDispParams({L(7)});
    EXPECT_EQ(
        c.dispatch->Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYPUT, unnamed.get(), nullptr, nullptr, nullptr),
        DISP_E_PARAMNOTFOUND)
        << "a put whose value is not named DISPID_PROPERTYPUT";

    duvo::ole::ComDispParams none({});
    // The interface id parameter of Invoke is reserved and must be IID_NULL; even the control's
    // own dispatch interface id is refused.
    EXPECT_EQ(c.dispatch->Invoke(-550, IID_DDUVO, 0, DISPATCH_METHOD, none.get(), nullptr, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
    // One comparison at the end covers all three refused calls.
    EXPECT_EQ(StateOf(*c.ctrl), before);
}
