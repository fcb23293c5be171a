#include "module/Module.h"

#include "model/DUVOCtrl.h"
#include "module/ClassIds.h"
#include "platform/ole/ClassFactory.h"
#include "platform/ole/ModuleLock.h"

namespace {

// The control's factory: one per module, never destroyed before the module
// goes. Each object it creates is a new CDUVOCtrl with its defaults.
duvo::ole::ClassFactory<CDUVOCtrl> g_factoryDUVO(CLSID_DUVO);

}  // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return duvo::ole::GetClassObject({&g_factoryDUVO}, clsid, iid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return duvo::ole::ModuleCanUnload() ? S_OK : S_FALSE; }
