/*
 * Finds the control's class from its ProgID, creates it in process and prints its type library.
 * Failures come back as a text in *error with an empty result or false; on success *error is left
 * untouched.
 */
#include "ControlFactory.h"

#include "platform/kernel/LastError.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeLib.h"
#include "platform/ole/TypeLibraryPrinter.h"

namespace duvo::container {

bool FindControlClass(CLSID* clsid, std::string* error) {
    // Clears the last error first, so that one found after a failure does not stem from earlier
    // work.
    kernel::SetLastError(ERROR_SUCCESS, "");
    const HRESULT hr = CLSIDFromProgID(kControlProgID, clsid);
    if (FAILED(hr)) *error = CreationError(hr);
    return SUCCEEDED(hr);
}

std::string CreationError(HRESULT hr) { return "cannot create the control: " + ole::DescribeFailure(hr); }

CreatedControl CreateControl(std::string* error) {
    CLSID clsid;
    // FindControlClass has already filled *error here.
    if (!FindControlClass(&clsid, error)) return {};
    CreatedControl created;
    const HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                        reinterpret_cast<void**>(created.dispatch.Out()));
    if (FAILED(hr)) {
        *error = CreationError(hr);
        return {};
    }
    return created;
}

std::string DescribeTypeLibrary(IDispatch* control, std::string* error) {
    const auto info = ole::ComPtr<IDispatch>(control).As<IProvideClassInfo>();
    ole::ComPtr<ITypeInfo> type;
    ole::ComPtr<ITypeLib> library;
    UINT index = 0;
    // A control without IProvideClassInfo takes the same error path as a failed call.
    // GetContainingTypeLib also returns an index, which is not needed.
    HRESULT hr = info ? info->GetClassInfo(type.Out()) : E_NOINTERFACE;
    if (SUCCEEDED(hr)) hr = type->GetContainingTypeLib(library.Out(), &index);
    if (FAILED(hr)) {
        *error = "the control describes no type library: " + ole::DescribeHResult(hr);
        return {};
    }
    return ole::PrintTypeLibrary(library->GetLibrary());
}

}  // namespace duvo::container
