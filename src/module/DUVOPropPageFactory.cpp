// The property page's class factory: it registers the page class under its
// user type name (string 2). The page itself, CDUVOPropPage, is not built
// yet: until it is, the factory makes no object and answers
// CLASS_E_CLASSNOTAVAILABLE; the page's class plugs in as the factory's
// creation function, &CreateObject<CDUVOPropPage>.
#include "module/ClassIds.h"
#include "module/DUVOIdentity.h"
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

CDUVOPropPageFactory g_factoryDUVOPropPage(CLSID_DUVOPropPage, nullptr, FALSE, kProgIdDUVOPropPage);

}  // namespace
