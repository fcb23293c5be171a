// The control's class factory: each object it makes is a new CDUVOCtrl with
// its defaults; it registers the control class under "DUVO.DUVOCtrl.1".
#include "model/DUVOCtrl.h"
#include "module/ClassIds.h"
#include "module/DUVOIdentity.h"
#include "platform/control/COleObjectFactory.h"
#include "resources/Resources.h"
#include "resources/Strings.h"

namespace {

class CDUVOCtrlFactory final : public COleObjectFactory {
public:
    using COleObjectFactory::COleObjectFactory;

    BOOL UpdateRegistry(BOOL bRegister) override {
        if (!bRegister) return AfxOleUnregisterClass(CLSID_DUVO, kProgIdDUVO);
        return AfxOleRegisterControlClass(AfxGetInstanceHandle(), CLSID_DUVO, kProgIdDUVO, IDS_DUVO, IDB_DUVO,
                                          kRegFlagsDUVO, kMiscStatusDUVO, LIBID_DUVOLib, kVerMajorDUVOLib,
                                          kVerMinorDUVOLib);
    }
};

CDUVOCtrlFactory g_factoryDUVO(CLSID_DUVO, &CreateObject<CDUVOCtrl>, FALSE, kProgIdDUVO);

}  // namespace
