// The type library DUVOLib as the control's tables describe it: the dispatch
// interface _DDUVO from the dispatch table (AddItem with the four parameters
// it declares), the event interface _DDUVOEvents and the class DUVO. The
// build writes it as the module's type library (TypeLibWriter.cpp); a
// container reads it from there.
#include "model/DUVOCtrl.h"
#include "model/DUVOEvents.h"
#include "module/ClassIds.h"
#include "module/DUVOIdentity.h"

namespace {

duvo::ole::InterfaceDesc EventInterface() {
    using P = duvo::ole::ParamDesc;
    return {
        .name = "_DDUVOEvents",
        .iid = IID_DDUVOEvents,
        .help = "Event interface for DUVO Control",
        .flags = TYPEFLAG_FDISPATCHABLE,
        .members =
            {
                {.name = "MouseDown",
                 .id = DISPID_MOUSEDOWN,
                 .params = {P{"Button", VT_I2}, P{"Shift", VT_I2}, P{"x", VT_I4, "OLE_XPOS_PIXELS"},
                            P{"y", VT_I4, "OLE_YPOS_PIXELS"}}},
                {.name = "MovePlage",
                 .id = kEventMovePlage,
                 .params = {P{"IdPlage", VT_I4}, P{"IdItem", VT_I4}, P{"DateDebut", VT_BSTR},
                            P{"DateFin", VT_BSTR}}},
                {.name = "DeletePlage", .id = kEventDeletePlage, .params = {P{"IdPlage", VT_I2}}},
                {.name = "PlageSelec", .id = kEventPlageSelec, .params = {P{"IdPlage", VT_I4}}},
                {.name = "Save",
                 .id = kEventSave,
                 .params = {P{"IdPlage", VT_I4}, P{"IdItem", VT_I4}, P{"LibPlage", VT_BSTR},
                            P{"LibInfoBulle", VT_BSTR}, P{"DateDebut", VT_BSTR}, P{"DateFin", VT_BSTR},
                            P{"CouleurFond", VT_I4}, P{"CouleurBordure", VT_I4}}},
            },
    };
}

}  // namespace

duvo::ole::TypeLibrary CDUVOCtrl::DescribeTypeLib() {
    using namespace duvo::ole;
    return TypeLibrary{
        .name = "DUVOLib",
        .libid = LIBID_DUVOLib,
        .help = "DUVO ActiveX Control module",
        .helpFile = "DUVO.hlp",
        .majorVersion = kVerMajorDUVOLib,
        .minorVersion = kVerMinorDUVOLib,
        .locale = 0x409,
        .flags = LIBFLAG_FCONTROL,
        .imports = {"stdole2.tlb"},
        .interfaces = {DispatchMap().Describe(), EventInterface()},
        .coclasses = {CoClassDesc{
            .name = "DUVO",
            .clsid = CLSID_DUVO,
            .help = "DUVO Control",
            .flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
            .interfaces = {{IID_DDUVO, IMPLTYPEFLAG_FDEFAULT},
                           {IID_DDUVOEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}},
        }},
    };
}
