// The type library DUVOLib as a container reads it: its attributes, the two
// interfaces and the class.
#include <gtest/gtest.h>

#include "CreatedControl.h"
#include "module/ClassIds.h"
#include "platform/ole/ITypeLib.h"

using namespace automation_test;

namespace {

const duvo::ole::TypeLibrary& LibraryOf(const CreatedControl& c, ComPtr<ITypeLib>& holder) {
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(c.dispatch.As<IProvideClassInfo>()->GetClassInfo(info.Out()), S_OK);
    UINT index = 0;
    EXPECT_EQ(info->GetContainingTypeLib(holder.Out(), &index), S_OK);
    return holder->GetLibrary();
}

}  // namespace

TEST(DUVOLib, CarriesTheLibraryAttributes) {
    CreatedControl c;
    ComPtr<ITypeLib> holder;
    const duvo::ole::TypeLibrary& lib = LibraryOf(c, holder);
    EXPECT_EQ(lib.name, "DUVOLib");
    EXPECT_EQ(lib.libid, LIBID_DUVOLib);
    EXPECT_EQ(lib.help, "DUVO ActiveX Control module");
    EXPECT_EQ(lib.helpFile, "DUVO.hlp");
    EXPECT_EQ(lib.majorVersion, 1);
    EXPECT_EQ(lib.minorVersion, 0);
    EXPECT_EQ(lib.locale, 0x409u);
    EXPECT_EQ(lib.flags, LIBFLAG_FCONTROL);
    EXPECT_EQ(lib.imports, std::vector<std::string>{"stdole2.tlb"});
    ASSERT_EQ(lib.interfaces.size(), 2u);
    EXPECT_EQ(lib.interfaces[0].name, "_DDUVO");
    ASSERT_EQ(lib.coclasses.size(), 1u);
    EXPECT_EQ(lib.coclasses[0].name, "DUVO");
    EXPECT_EQ(lib.coclasses[0].help, "DUVO Control");
    EXPECT_EQ(lib.coclasses[0].flags, TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL);
}

TEST(DUVOLib, DescribesTheEventsInTheirOrder) {
    struct Row {
        const char* name;
        DISPID id;
        std::vector<VARTYPE> types;
    };
    const Row rows[] = {
        {"MouseDown", DISPID_MOUSEDOWN, {VT_I2, VT_I2, VT_I4, VT_I4}},
        {"MovePlage", 1, {VT_I4, VT_I4, VT_BSTR, VT_BSTR}},
        {"DeletePlage", 2, {VT_I2}},
        {"PlageSelec", 3, {VT_I4}},
        {"Save", 4, {VT_I4, VT_I4, VT_BSTR, VT_BSTR, VT_BSTR, VT_BSTR, VT_I4, VT_I4}},
    };
    CreatedControl c;
    ComPtr<ITypeLib> holder;
    const duvo::ole::InterfaceDesc* events = LibraryOf(c, holder).FindInterface(IID_DDUVOEvents);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->name, "_DDUVOEvents");
    EXPECT_EQ(events->help, "Event interface for DUVO Control");
    EXPECT_EQ(events->flags, TYPEFLAG_FDISPATCHABLE);
    ASSERT_EQ(events->members.size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const Row& row = rows[k];
        SCOPED_TRACE(row.name);
        const duvo::ole::MemberDesc& m = events->members[k];
        EXPECT_EQ(m.name, row.name);
        EXPECT_EQ(m.id, row.id);
        std::vector<VARTYPE> types;
        for (const auto& p : m.params) types.push_back(p.type);
        EXPECT_EQ(types, row.types);
    }
    EXPECT_EQ(events->members[0].params[2].typeName, "OLE_XPOS_PIXELS");
    EXPECT_EQ(events->members[0].params[3].typeName, "OLE_YPOS_PIXELS");
}
