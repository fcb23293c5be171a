// Type libraries and type information as objects over a shared description.
#pragma once

#include <memory>

#include "ComPtr.h"
#include "ITypeLib.h"

namespace duvo::ole {

ComPtr<ITypeLib> CreateTypeLib(std::shared_ptr<const TypeLibrary> library);

// The type information of the interface or class guid of library, or
// TYPE_E_ELEMENTNOTFOUND.
HRESULT GetTypeInfoOfGuid(std::shared_ptr<const TypeLibrary> library, REFGUID guid, ITypeInfo** info);

}  // namespace duvo::ole
