// The type library DUVOLib, as a container reads it: the dispatch interface
// _DDUVO (from the dispatch table, AddItem with the four parameters it
// declares), the event interface _DDUVOEvents and the class DUVO.
#include "model/DUVOCtrl.h"
#include "model/DUVOEvents.h"
#include "module/ClassIds.h"
#include "platform/ole/TypeLibObject.h"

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

std::shared_ptr<const duvo::ole::TypeLibrary> CDUVOCtrl::TypeLib() {
    using namespace duvo::ole;
    static const auto library = std::make_shared<const TypeLibrary>(TypeLibrary{
        .name = "DUVOLib",
        .libid = LIBID_DUVOLib,
        .help = "DUVO ActiveX Control module",
        .helpFile = "DUVO.hlp",
        .majorVersion = 1,
        .minorVersion = 0,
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
    });
    return library;
}

HRESULT CDUVOCtrl::GetClassInfo(ITypeInfo** info) {
    return duvo::ole::GetTypeInfoOfGuid(TypeLib(), CLSID_DUVO, info);
}
