// How the container gets its control: from the control's class factory, by
// default the one registered for its ProgID, found as any container finds
// it (platform/ole/ComCreation.h): the class id, the module that serves it,
// loaded, and its factory. A program that links the module in (the fuzzer
// and its replay) hands the container the module's factory itself, so that
// no control it makes costs a registry lookup or a module load.
#pragma once

#include <string>

#include "platform/ole/ComPtr.h"
#include "platform/ole/IClassFactory.h"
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

// The class factory registered for the control's ProgID, its module loaded;
// null, with the reason in *error, when there is none.
ole::ComPtr<IClassFactory> RegisteredClassFactory(std::string* error);

// A new control from factory (not null); on failure an empty one, with the
// reason in *error.
CreatedControl CreateControl(IClassFactory* factory, std::string* error);

// The type library the control's class reports, as readable interface
// definitions; empty, with the reason in *error, when it reports none.
std::string DescribeTypeLibrary(IDispatch* control, std::string* error);

}  // namespace duvo::run
