/*
 * Makes controls through their class factory and prints the type library behind one.
 * RegisteredClassFactory goes from the ProgID to the class id to the factory, and CreateControl
 * asks a factory it is given for a new object, so one factory can serve many controls.
 * DescribeTypeLibrary starts from a finished object and asks it for its class and the library
 * containing that class. On failure each returns an empty result with the reason in *error.
 */
#include "ControlFactory.h"

#include "platform/control/COleControl.h"
#include "platform/kernel/LastError.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeLib.h"
#include "platform/ole/TypeLibraryPrinter.h"

namespace duvo::run {

ole::ComPtr<IClassFactory> RegisteredClassFactory(std::string* error) {
    // Cleared so that the text added to the message below belongs to this attempt.
    kernel::SetLastError(ERROR_SUCCESS, "");
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(kControlProgID, &clsid);
    ole::ComPtr<IClassFactory> factory;
    // The factory is asked for only when the ProgID was found; hr then holds the first failure of
    // the two steps, and one test covers both.
    if (SUCCEEDED(hr)) {
        hr = CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                              reinterpret_cast<void**>(factory.Out()));
    }
    if (FAILED(hr)) {
        *error = "cannot create the control: " + ole::DescribeHResult(hr);
        if (!kernel::GetLastErrorText().empty()) *error += ": " + kernel::GetLastErrorText();
        return {};
    }
    return factory;
}

CreatedControl CreateControl(IClassFactory* factory, std::string* error) {
    kernel::SetLastError(ERROR_SUCCESS, "");
    CreatedControl created;
    // The null first argument means that the object is not aggregated into another. The factory
    // itself is used untested, so it must not be null.
    const HRESULT hr =
        factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(created.dispatch.Out()));
    if (FAILED(hr)) {
        *error = "cannot create the control: " + ole::DescribeHResult(hr);
        if (!kernel::GetLastErrorText().empty()) *error += ": " + kernel::GetLastErrorText();
        return {};
    }
    // Looks for the C++ control behind the automation interface, which takes an object living in
    // this process. An object of another kind gives null and is released when created goes out of
    // scope.
    created.window = dynamic_cast<COleControl*>(created.dispatch.get());
    if (!created.window) {
        *error = "the object made for the control's class is not a control";
        return {};
    }
    return created;
}

std::string DescribeTypeLibrary(IDispatch* control, std::string* error) {
    const auto info = ole::ComPtr<IDispatch>(control).As<IProvideClassInfo>();
    ole::ComPtr<ITypeInfo> type;
    ole::ComPtr<ITypeLib> library;
    UINT index = 0;
    // A control without IProvideClassInfo counts as E_NOINTERFACE, so that this and the failures
    // of the two calls end in the same message.
    HRESULT hr = info ? info->GetClassInfo(type.Out()) : E_NOINTERFACE;
    if (SUCCEEDED(hr)) hr = type->GetContainingTypeLib(library.Out(), &index);
    if (FAILED(hr)) {
        *error = "the control describes no type library: " + ole::DescribeHResult(hr);
        return {};
    }
    return ole::PrintTypeLibrary(library->GetLibrary());
}

}  // namespace duvo::run
