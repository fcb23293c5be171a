// What the control reports to its container about itself, and its type
// information, loaded from the registry through the module's cache.
#include "model/DUVOCtrl.h"
#include "module/ClassIds.h"
#include "module/DUVOIdentity.h"
#include "platform/control/AfxModuleState.h"
#include "platform/ole/TypeLibRegistry.h"
#include "resources/Strings.h"

namespace {

constexpr CLSID kPropPages[] = {CLSID_DUVOPropPage};

}  // namespace

UINT CDUVOCtrl::GetUserTypeNameID() { return IDS_DUVO; }

DWORD CDUVOCtrl::GetMiscStatus() { return kMiscStatusDUVO; }

const CLSID* CDUVOCtrl::GetPropPageIDs(ULONG& cPropPages) {
    cPropPages = static_cast<ULONG>(std::size(kPropPages));
    return kPropPages;
}

HRESULT CDUVOCtrl::GetClassID(CLSID* pclsid) {
    if (!pclsid) return E_POINTER;
    *pclsid = CLSID_DUVO;
    return S_OK;
}

HRESULT CDUVOCtrl::GetTypeLib(LCID lcid, ITypeLib** library) {
    return LoadRegTypeLib(LIBID_DUVOLib, kVerMajorDUVOLib, kVerMinorDUVOLib, lcid, library);
}

CTypeLibCache* CDUVOCtrl::GetTypeLibCache() { return AfxGetTypeLibCache(&LIBID_DUVOLib); }
