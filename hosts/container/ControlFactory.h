// How the container finds its control: by its ProgID through the registry,
// as any container does (platform/ole/ComCreation.h): the class id, the
// module that serves it, loaded, and a new object from its class factory.
#pragma once

#include <string>

#include "platform/ole/ComPtr.h"
#include "platform/ole/Guid.h"
#include "platform/ole/IDispatch.h"

namespace duvo::container {

// The control's ProgID.
inline constexpr char16_t kControlProgID[] = u"DUVO.DUVOCtrl.1";

// The control's class id; false, with the reason in *error, when the
// registry names none.
bool FindControlClass(CLSID* clsid, std::string* error);
// Why the control could not be made: hr in words, and the system's reason
// when it gave one.
std::string CreationError(HRESULT hr);

struct CreatedControl {
    ole::ComPtr<IDispatch> dispatch;  // what a script or a listing calls
};

// A new control, not embedded anywhere: for what its class tells of
// itself. On failure an empty one, with the reason in *error.
CreatedControl CreateControl(std::string* error);

// The type library the control's class reports, as readable interface
// definitions; empty, with the reason in *error, when it reports none.
std::string DescribeTypeLibrary(IDispatch* control, std::string* error);

}  // namespace duvo::container
