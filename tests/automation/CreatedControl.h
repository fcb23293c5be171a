// A control created the way a container creates it, through the module's
// class factory, and held by its IDispatch; ctrl is the same object, for the
// checks of its model. Calls go through Invoke as a late-bound host makes
// them.
#pragma once

#include <string>
#include <vector>

#include "model/DUVOCtrl.h"
#include "ole/Invoke.h"
#include "platform/ole/ComPtr.h"

namespace automation_test {

using duvo::ole::ComPtr;
using duvo::ole::ComVariant;

// Shorter names for the arguments of a call.
inline ComVariant L(LONG v) { return ComVariant::Long(v); }
inline ComVariant S(const char* utf8) { return ComVariant::Utf8(utf8); }

struct CreatedControl {
    CreatedControl();

    DISPID IdOf(const char16_t* name) const { return fake::IdOf(dispatch.get(), name); }
    fake::Outcome Call(DISPID id, std::vector<ComVariant> args = {}) const {
        return fake::Invoke(dispatch.get(), id, DISPATCH_METHOD, std::move(args));
    }
    fake::Outcome Get(DISPID id) const { return fake::Invoke(dispatch.get(), id, DISPATCH_PROPERTYGET); }
    fake::Outcome Put(DISPID id, ComVariant value) const {
        return fake::Invoke(dispatch.get(), id, DISPATCH_PROPERTYPUT, {std::move(value)});
    }

    ComPtr<IDispatch> dispatch;
    CDUVOCtrl* ctrl = nullptr;
};

// Everything a call can change in the control, as one text: the fourteen
// properties, the collections, the counters, the creation values and the
// modified flag.
std::string StateOf(const CDUVOCtrl& c);

}  // namespace automation_test
