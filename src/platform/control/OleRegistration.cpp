/*
 * Writes and removes the registry entries for type libraries, control classes and property pages.
 * The class functions work out the module path and user type name first and give up before any
 * write when either is empty; then they set keys one after another and stop at the first failure.
 * RegisterServer is the step that control classes and property pages share. Removal works on whole
 * key trees, so it does not depend on which values were written under them.
 */
#include "platform/control/OleRegistration.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kernel/RegistryHelpers.h"
#include "platform/kernel/Resources.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/TypeLibLoader.h"
#include "platform/ole/TypeLibRegistry.h"

namespace {

using duvo::kernel::CreateKey;
using duvo::kernel::DeleteKeyTree;
using duvo::kernel::SetKeyText;

// An empty string stands for failure here, and the callers test for it before they touch the
// registry.
std::string ModulePath(HINSTANCE instance) {
    char path[4096];
    return GetModuleFileName(instance, path, sizeof path) ? path : "";
}

// LoadString gives the number of characters copied, so 0 covers both a missing string and an empty
// one. Either way the error is recorded here and the empty result tells the caller to stop.
std::string TypeName(HINSTANCE instance, UINT id) {
    char name[256];
    if (LoadString(instance, id, name, sizeof name) > 0) return name;
    duvo::kernel::SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND,
                               "the module has no user type name: no string " + std::to_string(id));
    return "";
}

BOOL RegisterServer(const std::string& clsidKey, const std::string& path, int nRegFlags) {
    const std::string server = clsidKey + "\\InprocServer32";
    // A null value name writes the key's default value, shown as @ in the header's table.
    if (SetKeyText(HKEY_CLASSES_ROOT, server, nullptr, path) != ERROR_SUCCESS) return FALSE;
    // The flag is tested as a bit, so other bits in nRegFlags do not matter. Without it no
    // threading model is written.
    if ((nRegFlags & afxRegApartmentThreading) &&
        SetKeyText(HKEY_CLASSES_ROOT, server, "ThreadingModel", "Apartment") != ERROR_SUCCESS) {
        return FALSE;
    }
    return TRUE;
}

// Decimal, unlike the key names in AfxOleUnregisterTypeLib: version 1, 10 gives "1.10" here and
// "1.a" there.
std::string Version(WORD major, WORD minor) { return std::to_string(major) + "." + std::to_string(minor); }

}  // namespace

BOOL AfxOleRegisterTypeLib(HINSTANCE hInstance, REFGUID tlid, LPCTSTR pszFileName, LPCTSTR pszHelpDir) {
    const std::string path = pszFileName ? pszFileName : ModulePath(hInstance);
    if (path.empty()) return FALSE;
    duvo::ole::ComPtr<ITypeLib> library;
    if (FAILED(LoadTypeLib(path.c_str(), library.Out()))) return FALSE;
    // The id is compared before anything is registered, so a file holding another library leaves
    // the registry unchanged.
    if (library->GetLibrary().libid != tlid) {
        duvo::kernel::SetLastError(ERROR_INVALID_PARAMETER,
                                   "the type library of " + path + " is " +
                                       duvo::ole::FormatGuid(library->GetLibrary().libid) + ", not " +
                                       duvo::ole::FormatGuid(tlid));
        return FALSE;
    }
    const std::string helpDir = pszHelpDir ? pszHelpDir : std::filesystem::path(path).parent_path().string();
    return SUCCEEDED(RegisterTypeLib(library.get(), path.c_str(), helpDir.c_str()));
}

BOOL AfxOleUnregisterTypeLib(REFGUID tlid, WORD wVerMajor, WORD wVerMinor) {
    const std::string key = "TypeLib\\" + duvo::ole::FormatGuid(tlid);
    // With major 0 the whole library key goes and wVerMinor is ignored.
    if (wVerMajor == 0) return DeleteKeyTree(HKEY_CLASSES_ROOT, key) == ERROR_SUCCESS;
    char version[16];
    // Version keys under TypeLib are named in hexadecimal: major 16, minor 10 is the key "10.a".
    std::snprintf(version, sizeof version, "%x.%x", wVerMajor, wVerMinor);
    if (DeleteKeyTree(HKEY_CLASSES_ROOT, key + "\\" + version) != ERROR_SUCCESS) return FALSE;
    std::vector<std::string> left;
    if (duvo::kernel::SubkeyNames(HKEY_CLASSES_ROOT, key, &left) != ERROR_SUCCESS) return FALSE;
    // Another version still registered keeps the library's key; the key is deleted only when its
    // last subkey has gone.
    return !left.empty() || DeleteKeyTree(HKEY_CLASSES_ROOT, key) == ERROR_SUCCESS;
}

BOOL AfxOleRegisterControlClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID, UINT idTypeName,
                                UINT idBitmap, int nRegFlags, DWORD dwMiscStatus, REFGUID tlid,
                                WORD wVerMajor, WORD wVerMinor) {
    const std::string path = ModulePath(hInstance);
    const std::string name = TypeName(hInstance, idTypeName);
    if (path.empty() || name.empty() || !pszProgID) return FALSE;
    const std::string progID = pszProgID;
    const std::string clsidText = duvo::ole::FormatGuid(clsid);
    const std::string key = "CLSID\\" + clsidText;
    const HKEY root = HKEY_CLASSES_ROOT;
    // Each && runs the next write only after the previous one succeeded, so the order here decides
    // what is left behind on a failure. AfxOleUnregisterClass clears such a partial registration,
    // since it deletes both trees whole.
    return SetKeyText(root, progID, nullptr, name) == ERROR_SUCCESS &&
           SetKeyText(root, progID + "\\CLSID", nullptr, clsidText) == ERROR_SUCCESS &&
           SetKeyText(root, key, nullptr, name) == ERROR_SUCCESS &&
           SetKeyText(root, key + "\\ProgID", nullptr, progID) == ERROR_SUCCESS &&
           RegisterServer(key, path, nRegFlags) && CreateKey(root, key + "\\Control") == ERROR_SUCCESS &&
           SetKeyText(root, key + "\\MiscStatus", nullptr, "0") == ERROR_SUCCESS &&
           SetKeyText(root, key + "\\MiscStatus\\1", nullptr, std::to_string(dwMiscStatus)) ==
               ERROR_SUCCESS &&
           SetKeyText(root, key + "\\ToolboxBitmap32", nullptr, path + ", " + std::to_string(idBitmap)) ==
               ERROR_SUCCESS &&
           SetKeyText(root, key + "\\TypeLib", nullptr, duvo::ole::FormatGuid(tlid)) == ERROR_SUCCESS &&
           SetKeyText(root, key + "\\Version", nullptr, Version(wVerMajor, wVerMinor)) == ERROR_SUCCESS;
}

BOOL AfxOleRegisterPropertyPageClass(HINSTANCE hInstance, REFCLSID clsid, UINT idTypeName, int nRegFlags) {
    const std::string path = ModulePath(hInstance);
    const std::string name = TypeName(hInstance, idTypeName);
    if (path.empty() || name.empty()) return FALSE;
    const std::string key = "CLSID\\" + duvo::ole::FormatGuid(clsid);
    return SetKeyText(HKEY_CLASSES_ROOT, key, nullptr, name) == ERROR_SUCCESS &&
           RegisterServer(key, path, nRegFlags);
}

BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCTSTR pszProgID) {
    if (DeleteKeyTree(HKEY_CLASSES_ROOT, "CLSID\\" + duvo::ole::FormatGuid(clsid)) != ERROR_SUCCESS)
        return FALSE;
    // Reached only once the class key is gone; a failure above leaves the ProgID tree in place.
    // Property pages register no ProgID, so null fits them.
    return !pszProgID || DeleteKeyTree(HKEY_CLASSES_ROOT, pszProgID) == ERROR_SUCCESS;
}
