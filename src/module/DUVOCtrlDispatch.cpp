// The dispatch interface _DDUVO: the fourteen properties and the methods, each
// with its DISPID, served from the control's members.
//
// Texts cross as BSTR (UTF-16) and reach the control as Windows-1252: the
// DispatchCall converts them, a character with no Windows-1252 form becomes
// '?', and results go back through ComVariant::String. Properties the control
// keeps as BOOL are described as VT_BOOL: they read as VARIANT_TRUE or
// VARIANT_FALSE and store TRUE or FALSE.
#include <array>
#include <cstring>

#include "model/DUVOCtrl.h"
#include "platform/ole/SafeArray.h"

namespace {

using duvo::ole::ComVariant;
using duvo::ole::DispatchCall;
using P = duvo::ole::ParamDesc;

constexpr ULONG kTailleBlocPlage = 16;

// GetPlage's block is the caller's byte array, passed by reference
// (VT_BYREF | VT_ARRAY | VT_UI1) rather than as the address of 16 bytes, so
// that the control never writes outside what the caller gave. An array of at
// least 16 bytes gets the layout in its first 16; a missing or shorter one is
// replaced by a new array of 16 bytes, but only when a bar carries the id:
// otherwise the caller's array is left as it was.
HRESULT ServeGetPlage(CDUVOCtrl& ctrl, DispatchCall& call) {
    SAFEARRAY*& block = call.ByteArrayRef(1);
    if (block && block->rgsabound[0].cElements >= kTailleBlocPlage) {
        void* data = nullptr;
        const HRESULT hr = SafeArrayAccessData(block, &data);
        if (FAILED(hr)) return hr;
        ctrl.GetPlage(call.Long(0), std::span(static_cast<BYTE*>(data), block->rgsabound[0].cElements));
        return SafeArrayUnaccessData(block);
    }
    std::array<BYTE, kTailleBlocPlage> bytes{};
    if (!ctrl.GetPlage(call.Long(0), bytes)) return S_OK;
    SAFEARRAY* fresh = SafeArrayCreateVector(VT_UI1, 0, kTailleBlocPlage);
    if (!fresh) return E_OUTOFMEMORY;
    std::memcpy(fresh->pvData, bytes.data(), bytes.size());
    const HRESULT hr = SafeArrayDestroy(block);
    if (FAILED(hr)) {
        SafeArrayDestroy(fresh);
        return hr;
    }
    block = fresh;
    return S_OK;
}

}  // namespace

const duvo::ole::DispatchTable<CDUVOCtrl>& CDUVOCtrl::DispatchMap() {
    using C = CDUVOCtrl;
    static const auto table =
        duvo::ole::DispatchTable<C>("_DDUVO", IID_DDUVO, "Dispatch interface for DUVO Control",
                                    TYPEFLAG_FHIDDEN)
            .Property("iniCouleurFond", 1, VT_I4, &C::iniCouleurFond, &C::OniniCouleurFondChanged)
            .Property("iniNbJours", 2, VT_I4, &C::iniNbJours, &C::OniniNbJoursChanged)
            .Property("iniHauteurItem", 3, VT_I4, &C::iniHauteurItem, &C::OniniHauteurItemChanged)
            .Property("iniHauteurEntete", 4, VT_I4, &C::iniHauteurEntete, &C::OniniHauteurEnteteChanged)
            .Property("iniLargeurMarge", 5, VT_I4, &C::iniLargeurMarge, &C::OniniLargeurMargeChanged)
            .Property("iniPremierJour", 6, VT_BSTR, &C::iniPremierJour, &C::OniniPremierJourChanged)
            .Property("iniPlageFixe", 7, VT_BOOL, &C::iniPlageFixe, &C::OniniPlageFixeChanged)
            .Property("iniDeplacementY", 8, VT_BOOL, &C::iniDeplacementY, &C::OniniDeplacementYChanged)
            .Property("iniScroll", 9, VT_I4, &C::iniScroll, &C::OniniScrollChanged)
            .Property("iniAfficheJours", 10, VT_BOOL, &C::iniAfficheJours, &C::OniniAfficheJoursChanged)
            .Property("iniAffichageSemaine", 11, VT_I2, &C::iniAffichageSemaine,
                      &C::OniniAffichageSemaineChanged)
            .Property("iniAfficheItem", 12, VT_BOOL, &C::iniAfficheItem, &C::OniniAfficheItemChanged)
            .Property("iniSelectionPlage", 13, VT_BOOL, &C::iniSelectionPlage, &C::OniniSelectionPlageChanged)
            .Property("iniAfficheGroupe", 14, VT_BOOL, &C::iniAfficheGroupe, &C::OniniAfficheGroupeChanged)
            .Method(
                "AddItem", 15, VT_EMPTY,
                {P{"IdItem", VT_I4}, P{"LibItem", VT_BSTR}, P{"LibInfoBulle", VT_BSTR}, P{"Couleur", VT_I4},
                 P{"CouleurBordure", VT_I4}, P{"CouleurBordure2", VT_I4}, P{"IdGroupe", VT_I4}},
                [](C& c, DispatchCall& a) {
                    c.AddItem(a.Long(0), a.String(1), a.String(2), a.Long(3), a.Long(4), a.Long(5),
                              a.Long(6));
                })
            // The type library declares the first four parameters, so a host
            // that calls through it passes four: the call is served, and the
            // two border colours and the group left out are 0.
            .MinArgs(4)
            .Method("Refresh", DISPID_REFRESH, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.Refresh(); })
            .Method("VideItem", 16, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.VideItem(); })
            .Method("TraceItem", 17, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.TraceItem(); })
            .Method("TraceMiddle", 18, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.TraceMiddle(); })
            .Method("TraceEntete", 19, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.TraceEntete(); })
            .Method("AddPlage", 20, VT_EMPTY,
                    {P{"NumPlage", VT_I4}, P{"IdPlage", VT_I4}, P{"LibPlage", VT_BSTR},
                     P{"LibInfoBulle", VT_BSTR}, P{"CouleurFond", VT_I4}, P{"CouleurBordure", VT_I4},
                     P{"IdItem", VT_I4}, P{"DateDebut", VT_BSTR}, P{"DateFin", VT_BSTR}},
                    [](C& c, DispatchCall& a) {
                        c.AddPlage(a.Long(0), a.Long(1), a.String(2), a.String(3), a.Long(4), a.Long(5),
                                   a.Long(6), a.String(7), a.String(8));
                    })
            .Method("TracePlage", 21, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.TracePlage(); })
            .Method("VidePlage", 22, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.VidePlage(); })
            .Method(
                "AddJour", 23, VT_EMPTY,
                {P{"IdPlage", VT_I4}, P{"DatePlage", VT_BSTR}, P{"HeureDebut", VT_BSTR},
                 P{"HeureFin", VT_BSTR}},
                [](C& c, DispatchCall& a) { c.AddJour(a.Long(0), a.String(1), a.String(2), a.String(3)); })
            .Method("Print", 24, VT_BOOL, {},
                    [](C& c, DispatchCall& a) { a.Result() = ComVariant::Bool(c.Print() != FALSE); })
            .Method("ImgAddPlage", 25, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.ImgAddPlage(); })
            .Method("DeletePlage", 26, VT_EMPTY, {P{"IdPlage", VT_I4}},
                    [](C& c, DispatchCall& a) { c.DeletePlage(a.Long(0)); })
            .Method("CreatePlage", 27, VT_EMPTY,
                    {P{"IdPlage", VT_I4}, P{"LibPlage", VT_BSTR}, P{"LibInfoBulle", VT_BSTR},
                     P{"CouleurFond", VT_I4}, P{"CouleurBordure", VT_I4}, P{"IdItem", VT_I4}},
                    [](C& c, DispatchCall& a) {
                        c.CreatePlage(a.Long(0), a.String(1), a.String(2), a.Long(3), a.Long(4), a.Long(5));
                    })
            .Method("AddGroupe", 28, VT_EMPTY,
                    {P{"IdGroupe", VT_I4}, P{"LibGroupe", VT_BSTR}, P{"LibInfoBulle", VT_BSTR},
                     P{"Couleur", VT_I4}, P{"CouleurBordure", VT_I4}, P{"CouleurBordure2", VT_I4}},
                    [](C& c, DispatchCall& a) {
                        c.AddGroupe(a.Long(0), a.String(1), a.String(2), a.Long(3), a.Long(4), a.Long(5));
                    })
            .Method("VideGroupe", 29, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.VideGroupe(); })
            .Method("ModifPlage", 30, VT_EMPTY,
                    {P{"IdPlage", VT_I4}, P{"LibPlage", VT_BSTR}, P{"LibInfoBulle", VT_BSTR},
                     P{"CouleurFond", VT_I4}, P{"CouleurBordure", VT_I4}, P{"DateDebut", VT_BSTR},
                     P{"DateFin", VT_BSTR}},
                    [](C& c, DispatchCall& a) {
                        c.ModifPlage(a.Long(0), a.String(1), a.String(2), a.Long(3), a.Long(4), a.String(5),
                                     a.String(6));
                    })
            .Method("Save", 31, VT_BOOL, {},
                    [](C& c, DispatchCall& a) { a.Result() = ComVariant::Bool(c.Save() != FALSE); })
            .Method("GetPlage", 32, VT_EMPTY,
                    {P{"IdPlage", VT_I4}, P{"LigneP", VT_BYREF | VT_ARRAY | VT_UI1}}, &ServeGetPlage)
            .Method("AboutBox", DISPID_ABOUTBOX, VT_EMPTY, {}, [](C& c, DispatchCall&) { c.AboutBox(); });
    return table;
}
