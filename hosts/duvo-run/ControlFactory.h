// How the container gets its control: by its ProgID through the registry, as
// any container does (platform/ole/ComCreation.h): the class id, the module
// that serves it, loaded, and a new object from its class factory.
#pragma once

#include <string>

#include "platform/ole/ComPtr.h"
#include "platform/ole/IDispatch.h"

class COleControl;

namespace duvo::run {

// The control's ProgID.
inline constexpr char16_t kControlProgID[] = u"DUVO.DUVOCtrl.1";

struct CreatedControl {
    ole::ComPtr<IDispatch> dispatch;  // what scripts call
    // The same object as a windowed control: the automation stand-in has no
    // embedding interfaces, so a container in the same process gives the
    // control its window and keeps its property set through this base.
    COleControl* window = nullptr;
};

// A new control; on failure an empty one, with the reason in *error.
CreatedControl CreateControl(std::string* error);

// The type library the control's class reports, as readable interface
// definitions; empty, with the reason in *error, when it reports none.
std::string DescribeTypeLibrary(IDispatch* control, std::string* error);

}  // namespace duvo::run
