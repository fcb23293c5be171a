// A control created the way a container creates it: by its class id
// (CoCreateInstance) into a site of the runtime's (COleControlSite), started
// anew, and held by its IDispatch; ctrl is the same object, for the checks
// of its model. Calls go through Invoke as a late-bound host makes them.
// The module is linked into the program: while the fixture lives, the
// module's class factories (the control's and its page's) are the
// program's class objects (CoRegisterClassObject), which serve the creation
// by class id.
#pragma once

#include <string>
#include <vector>

#include "model/DUVOCtrl.h"
#include "ole/Invoke.h"
#include "platform/embedding/COleControlSite.h"
#include "platform/ole/ClassObjectRegistration.h"
#include "platform/ole/ComPtr.h"

namespace automation_test {

using duvo::ole::ComPtr;
using duvo::ole::ComVariant;

// Shorter names for the arguments of a call.
inline ComVariant L(LONG v) { return ComVariant::Long(v); }
inline ComVariant S(const char* utf8) { return ComVariant::Utf8(utf8); }

// The module's factories registered as the program's class objects while it
// lives.
class ModuleClassObjects {
public:
    ModuleClassObjects();

private:
    duvo::ole::ClassObjectRegistration m_control;
    duvo::ole::ClassObjectRegistration m_page;
};

struct CreatedControl {
    // A site on container (covering its client area), or on no window.
    explicit CreatedControl(CWnd* container = nullptr);
    // Activates the control in place and for its user (OLEIVERB_UIACTIVATE):
    // its window covers the container's, focused.
    void Activate();

    DISPID IdOf(const char16_t* name) const { return fake::IdOf(dispatch.get(), name); }
    fake::Outcome Call(DISPID id, std::vector<ComVariant> args = {}) const {
        return fake::Invoke(dispatch.get(), id, DISPATCH_METHOD, std::move(args));
    }
    fake::Outcome Get(DISPID id) const { return fake::Invoke(dispatch.get(), id, DISPATCH_PROPERTYGET); }
    fake::Outcome Put(DISPID id, ComVariant value) const {
        return fake::Invoke(dispatch.get(), id, DISPATCH_PROPERTYPUT, {std::move(value)});
    }

    ModuleClassObjects classes;
    CWnd nowhere;  // the container of a site on no window
    COleControlSite site;
    ComPtr<IDispatch> dispatch;
    CDUVOCtrl* ctrl = nullptr;
};

// Everything a call can change in the control, as one text: the fourteen
// properties, the collections, the counters, the creation values and the
// modified flag.
std::string StateOf(const CDUVOCtrl& c);

}  // namespace automation_test
