// The property page's class factory: each object it makes is a new
// CDUVOPropPage; it registers the page class under its user type name
// (string 2).
#include "module/ClassIds.h"
#include "module/DUVOIdentity.h"
#include "module/DUVOPropPage.h"
#include "platform/control/COleObjectFactory.h"
#include "resources/Strings.h"

namespace {

class CDUVOPropPageFactory final : public COleObjectFactory {
public:
    using COleObjectFactory::COleObjectFactory;

    BOOL UpdateRegistry(BOOL bRegister) override {
        if (!bRegister) return AfxOleUnregisterClass(CLSID_DUVOPropPage, nullptr);
        return AfxOleRegisterPropertyPageClass(AfxGetInstanceHandle(), CLSID_DUVOPropPage, IDS_DUVO_PPG);
    }
};

CDUVOPropPageFactory g_factoryDUVOPropPage(CLSID_DUVOPropPage, &CreateObject<CDUVOPropPage>, FALSE,
                                           kProgIdDUVOPropPage);

}  // namespace
