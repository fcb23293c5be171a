// The type library DUVOLib as a container reads it: its attributes, the two
// interfaces and the class; the same wherever it is read (the file the build
// wrote, the module's resource, the built libduvo.so, the registry) and the
// same as the dispatch and event tables describe it; kept in the module's
// cache while a control lives.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "CreatedControl.h"
#include "module/ClassIds.h"
#include "module/Module.h"
#include "platform/control/OleRegistration.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/Resources.h"
#include "platform/ole/ITypeLib.h"
#include "platform/ole/TypeLibFormat.h"
#include "platform/ole/TypeLibLoader.h"

using namespace automation_test;

namespace {

// Takes a container's route: from the control to its class description, and from there to the
// library that contains it. The returned reference points into the library that holder keeps
// alive, so the caller must keep holder for as long as it uses the reference or anything found
// through it. The class description itself is released on return.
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
    // The sizes are asserted before any element is read, because indexing a shorter list would be
    // undefined.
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
    // The pointer leads into the library owned by holder, which is why holder is a local of the
    // test and not a temporary.
    const duvo::ole::InterfaceDesc* events = LibraryOf(c, holder).FindInterface(IID_DDUVOEvents);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->name, "_DDUVOEvents");
    EXPECT_EQ(events->help, "Event interface for DUVO Control");
    EXPECT_EQ(events->flags, TYPEFLAG_FDISPATCHABLE);
    // The loop below indexes the members by row number, so a differing count has to end the test
    // here.
    ASSERT_EQ(events->members.size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const Row& row = rows[k];
        SCOPED_TRACE(row.name);
        const duvo::ole::MemberDesc& m = events->members[k];
        EXPECT_EQ(m.name, row.name);
        EXPECT_EQ(m.id, row.id);
        // Comparing the whole list checks the number and order of the parameters along with their
        // types.
        std::vector<VARTYPE> types;
        for (const auto& p : m.params) types.push_back(p.type);
        EXPECT_EQ(types, row.types);
    }
    // The type table sees both positions as plain VT_I4; only the type name tells a container that
    // they are pixel coordinates.
    EXPECT_EQ(events->members[0].params[2].typeName, "OLE_XPOS_PIXELS");
    EXPECT_EQ(events->members[0].params[3].typeName, "OLE_YPOS_PIXELS");
}

// The description built from the control's tables is the reference. The file, the built module and
// the registered library are decoded and compared with it; the resource is compared with the file
// byte for byte, which ties it to the same description without decoding it again.
TEST(DUVOLib, IsTheLibraryTheTablesDescribeWhereverItIsRead) {
    const duvo::ole::TypeLibrary described = CDUVOCtrl::DescribeTypeLib();

    std::ifstream file(DUVO_TYPELIB, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named written. Stream buffer iterators also keep whitespace bytes, which
    // formatted reading would skip.
    const std::vector<BYTE> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    duvo::ole::TypeLibrary fromFile;
    ASSERT_EQ(duvo::ole::ReadTypeLibrary(written, &fromFile), S_OK);
    EXPECT_EQ(fromFile, described) << "the file the build wrote";

    const HMODULE module = DllGetResourceTable();
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(1), RT_TYPELIB);
    ASSERT_NE(resource, nullptr);
    const auto* bytes = static_cast<const BYTE*>(LoadResource(module, resource));
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + SizeofResource(module, resource)), written)
        << "the module's resource";

    ComPtr<ITypeLib> built;
    ASSERT_EQ(LoadTypeLib(DUVO_MODULE, built.Out()), S_OK) << duvo::kernel::GetLastErrorText();
    EXPECT_EQ(built->GetLibrary(), described) << "the built libduvo.so";

    CreatedControl c;
    ComPtr<ITypeLib> holder;
    EXPECT_EQ(LibraryOf(c, holder), described) << "the registered one, through the control";
}

TEST(DUVOLib, IsKeptInTheCacheWhileAControlLives) {
    {
        CreatedControl first;
        ComPtr<ITypeInfo> a;
        ComPtr<ITypeInfo> b;
        ASSERT_EQ(first.dispatch->GetTypeInfo(0, 0x409, a.Out()), S_OK);
        ASSERT_EQ(first.dispatch->GetTypeInfo(0, 0x409, b.Out()), S_OK);
        // Equal pointers, not just equal contents, show that the second request did not load the
        // library again.
        EXPECT_EQ(a.get(), b.get()) << "taken from the cache";

        // With the registration gone, a request that still succeeds must have been served from the
        // cache, even for a control created afterwards.
        ASSERT_TRUE(AfxOleUnregisterTypeLib(LIBID_DUVOLib, 1, 0));
        CreatedControl second;
        ComPtr<ITypeInfo> kept;
        EXPECT_EQ(second.dispatch->GetTypeInfo(0, 0x409, kept.Out()), S_OK) << "kept while a control lives";
        EXPECT_EQ(kept.get(), a.get());
        ComPtr<ITypeInfo> otherLocale;
        // The cached library was loaded for locale 0x409, so 0x40C misses the cache, goes to the
        // registry and finds nothing.
        EXPECT_EQ(first.dispatch->GetTypeInfo(0, 0x40C, otherLocale.Out()), TYPE_E_LIBNOTREGISTERED)
            << "another locale is loaded again";
    }
    // Created after the block has released both controls and their type descriptions, so no
    // earlier control is left to keep the cache filled.
    CreatedControl after;
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(after.dispatch->GetTypeInfo(0, 0x409, info.Out()), TYPE_E_LIBNOTREGISTERED)
        << "released with the last control";
    // Restores the registration that the program's other tests depend on. The same control then
    // succeeds, which shows that its earlier failure was not remembered.
    ASSERT_EQ(DllRegisterServer(), S_OK);
    EXPECT_EQ(after.dispatch->GetTypeInfo(0, 0x409, info.Out()), S_OK);
}
