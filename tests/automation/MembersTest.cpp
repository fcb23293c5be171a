// _DDUVO by name: every property and method a host can reach, with its DISPID,
// kind, type and the parameters its type information declares.
#include <gtest/gtest.h>

#include <algorithm>

#include "CreatedControl.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/ITypeInfo.h"

using namespace automation_test;
using duvo::ole::MemberDesc;
using duvo::ole::MemberKind;

namespace {

// What is expected of one member, checked both through the lookup by name and through the type
// information.
struct MemberRow {
    const char16_t* name;
    DISPID id;
    MemberKind kind;
    // VT_EMPTY stands for a method without a result.
    VARTYPE type;            // the property's type or the method's result
    // This is not always the number a call accepts: AddItem declares four and also takes seven.
    std::size_t declared;    // parameters in the type information
    const char* firstParam;  // name of the first declared parameter, or ""
};

constexpr MemberKind kProp = MemberKind::Property;
constexpr MemberKind kMeth = MemberKind::Method;

// The order counts: the test compares this table with the type information position by position,
// so Refresh, at -550, stands between 15 and 16. A new member needs its row at the same place as
// in the control's own table.
const MemberRow kMembers[] = {
    {u"iniCouleurFond", 1, kProp, VT_I4, 0, ""},
    {u"iniNbJours", 2, kProp, VT_I4, 0, ""},
    {u"iniHauteurItem", 3, kProp, VT_I4, 0, ""},
    {u"iniHauteurEntete", 4, kProp, VT_I4, 0, ""},
    {u"iniLargeurMarge", 5, kProp, VT_I4, 0, ""},
    {u"iniPremierJour", 6, kProp, VT_BSTR, 0, ""},
    {u"iniPlageFixe", 7, kProp, VT_BOOL, 0, ""},
    {u"iniDeplacementY", 8, kProp, VT_BOOL, 0, ""},
    {u"iniScroll", 9, kProp, VT_I4, 0, ""},
    {u"iniAfficheJours", 10, kProp, VT_BOOL, 0, ""},
    {u"iniAffichageSemaine", 11, kProp, VT_I2, 0, ""},
    {u"iniAfficheItem", 12, kProp, VT_BOOL, 0, ""},
    {u"iniSelectionPlage", 13, kProp, VT_BOOL, 0, ""},
    {u"iniAfficheGroupe", 14, kProp, VT_BOOL, 0, ""},

    {u"AddItem", 15, kMeth, VT_EMPTY, 4, "IdItem"},
    {u"Refresh", -550, kMeth, VT_EMPTY, 0, ""},
    {u"VideItem", 16, kMeth, VT_EMPTY, 0, ""},
    {u"TraceItem", 17, kMeth, VT_EMPTY, 0, ""},
    {u"TraceMiddle", 18, kMeth, VT_EMPTY, 0, ""},
    {u"TraceEntete", 19, kMeth, VT_EMPTY, 0, ""},
    {u"AddPlage", 20, kMeth, VT_EMPTY, 9, "NumPlage"},
    {u"TracePlage", 21, kMeth, VT_EMPTY, 0, ""},
    {u"VidePlage", 22, kMeth, VT_EMPTY, 0, ""},
    {u"AddJour", 23, kMeth, VT_EMPTY, 4, "IdPlage"},
    {u"Print", 24, kMeth, VT_BOOL, 0, ""},
    {u"ImgAddPlage", 25, kMeth, VT_EMPTY, 0, ""},
    {u"DeletePlage", 26, kMeth, VT_EMPTY, 1, "IdPlage"},
    {u"CreatePlage", 27, kMeth, VT_EMPTY, 6, "IdPlage"},
    {u"AddGroupe", 28, kMeth, VT_EMPTY, 6, "IdGroupe"},
    {u"VideGroupe", 29, kMeth, VT_EMPTY, 0, ""},
    {u"ModifPlage", 30, kMeth, VT_EMPTY, 7, "IdPlage"},
    {u"Save", 31, kMeth, VT_BOOL, 0, ""},
    {u"GetPlage", 32, kMeth, VT_EMPTY, 2, "IdPlage"},
    {u"AboutBox", -552, kMeth, VT_EMPTY, 0, ""},
};

// Copies each unit into a char, which keeps the text only for ASCII; the names passed to it here
// are all ASCII.
std::string Narrow(const char16_t* s) { return std::string(s, s + std::char_traits<char16_t>::length(s)); }

}  // namespace

TEST(DDUVO, EveryMemberIsFoundByNameWithItsDispid) {
    CreatedControl c;
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(c.dispatch->GetTypeInfo(0, 0, info.Out()), S_OK);
    // The reference points into what info describes, so info is kept for the whole test.
    const duvo::ole::InterfaceDesc& desc = *info->GetInterfaceDesc();
    EXPECT_EQ(desc.iid, IID_DDUVO);
    EXPECT_EQ(desc.help, "Dispatch interface for DUVO Control");
    EXPECT_EQ(desc.flags, TYPEFLAG_FDISPATCHABLE | TYPEFLAG_FHIDDEN);
    // A wrong count does not stop the test. The loop below runs to the shorter of the two lists,
    // so it still shows where they part without reading past either end.
    EXPECT_EQ(desc.members.size(), std::size(kMembers)) << "no member more, none less";
    for (std::size_t k = 0; k < std::min(desc.members.size(), std::size(kMembers)); ++k) {
        EXPECT_EQ(desc.members[k].name, Narrow(kMembers[k].name))
            << "in the dispatch table's order, at " << k;
    }

    // This pass finds members by name and id, not by position, so it still checks each one
    // properly when the order is wrong.
    for (const MemberRow& row : kMembers) {
        const std::string name = Narrow(row.name);
        SCOPED_TRACE(name);
        EXPECT_EQ(c.IdOf(row.name), row.id);
        std::u16string upper(row.name);
        // Raises the ASCII letters without depending on a locale: iniNbJours becomes ININBJOURS.
        for (char16_t& ch : upper) ch = ch >= u'a' && ch <= u'z' ? char16_t(ch - u'a' + u'A') : ch;
        EXPECT_EQ(c.IdOf(upper.c_str()), row.id) << "names are compared without case";

        const MemberDesc* member = desc.Find(row.id);
        // Ends the test on a missing member, because the lines below read through the pointer.
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->name, name);
        EXPECT_EQ(member->kind, row.kind);
        EXPECT_EQ(member->type, row.type);
        EXPECT_EQ(member->params.size(), row.declared);
        // A member that declares no parameters has no first name to compare.
        if (row.declared > 0) {
            EXPECT_EQ(member->params[0].name, row.firstParam);
        }
    }
}

TEST(DDUVO, DeclaresTheParametersOfGetPlageAndTheFourOfAddItem) {
    CreatedControl c;
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(c.dispatch->GetTypeInfo(0, 0, info.Out()), S_OK);
    const MemberDesc* addItem = info->GetInterfaceDesc()->Find(15);
    ASSERT_NE(addItem, nullptr);
    // Must hold before the loop indexes the four parameters.
    ASSERT_EQ(addItem->params.size(), 4u);
    const VARTYPE addItemTypes[] = {VT_I4, VT_BSTR, VT_BSTR, VT_I4};
    const char* addItemNames[] = {"IdItem", "LibItem", "LibInfoBulle", "Couleur"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(addItem->params[k].type, addItemTypes[k]);
        EXPECT_EQ(addItem->params[k].name, addItemNames[k]);
    }
    const MemberDesc* getPlage = info->GetInterfaceDesc()->Find(32);
    ASSERT_NE(getPlage, nullptr);
    EXPECT_EQ(getPlage->params[1].name, "LigneP");
    // An array of bytes by reference: the method can write into the caller's array and can also
    // put another one in its place.
    EXPECT_EQ(getPlage->params[1].type, VT_BYREF | VT_ARRAY | VT_UI1);
}

TEST(DDUVO, UnknownNamesGiveTheUnknownNameError) {
    CreatedControl c;
    // A missing last letter, an empty name, an added space, an added bracket and a fragment of
    // real names: apart from case, a name has to match in full.
    for (const char16_t* name : {u"iniNbJour", u"", u"Add Item", u"AddItem(", u"Plage"}) {
        SCOPED_TRACE(Narrow(name));
        // Starts as 0 so that DISPID_UNKNOWN, which is -1, can only come from the call.
        DISPID id = 0;
        // GetIDsOfNames takes pointers to non-const text, hence the cast.
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        EXPECT_EQ(c.dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
        EXPECT_EQ(id, DISPID_UNKNOWN);
    }
}
