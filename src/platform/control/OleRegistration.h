// The framework's registration helpers: what a module's DllRegisterServer
// and DllUnregisterServer write into the registry and remove from it, under
// HKEY_CLASSES_ROOT (the type library's keys are in
// platform/ole/TypeLibRegistry.h).
//
// A control class (AfxOleRegisterControlClass):
//   <ProgID>                        @ = its user type name
//   <ProgID>\CLSID                  @ = "{class id}"
//   CLSID\{class id}                @ = its user type name
//   CLSID\{class id}\ProgID         @ = <ProgID>
//   CLSID\{class id}\InprocServer32 @ = the module's absolute path,
//                                   "ThreadingModel" = "Apartment" with
//                                   afxRegApartmentThreading
//   CLSID\{class id}\Control        (the key alone)
//   CLSID\{class id}\MiscStatus     @ = "0"
//   CLSID\{class id}\MiscStatus\1   @ = its miscellaneous status, in decimal
//   CLSID\{class id}\ToolboxBitmap32 @ = "<module's path>, <bitmap id>"
//   CLSID\{class id}\TypeLib        @ = "{LIBID}"
//   CLSID\{class id}\Version        @ = "<major>.<minor>"
// A property page class (AfxOleRegisterPropertyPageClass): CLSID\{class id}
// with its user type name and InprocServer32 as above.
//
// Each helper gives FALSE when it could not do all of it, the reason then in
// GetLastErrorText; what it wrote before stays.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/kernel/Module.h"
#include "platform/ole/Guid.h"

// Registration flags.
inline constexpr int afxRegDefault = 0x0;
inline constexpr int afxRegApartmentThreading = 0x2;

// Registers the type library of the module hInstance (its resource TYPELIB
// 1, read from the file pszFileName, the module's own when null), which must
// be tlid; its help folder is pszHelpDir, the module's folder when null.
BOOL AfxOleRegisterTypeLib(HINSTANCE hInstance, REFGUID tlid, LPCTSTR pszFileName = nullptr,
                           LPCTSTR pszHelpDir = nullptr);
// Removes the registration of version wVerMajor.wVerMinor of the library
// tlid in every locale (every version when wVerMajor is 0), and the
// library's key once no version is left. Nothing registered is no failure.
BOOL AfxOleUnregisterTypeLib(REFGUID tlid, WORD wVerMajor = 0, WORD wVerMinor = 0);

// Registers a control class of the module hInstance: its user type name is
// its string resource idTypeName, its toolbox image its bitmap resource
// idBitmap, its type library tlid version wVerMajor.wVerMinor.
BOOL AfxOleRegisterControlClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID, UINT idTypeName,
                                UINT idBitmap, int nRegFlags, DWORD dwMiscStatus, REFGUID tlid,
                                WORD wVerMajor, WORD wVerMinor);
// Registers a property page class of the module hInstance, its user type
// name its string resource idTypeName.
BOOL AfxOleRegisterPropertyPageClass(HINSTANCE hInstance, REFCLSID clsid, UINT idTypeName, int nRegFlags = 0);
// Removes the keys of the class clsid, and of its ProgID when not null.
// Nothing registered is no failure.
BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCTSTR pszProgID);
