// A small automation object built on the dispatch table, standing in for a
// control in the tests of the automation layer and of the Lua binding: a few
// properties of every type, methods with several parameter types, one that
// takes 4 or 7 arguments, by-reference parameters, and an event interface.
#pragma once

#include <memory>
#include <vector>

#include "platform/ole/ClassFactory.h"
#include "platform/ole/ComObject.h"
#include "platform/ole/ConnectionPoint.h"
#include "platform/ole/DispatchFromTable.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/ole/IProvideClassInfo.h"

namespace fake {

// {4636CF06-559F-47C7-9368-8225CE07100C}
inline constexpr IID IID_DPlanner = {
    0x4636CF06, 0x559F, 0x47C7, {0x93, 0x68, 0x82, 0x25, 0xCE, 0x07, 0x10, 0x0C}};
// {72973044-5970-41AB-A4CC-3E3A31681CFD}
inline constexpr IID IID_DPlannerEvents = {
    0x72973044, 0x5970, 0x41AB, {0xA4, 0xCC, 0x3E, 0x3A, 0x31, 0x68, 0x1C, 0xFD}};
// {6CDD8C22-D3F9-4FB5-B63B-624DC5918295}
inline constexpr CLSID CLSID_Planner = {
    0x6CDD8C22, 0xD3F9, 0x4FB5, {0xB6, 0x3B, 0x62, 0x4D, 0xC5, 0x91, 0x82, 0x95}};
// {0AA51FC9-0328-4623-B337-0693998B654E}
inline constexpr GUID LIBID_PlannerLib = {
    0x0AA51FC9, 0x0328, 0x4623, {0xB3, 0x37, 0x06, 0x93, 0x99, 0x8B, 0x65, 0x4E}};

// DISPIDs of the events.
inline constexpr DISPID kEventChanged = 1;   // Changed(long Id, BSTR Label)
inline constexpr DISPID kEventRemoving = 2;  // Removing(short Id)

class FakePlanner final
    : public duvo::ole::DispatchFromTable<
          FakePlanner, duvo::ole::ComObject<IDispatch, IConnectionPointContainer, IProvideClassInfo>> {
public:
    struct Row {
        LONG id;
        CString label;
        CString tip;
        LONG colour, border, border2, group;
    };
    struct Task {
        LONG id;
        LONG row;
        CString label;
        bool changed = false;
    };

    static const duvo::ole::DispatchTable<FakePlanner>& DispatchMap();
    static std::shared_ptr<const duvo::ole::TypeLibrary> TypeLib();

    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
        return m_events.Find(iid, point);
    }
    HRESULT GetClassInfo(ITypeInfo** info) override;

    // Days below 1 become 1.
    void OnDaysChanged();
    void AddTask(LONG id, LONG row, const CString& label);
    // The first task of that id goes; Removing is not fired.
    void DeleteTask(LONG id);
    // Fires Changed for each changed task in order and clears its mark; the
    // handlers may add and delete tasks meanwhile.
    void Flush();

    LONG m_nDays = 20;
    CString m_strTitle = "Planning";
    LONG m_bLocked = FALSE;
    SHORT m_nMode = 1;
    double m_dZoom = 1.0;
    duvo::ole::ComPtr<IDispatch> m_peer;
    std::vector<Row> m_rows;
    std::vector<Task> m_tasks;
    int m_nRefreshes = 0;
    duvo::ole::ConnectionPoint m_events{*Identity(), IID_DPlannerEvents};
};

// The module's factory of FakePlanner.
duvo::ole::ClassFactory<FakePlanner>& Factory();

}  // namespace fake
