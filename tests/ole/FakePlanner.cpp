/*
 * Implements a small planner that scripts can drive through IDispatch, with one table tying names
 * and DISPIDs to fields or lambdas. A handler reads its arguments by position from the
 * DispatchCall, works on the planner's rows and tasks, and may set a result. The type library
 * takes its description of the main interface from that same table and adds the event interface
 * and the class. News goes out through m_events, fired by Flush and RequestRemove, and a listener
 * may change the task list while it runs.
 */
#include "FakePlanner.h"

#include <algorithm>
#include <cstring>

#include "platform/ole/TypeLibObject.h"

namespace fake {

using duvo::ole::ComVariant;
using duvo::ole::DispatchCall;
using P = duvo::ole::ParamDesc;

// Built once, on the first call. Help and MinArgs apply to the member added just before them, so
// they have to move together with it. The types listed here decide what arguments are converted to
// before a handler sees them, and the accessors used in a handler must match them position by
// position.
const duvo::ole::DispatchTable<FakePlanner>& FakePlanner::DispatchMap() {
    static const auto table =
        duvo::ole::DispatchTable<FakePlanner>("_DPlanner", IID_DPlanner, "Dispatch interface for the planner",
                                              TYPEFLAG_FHIDDEN)
            .Property("Days", 1, VT_I4, &FakePlanner::m_nDays, &FakePlanner::OnDaysChanged)
            .Help("Number of days shown")
            .Property("Title", 2, VT_BSTR, &FakePlanner::m_strTitle)
            .Property("Locked", 3, VT_BOOL, &FakePlanner::m_bLocked)
            .Property("Mode", 4, VT_I2, &FakePlanner::m_nMode)
            .Property("Zoom", 5, VT_R8, &FakePlanner::m_dZoom)
            .Property(
                "RowCount", 6, VT_I4,
                [](FakePlanner& self, DispatchCall& call) {
                    call.Result() = ComVariant::Long(static_cast<LONG>(self.m_rows.size()));
                },
                [](FakePlanner&, DispatchCall& call) { return call.Fail("RowCount cannot be written"); })
            .Property(
                "Peer", 7, VT_DISPATCH,
                [](FakePlanner& self, DispatchCall& call) {
                    call.Result() = ComVariant::Dispatch(self.m_peer.get());
                },
                [](FakePlanner& self, DispatchCall& call) {
                    self.m_peer = duvo::ole::ComPtr<IDispatch>(call.Dispatch(0));
                })
            .Method("AddRow", 10, VT_EMPTY,
                    {P{"Id", VT_I4}, P{"Label", VT_BSTR}, P{"Tip", VT_BSTR}, P{"Colour", VT_I4},
                     P{"Border", VT_I4}, P{"Border2", VT_I4}, P{"Group", VT_I4}},
                    [](FakePlanner& self, DispatchCall& call) {
                        // The braces fill Row in its declaration order, and four neighbouring
                        // values are all LONG, so swapping two of them would still compile.
                        // Positions 4 to 6 may be missing from the call and then read as 0.
                        self.m_rows.push_back({call.Long(0), call.String(1), call.String(2), call.Long(3),
                                               call.Long(4), call.Long(5), call.Long(6)});
                    })
            .MinArgs(4)
            .Method("AddTask", 11, VT_EMPTY, {P{"Id", VT_I4}, P{"Row", VT_I4}, P{"Label", VT_BSTR}},
                    [](FakePlanner& self, DispatchCall& call) {
                        self.AddTask(call.Long(0), call.Long(1), call.String(2));
                    })
            .Method("DeleteTask", 12, VT_EMPTY, {P{"Id", VT_I4}},
                    [](FakePlanner& self, DispatchCall& call) { self.DeleteTask(call.Long(0)); })
            .Method("Flush", 13, VT_BOOL, {},
                    [](FakePlanner& self, DispatchCall& call) {
                        self.Flush();
                        // Reports success whether or not there was a changed task to announce.
                        call.Result() = ComVariant::Bool(true);
                    })
            .Help("Reports every changed task")
            .Method("MarkChanged", 14, VT_EMPTY, {P{"Id", VT_I4}},
                    [](FakePlanner& self, DispatchCall& call) {
                        // Goes on after a match, because AddTask accepts an id that is already in
                        // the list; all tasks with that id get the mark.
                        for (Task& t : self.m_tasks) {
                            if (t.id == call.Long(0)) t.changed = true;
                        }
                    })
            .Method("Describe", 15, VT_BSTR, {P{"Id", VT_I4}},
                    [](FakePlanner& self, DispatchCall& call) {
                        // With no match the result stays unset, which the caller sees as an empty
                        // text. If several tasks share the id, the label of the last one wins.
                        for (const Task& t : self.m_tasks) {
                            if (t.id == call.Long(0)) call.Result() = ComVariant::String(t.label);
                        }
                    })
            .Method("GetBlock", 16, VT_EMPTY, {P{"Id", VT_I4}, P{"Block", VT_BYREF | VT_ARRAY | VT_UI1}},
                    [](FakePlanner& self, DispatchCall& call) {
                        const auto it = std::find_if(self.m_tasks.begin(), self.m_tasks.end(),
                                                     [&](const Task& t) { return t.id == call.Long(0); });
                        // Leaves before the caller's array is touched, so an unknown id neither
                        // creates, replaces nor writes one.
                        if (it == self.m_tasks.end()) return;
                        // A reference to the caller's own pointer: assigning to it below hands the
                        // new array over to the caller, who then has to destroy it.
                        SAFEARRAY*& block = call.ByteArrayRef(1);
                        // The null test has to come first, since the size is read through the
                        // pointer. An array of 20 bytes passes and is kept, one of 4 does not.
                        if (!block || block->rgsabound[0].cElements < 16) {
                            // Frees the old array before its pointer is overwritten, as nobody
                            // else could reach it afterwards. This also runs with a null pointer
                            // when the caller had no array.
                            SafeArrayDestroy(block);
                            block = SafeArrayCreateVector(VT_UI1, 0, 16);
                        }
                        // Four LONGs make the 16 bytes tested for above, so the two must change
                        // together. In a larger array the bytes after them keep their old
                        // contents.
                        const LONG values[4] = {it->id, it->row, static_cast<LONG>(it->label.GetLength()), 0};
                        void* data = nullptr;
                        SafeArrayAccessData(block, &data);
                        std::memcpy(data, values, sizeof values);
                        // Releases the lock taken by SafeArrayAccessData; an array that is still
                        // locked cannot be destroyed by its owner.
                        SafeArrayUnaccessData(block);
                    })
            .Method("Bump", 17, VT_EMPTY, {P{"Value", VT_BYREF | VT_I4}},
                    [](FakePlanner&, DispatchCall& call) { ++call.LongRef(0); })
            .Method("Configure", 18, VT_EMPTY, {P{"Locked", VT_BOOL}, P{"Mode", VT_I2}, P{"Zoom", VT_R8}},
                    [](FakePlanner& self, DispatchCall& call) {
                        // The three fields are stored one by one with no way back, so the call
                        // leaves no partial change only if its arguments were all checked before
                        // this point.
                        self.m_bLocked = call.Bool(0);
                        self.m_nMode = call.Short(1);
                        self.m_dZoom = call.Double(2);
                    })
            .Method("RequestRemove", 19, VT_EMPTY, {P{"Id", VT_I4}},
                    [](FakePlanner& self, DispatchCall& call) {
                        // The Removing event declares its id as VT_I2, so the LONG is narrowed to
                        // match; only ids from -32768 to 32767 arrive unchanged.
                        self.m_events.Fire(kEventRemoving,
                                           {ComVariant::Short(static_cast<SHORT>(call.Long(0)))});
                    })
            .Method("Wrap", 20, VT_EMPTY, {P{"Value", VT_BYREF | VT_VARIANT}},
                    [](FakePlanner&, DispatchCall& call) {
                        // This is the caller's variant itself, not a copy, so the new text is seen
                        // on the other side.
                        VARIANT& value = *call.Arg(0).pvarVal;
                        ComVariant text;
                        // Converts into a separate variant, which leaves the caller's value as it
                        // was if it has no text form.
                        if (FAILED(VariantChangeType(&text.get(), &value, 0, VT_BSTR)))
                            return call.Fail("no text");
                        const ComVariant wrapped =
                            ComVariant::Utf8("[" + duvo::ole::BstrToUtf8(text.get().bstrVal) + "]");
                        // VariantCopy clears the old value and duplicates the string, so the
                        // caller's text outlives the local variants. Both returns must have the
                        // same type, as the lambda's return type is deduced from them.
                        return VariantCopy(&value, &wrapped.get());
                    })
            .Method("Refresh", DISPID_REFRESH, VT_EMPTY, {},
                    [](FakePlanner& self, DispatchCall&) { ++self.m_nRefreshes; });
    return table;
}

// Describes the same object for clients that read type information, built once and shared. The
// event entries use the constants that are passed to Fire, and their parameter lists must agree in
// order and type with the values fired. The class refers to its interfaces by IID: the first is
// the default for calls, the second, marked as source, the default for events.
std::shared_ptr<const duvo::ole::TypeLibrary> FakePlanner::TypeLib() {
    using namespace duvo::ole;
    static const auto
        library =
            std::make_shared<const TypeLibrary>(
                TypeLibrary{
                    .name = "PlannerLib",
                    .libid = LIBID_PlannerLib,
                    .help = "Planner test module",
                    .helpFile = "Planner.hlp",
                    .locale = 0x409,
                    .flags = LIBFLAG_FCONTROL,
                    .imports = {"stdole2.tlb"},
                    .interfaces =
                        {
                            DispatchMap().Describe(),
                            InterfaceDesc{
                                .name = "_DPlannerEvents",
                                .iid = IID_DPlannerEvents,
                                .help = "Event interface for the planner",
                                .flags = TYPEFLAG_FDISPATCHABLE,
                                .members =
                                    {
                                        {.name = "MouseDown",
                                         .id = DISPID_MOUSEDOWN,
                                         .params = {P{"Button", VT_I2}, P{"Shift", VT_I2},
                                                    P{"x", VT_I4, "OLE_XPOS_PIXELS"},
                                                    P{"y", VT_I4, "OLE_YPOS_PIXELS"}}},
                                        {.name = "Changed",
                                         .id = kEventChanged,
                                         .params = {P{"Id", VT_I4}, P{"Label", VT_BSTR}}},
                                        {.name = "Removing",
                                         .id = kEventRemoving,
                                         .params = {P{"Id", VT_I2}}},
                                    },
                            },
                        },
                    .coclasses = {CoClassDesc{
                        .name = "Planner",
                        .clsid = CLSID_Planner,
                        .help = "Planner Control",
                        .flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
                        .interfaces = {{IID_DPlanner, IMPLTYPEFLAG_FDEFAULT},
                                       {IID_DPlannerEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}},
                    }},
                });
    return library;
}

// Looks the class up by CLSID in the library above, so a client holding only the object can find
// its default event interface.
HRESULT FakePlanner::GetClassInfo(ITypeInfo** info) {
    return duvo::ole::GetTypeInfoOfGuid(TypeLib(), CLSID_Planner, info);
}

// Runs after the new value is already in the field, so it corrects rather than refuses: a put of 0
// or -5 succeeds and leaves 1. There is no upper limit.
void FakePlanner::OnDaysChanged() {
    if (m_nDays < 1) m_nDays = 1;
}

// Appends without looking for the id, so duplicates are possible and the lookups have to cope with
// them.
void FakePlanner::AddTask(LONG id, LONG row, const CString& label) { m_tasks.push_back({id, row, label}); }

// Removes the first task with this id and leaves later duplicates in place; an unknown id changes
// nothing.
void FakePlanner::DeleteTask(LONG id) {
    const auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [id](const Task& t) { return t.id == id; });
    if (it != m_tasks.end()) m_tasks.erase(it);
}

// Fires Changed for marked tasks in list order. It walks by index and reads the size again on each
// pass, because a listener that adds or deletes tasks would invalidate an iterator.
void FakePlanner::Flush() {
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        if (!m_tasks[i].changed) continue;
        // A copy, because a reference into the vector could dangle once the listener changes the
        // list. Say tasks 7 and 8 are marked and the listener deletes 7: task 8 moves to index 0,
        // its id differs from the copy's, and it keeps its mark for a later Flush.
        const Task copy = m_tasks[i];
        m_events.Fire(kEventChanged, {ComVariant::Long(copy.id), ComVariant::String(copy.label)});
        // The handler may have changed the list: clear the mark only if the
        // same task is still at this index.
        if (i < m_tasks.size() && m_tasks[i].id == copy.id) m_tasks[i].changed = false;
    }
}

// Returns the same factory on each call, created on first use and registered under the CLSID that
// the type library gives the class.
duvo::ole::ClassFactory<FakePlanner>& Factory() {
    static duvo::ole::ClassFactory<FakePlanner> factory(CLSID_Planner);
    return factory;
}

}  // namespace fake
