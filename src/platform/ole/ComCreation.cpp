/*
 * Turns a ProgID or class id into live objects. CoCreateInstance goes through CoGetClassObject,
 * which tries the class objects registered in this process and then the registry's module, loads
 * it and calls its DllGetClassObject. Two lists under g_mutex carry the state: loaded modules and
 * registered class objects. The mutex is not recursive, so module and object code is called with
 * it released. Failures of the registry and module steps go through Fail, which leaves a text for
 * GetLastErrorText.
 */
#include "ComCreation.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "ComPtr.h"
#include "IClassFactory.h"
#include "Utf16.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/RegistryHelpers.h"

namespace {

using duvo::kernel::GetLastErrorText;
using duvo::kernel::ReadKeyText;

using GetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void**);
using CanUnloadNowFunction = HRESULT (*)();

// Records hr and text as the last error and hands hr back, so a caller can report and return in
// one statement.
HRESULT Fail(HRESULT hr, std::string text) {
    duvo::kernel::SetLastError(static_cast<DWORD>(hr), std::move(text));
    return hr;
}

// The modules CoGetClassObject loaded, one reference each.
std::mutex g_mutex;
std::vector<HMODULE> g_modules;

// The class objects the program registered, in the order registered.
struct Registered {
    DWORD cookie;
    CLSID clsid;
    duvo::ole::ComPtr<IUnknown> object;
};
// Guarded by g_mutex, as is g_lastCookie.
std::vector<Registered> g_registered;
DWORD g_lastCookie = 0;

// The registered class object of clsid, or null.
duvo::ole::ComPtr<IUnknown> RegisteredObject(REFCLSID clsid) {
    // The returned ComPtr holds its own reference, so the object survives a revoke that comes
    // right after the lock is dropped. If a class is registered twice, the earlier registration
    // answers until it is revoked.
    const std::lock_guard lock(g_mutex);
    for (const Registered& r : g_registered) {
        if (r.clsid == clsid) return r.object;
    }
    return nullptr;
}

// The module at path, loaded once for every CoGetClassObject.
HMODULE ModuleOf(const std::string& path) {
    // Loaded before the lock is taken, because loading can run the module's own initializers.
    // Every successful LoadLibrary adds a reference, so a second load of the same module raises
    // its count from 1 to 2 and the FreeLibrary below brings it back to 1.
    const HMODULE module = LoadLibrary(path.c_str());
    if (!module) return nullptr;
    const std::lock_guard lock(g_mutex);
    if (std::find(g_modules.begin(), g_modules.end(), module) != g_modules.end()) {
        FreeLibrary(module);
    } else {
        g_modules.push_back(module);
    }
    return module;
}

}  // namespace

HRESULT CLSIDFromProgID(LPCOLESTR progID, CLSID* clsid) {
    if (!progID || !clsid) return E_INVALIDARG;
    const std::string name = duvo::ole::Utf16ToUtf8(progID);
    // The name becomes part of a key path below, so it is checked first.
    if (!duvo::kernel::RegistryTree::IsValidName(name))
        return Fail(CO_E_CLASSSTRING, "not a ProgID: " + name);
    std::string text;
    // The null value name reads the key's default value. *clsid is written only once the text has
    // parsed, so a failure leaves the caller's value alone.
    const LONG result = ReadKeyText(HKEY_CLASSES_ROOT, name + "\\CLSID", nullptr, &text);
    if (result == static_cast<LONG>(ERROR_FILE_NOT_FOUND)) {
        return Fail(CO_E_CLASSSTRING, "no class is registered as " + name);
    }
    // GetLastErrorText is evaluated before Fail runs, so the registry's own text is kept under the
    // new code.
    if (result != ERROR_SUCCESS) return Fail(REGDB_E_READREGDB, GetLastErrorText());
    const auto parsed = duvo::ole::ParseGuid(text);
    if (!parsed)
        return Fail(CO_E_CLASSSTRING, "the class id registered for " + name + " is no class id: " + text);
    *clsid = *parsed;
    return S_OK;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD clsContext, void* serverInfo, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (serverInfo) return E_INVALIDARG;
    const std::string name = duvo::ole::FormatGuid(clsid);
    if (clsContext & CLSCTX_INPROC_SERVER) {
        // The local reference keeps the class object alive during QueryInterface, which runs
        // without the lock.
        if (const duvo::ole::ComPtr<IUnknown> registered = RegisteredObject(clsid))
            return registered->QueryInterface(iid, object);
    }
    // Tests one bit: CLSCTX_ALL (0x17) contains 0x1 and goes on, while CLSCTX_LOCAL_SERVER (0x4)
    // alone ends here.
    if (!(clsContext & CLSCTX_INPROC_SERVER)) {
        return Fail(REGDB_E_CLASSNOTREG,
                    "only in-process servers are served, and none was asked for " + name);
    }
    std::string path;
    const LONG result = ReadKeyText(HKEY_CLASSES_ROOT, "CLSID\\" + name + "\\InprocServer32", nullptr, &path);
    if (result == static_cast<LONG>(ERROR_FILE_NOT_FOUND)) {
        return Fail(REGDB_E_CLASSNOTREG, "the class " + name + " has no in-process server registered");
    }
    if (result != ERROR_SUCCESS) return Fail(REGDB_E_READREGDB, GetLastErrorText());
    const HMODULE module = ModuleOf(path);
    if (!module) return Fail(CO_E_DLLNOTFOUND, GetLastErrorText());
    const auto get = reinterpret_cast<GetClassObjectFunction>(GetProcAddress(module, "DllGetClassObject"));
    // The module stays in g_modules even when this fails; unloading is left to
    // CoFreeUnusedLibraries.
    if (!get) return Fail(CO_E_ERRORINDLL, GetLastErrorText());
    return get(clsid, iid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD clsContext, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    duvo::ole::ComPtr<IClassFactory> factory;
    // The factory is held just for this call; its reference is released on return, whether or not
    // CreateInstance succeeds.
    const HRESULT hr = CoGetClassObject(clsid, clsContext, nullptr, IID_IClassFactory,
                                        reinterpret_cast<void**>(factory.Out()));
    if (FAILED(hr)) return hr;
    return factory->CreateInstance(outer, iid, object);
}

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD clsContext, DWORD flags,
                              DWORD* cookie) {
    if (!classObject || !cookie) return E_POINTER;
    *cookie = 0;
    if (!(clsContext & CLSCTX_INPROC_SERVER) || flags != REGCLS_MULTIPLEUSE) return E_INVALIDARG;
    const std::lock_guard lock(g_mutex);
    // Cookies count up from 1, so the 0 stored in *cookie above marks a call that registered
    // nothing.
    g_registered.push_back({++g_lastCookie, clsid, duvo::ole::ComPtr<IUnknown>(classObject)});
    *cookie = g_lastCookie;
    return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
    duvo::ole::ComPtr<IUnknown> revoked;
    {
        const std::lock_guard lock(g_mutex);
        const auto it = std::find_if(g_registered.begin(), g_registered.end(),
                                     [cookie](const Registered& r) { return r.cookie == cookie; });
        if (it == g_registered.end()) return CO_E_OBJNOTREG;
        // Moved out before the erase, which would otherwise release the object while the lock is
        // held.
        revoked = std::move(it->object);
        g_registered.erase(it);
    }
    // Released outside the lock: the object may create or revoke others.
    return S_OK;
}

void CoFreeUnusedLibraries() {
    std::vector<HMODULE> modules;
    {
        const std::lock_guard lock(g_mutex);
        // Works on a copy, since DllCanUnloadNow and the unloading run module code that may call
        // back into functions taking g_mutex.
        modules = g_modules;
    }
    for (const HMODULE module : modules) {
        const auto canUnload =
            reinterpret_cast<CanUnloadNowFunction>(GetProcAddress(module, "DllCanUnloadNow"));
        // A module without DllCanUnloadNow cannot say that it is unused, so it stays loaded.
        if (!canUnload || canUnload() != S_OK) continue;
        {
            const std::lock_guard lock(g_mutex);
            std::erase(g_modules, module);
        }
        FreeLibrary(module);
    }
}
