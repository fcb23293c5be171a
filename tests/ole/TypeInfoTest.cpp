/*
 * Checks the type information that the planner object gives out, which callers use to learn its
 * members without calling them. The first test goes from the object to its dispatch interface and
 * looks members up by DISPID and by name. The second goes from the object to its class, from there
 * to the containing library, and through the library to the event interface.
 */
#include <gtest/gtest.h>

#include "FakePlanner.h"
#include "platform/ole/ITypeLib.h"

using duvo::ole::ComPtr;
using fake::FakePlanner;

namespace {

TEST(TypeInfo, DescribesTheDispatchInterfaceFromTheTable) {
    const auto planner = duvo::ole::MakeCom<FakePlanner>();
    UINT count = 0;
    EXPECT_EQ(planner->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ComPtr<ITypeInfo> info;
    // There is one type info, so 0 is its only index.
    EXPECT_EQ(planner->GetTypeInfo(1, 0, info.Out()), DISP_E_BADINDEX);
    ASSERT_EQ(planner->GetTypeInfo(0, 0, info.Out()), S_OK);
    EXPECT_EQ(info->GetTypeKind(), TKIND_DISPATCH);
    // A type info describes either an interface or a class; the description that does not apply is
    // null.
    EXPECT_EQ(info->GetCoClassDesc(), nullptr);
    const duvo::ole::InterfaceDesc* desc = info->GetInterfaceDesc();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->name, "_DPlanner");
    EXPECT_EQ(desc->flags, TYPEFLAG_FDISPATCHABLE | TYPEFLAG_FHIDDEN);

    struct Row {
        const char* name;
        DISPID id;
        duvo::ole::MemberKind kind;
        VARTYPE type;
        std::size_t params;
    };
    using K = duvo::ole::MemberKind;
    const Row rows[] = {
        {"Days", 1, K::Property, VT_I4, 0},       {"Locked", 3, K::Property, VT_BOOL, 0},
        {"AddRow", 10, K::Method, VT_EMPTY, 4},  // served with up to 7, declared with 4
        {"AddTask", 11, K::Method, VT_EMPTY, 3},  {"Flush", 13, K::Method, VT_BOOL, 0},
        {"GetBlock", 16, K::Method, VT_EMPTY, 2}, {"Refresh", DISPID_REFRESH, K::Method, VT_EMPTY, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const duvo::ole::MemberDesc* m = desc->Find(row.id);
        ASSERT_NE(m, nullptr);
        // Pointers are compared: both lookups must end at the same description, not at two equal
        // ones.
        EXPECT_EQ(m, desc->Find(row.name));
        EXPECT_EQ(m->kind, row.kind);
        EXPECT_EQ(m->type, row.type);
        EXPECT_EQ(m->params.size(), row.params);
    }
    // Names are looked up without regard to case.
    EXPECT_EQ(desc->Find("days"), desc->Find(1));
    EXPECT_EQ(desc->Find(999), nullptr);
    EXPECT_EQ(desc->Find(13)->help, "Reports every changed task");
}

TEST(TypeInfo, LeadsFromTheObjectToItsClassAndEvents) {
    const auto planner = duvo::ole::MakeCom<FakePlanner>();
    ComPtr<ITypeInfo> classInfo;
    ASSERT_EQ(planner->GetClassInfo(classInfo.Out()), S_OK);
    ASSERT_EQ(classInfo->GetTypeKind(), TKIND_COCLASS);
    const duvo::ole::CoClassDesc* coclass = classInfo->GetCoClassDesc();
    EXPECT_EQ(coclass->name, "Planner");
    EXPECT_EQ(coclass->Implemented(IMPLTYPEFLAG_FDEFAULT), fake::IID_DPlanner);
    // The source flag marks an interface that the object calls rather than serves. Both flags
    // together pick the default event interface, where FDEFAULT alone, above, picks the one that
    // is served.
    const IID events = coclass->Implemented(IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    EXPECT_EQ(events, fake::IID_DPlannerEvents);

    ComPtr<ITypeLib> library;
    UINT index = 99;
    ASSERT_EQ(classInfo->GetContainingTypeLib(library.Out(), &index), S_OK);
    EXPECT_EQ(index, 2u);  // after the two interfaces
    EXPECT_EQ(library->GetTypeInfoCount(), 3u);
    EXPECT_EQ(library->GetLibrary().name, "PlannerLib");

    ComPtr<ITypeInfo> eventInfo;
    // The IID found in the class leads to the description of the events, the way a container finds
    // out what it may receive.
    ASSERT_EQ(library->GetTypeInfoOfGuid(events, eventInfo.Out()), S_OK);
    const duvo::ole::InterfaceDesc* desc = eventInfo->GetInterfaceDesc();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->Find(fake::kEventRemoving)->name, "Removing");
    // Index 2 is the third parameter. The name of its declared type is kept beside the VARTYPE.
    EXPECT_EQ(desc->Find(DISPID_MOUSEDOWN)->params[2].typeName, "OLE_XPOS_PIXELS");

    ComPtr<ITypeInfo> none;
    // The library's own GUID names no type inside it.
    EXPECT_EQ(library->GetTypeInfoOfGuid(fake::LIBID_PlannerLib, none.Out()), TYPE_E_ELEMENTNOTFOUND);
    // With three types the last index is 2.
    EXPECT_EQ(library->GetTypeInfo(3, none.Out()), DISP_E_BADINDEX);
    ASSERT_EQ(library->GetTypeInfo(1, none.Out()), S_OK);
    EXPECT_EQ(none->GetInterfaceDesc()->name, "_DPlannerEvents");
}

}  // namespace
