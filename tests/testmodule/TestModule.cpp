// A small module beside the control's, for the tests of the loader, the
// resources and the registration: its module object, one class, CCompteur,
// with its factory, two strings and a version block. Its DllRegisterServer
// registers its class only: it has no type library.
#include <array>

#include "platform/control/COleControlModule.h"
#include "platform/control/COleObjectFactory.h"
#include "platform/control/OleRegistration.h"
#include "platform/kernel/ResourceTable.h"
#include "platform/ole/ComObject.h"
#include "testmodule/TestModule.h"

namespace {

using namespace test_module;

constexpr char kName[] = "Compteur d'essai";
constexpr char kEmpty[] = "";

constexpr std::array kVersionStrings{
    DUVO_VERSION_STRING{"FileDescription", "Compteur d'essai"},
    DUVO_VERSION_STRING{"Comments", ""},
};
// Each 32-bit word packs two 16-bit parts, high part first: 0x00020003 and 0x00040005 read as
// 2.3.4.5.
constexpr DUVO_VERSION_INFO kVersion{
    .fileVersionMS = 0x00020003,
    .fileVersionLS = 0x00040005,
    .productVersionMS = 0x00020000,
    .productVersionLS = 0,
    .fileFlagsMask = 0x3F,
    .fileFlags = 0,
    .fileOS = DUVO_VOS_WINDOWS32,
    .fileType = DUVO_VFT_DLL,
    .fileSubtype = 0,
    .translation = "040c04e4",
    .stringCount = kVersionStrings.size(),
    .strings = kVersionStrings.data(),
};

// The string sizes leave out the terminating zero. The entries hold pointers, so the data they
// point to must have static storage, as these namespace-scope constants do.
constexpr std::array kResources{
    DUVO_RESOURCE{DUVO_RT_STRING, kIdsName, DUVO_LANG_FRENCH, kName, sizeof kName - 1},
    DUVO_RESOURCE{DUVO_RT_STRING, kIdsEmpty, DUVO_LANG_FRENCH, kEmpty, 0},
    DUVO_RESOURCE{DUVO_RT_VERSION, 1, DUVO_LANG_FRENCH, &kVersion, sizeof kVersion},
};

constexpr DUVO_RESOURCE_TABLE kTable{DUVO_RESOURCE_TABLE_VERSION, kResources.size(), kResources.data()};

class CCompteur final : public duvo::ole::ComObject<ICompteur> {
public:
    // The count is kept per object and without a lock; it relies on the apartment threading that
    // the factory registers.
    long Next() override { return ++m_count; }

private:
    long m_count = 0;
};

class CCompteurFactory final : public COleObjectFactory {
public:
    using COleObjectFactory::COleObjectFactory;

    BOOL UpdateRegistry(BOOL bRegister) override {
        if (!bRegister) return AfxOleUnregisterClass(CLSID_Compteur, kProgId);
        // kIdsName is a resource id, not text: the class's display name comes from the module's
        // string table.
        return AfxOleRegisterControlClass(AfxGetInstanceHandle(), CLSID_Compteur, kProgId, kIdsName, 1,
                                          afxRegApartmentThreading, 0, LIBID_Compteur, 1, 0);
    }
};

class CCompteurApp final : public COleControlModule {};

// No export is handed this object: as in MFC, a factory enters itself in the module's list when
// constructed, and the static COleObjectFactory functions go through that list.
CCompteurFactory g_factory(CLSID_Compteur, &CreateObject<CCompteur>, FALSE, kProgId);
CCompteurApp theApp;
// Objects of one source file are constructed in the order written, so theApp must stay above this
// line.
const duvo::control::ModuleInit theAppInit(theApp, &kTable);

}  // namespace

extern "C" const DUVO_RESOURCE_TABLE* DllGetResourceTable() { return &kTable; }

// The BOOL carries no reason, so a failure is reported as the general E_FAIL.
extern "C" HRESULT DllRegisterServer() { return COleObjectFactory::UpdateRegistryAll(TRUE) ? S_OK : E_FAIL; }

extern "C" HRESULT DllUnregisterServer() {
    return COleObjectFactory::UpdateRegistryAll(FALSE) ? S_OK : E_FAIL;
}

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return AfxDllGetClassObject(clsid, iid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return AfxDllCanUnloadNow(); }
