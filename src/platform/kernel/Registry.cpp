/*
 * Offers the classic registry functions over a store that is read through a view and altered
 * through a change. A handle is only a remembered path: PathOf turns it into a full path, and the
 * store is then asked again whether the key exists, which is how a key deleted behind an open
 * handle is noticed. Reads pass through WithView, writes through ChangeRegistry. The set of open
 * handles is the shared state, and its mutex is held only to look up, add or remove a handle, not
 * across a read or change of the store.
 */
#include "platform/kernel/Registry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/kernel/RegistryStore.h"

// An open key: its path from the root, as it was opened.
struct duvo::kernel::KeyHandle {
    std::string path;
};

namespace {

using duvo::kernel::ChangeRegistry;
using duvo::kernel::ReadRegistry;
using duvo::kernel::RegistryChange;
using duvo::kernel::RegistryTree;
using duvo::kernel::RegistryValue;
using duvo::kernel::RegistryView;
using duvo::kernel::SetLastError;

std::mutex g_mutex;
// Owns the opened handles: Open adds them and RegCloseKey deletes them. The roots are never in it.
std::unordered_set<HKEY> g_open;

// The roots are fixed numbers cast to pointers, not real objects, so they must be recognised here
// before anything reads through a handle.
std::optional<std::string> RootName(HKEY key) {
    if (key == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
    if (key == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    return std::nullopt;
}

// The path of hKey's subkey, or the failure.
LONG PathOf(HKEY key, LPCSTR subKey, std::string* path) {
    // HKEY_CURRENT_USER with the subkey "A\B" gives "HKEY_CURRENT_USER\A\B"; a null or empty
    // subkey gives the key's own path.
    if (std::optional<std::string> root = RootName(key)) {
        *path = *root;
    } else {
        // Membership is checked before key->path is read, since a closed handle points to freed
        // memory. The path is copied under the lock so that RegCloseKey cannot delete the key
        // meanwhile.
        const std::lock_guard lock(g_mutex);
        if (!g_open.contains(key))
            return static_cast<LONG>(SetLastError(ERROR_INVALID_HANDLE, "not an open key"));
        *path = key->path;
    }
    if (subKey && *subKey) *path += std::string("\\") + subKey;
    if (!RegistryTree::IsValidPath(*path)) {
        return static_cast<LONG>(SetLastError(ERROR_INVALID_PARAMETER, "not a key name: " + *path));
    }
    return ERROR_SUCCESS;
}

// Does not check that the key exists; callers do that, or create it, first.
LONG Open(std::string path, PHKEY result) {
    auto key = std::make_unique<duvo::kernel::KeyHandle>(duvo::kernel::KeyHandle{std::move(path)});
    const std::lock_guard lock(g_mutex);
    *result = key.release();
    g_open.insert(*result);
    return ERROR_SUCCESS;
}

// The code tells the two cases apart: ERROR_FILE_NOT_FOUND for a key the caller named,
// ERROR_KEY_DELETED for the one behind its handle.
LONG Missing(DWORD code, const std::string& path) {
    return static_cast<LONG>(SetLastError(code, "no key " + path));
}

// Reads the registry and runs f on it.
template <class F>
LONG WithView(F f) {
    // The view lives until f returns, so f must copy out whatever it keeps. When the read fails, f
    // does not run.
    std::unique_ptr<RegistryView> view;
    const DWORD read = ReadRegistry(&view);
    if (read != ERROR_SUCCESS) return static_cast<LONG>(read);
    return f(*view);
}

}  // namespace

LONG RegOpenKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM, PHKEY phkResult) {
    // The result is cleared before the later steps can fail, so after their errors the caller
    // holds null and not an old handle.
    if (!phkResult) return static_cast<LONG>(SetLastError(ERROR_INVALID_PARAMETER, "no room for the key"));
    *phkResult = nullptr;
    std::string path;
    LONG result = PathOf(hKey, lpSubKey, &path);
    if (result != ERROR_SUCCESS) return result;
    return WithView([&](const RegistryView& view) {
        if (!view.HasKey(path)) return Missing(ERROR_FILE_NOT_FOUND, path);
        return Open(view.PathOf(path), phkResult);
    });
}

LONG RegCreateKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM, const void*, PHKEY phkResult,
                    LPDWORD lpdwDisposition) {
    if (!phkResult) return static_cast<LONG>(SetLastError(ERROR_INVALID_PARAMETER, "no room for the key"));
    *phkResult = nullptr;
    std::string parent;
    std::string path;
    // The handle's own path is kept apart from the target's, because the change must check that
    // the first still exists before it makes the second.
    LONG result = PathOf(hKey, nullptr, &parent);
    if (result == ERROR_SUCCESS) result = PathOf(hKey, lpSubKey, &path);
    if (result != ERROR_SUCCESS) return result;
    bool existed = false;
    result = static_cast<LONG>(ChangeRegistry([&](RegistryChange& change) {
        // Without this check, creating a subkey would bring back a deleted parent, since missing
        // parents are made too. With no subkey both paths are equal, so a deleted key is not
        // remade through its old handle.
        if (!change.HasKey(parent)) return DWORD{ERROR_KEY_DELETED};
        // Asked before CreateKey, so that the disposition tells how things stood before this call.
        existed = change.HasKey(path);
        change.Written().CreateKey(change.PathOf(path));
        return DWORD{ERROR_SUCCESS};
    }));
    if (result == ERROR_KEY_DELETED) return Missing(ERROR_KEY_DELETED, parent);
    if (result != ERROR_SUCCESS) return result;
    if (lpdwDisposition) *lpdwDisposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    return Open(path, phkResult);
}

LONG RegSetValueEx(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
    std::string path;
    LONG result = PathOf(hKey, nullptr, &path);
    if (result != ERROR_SUCCESS) return result;
    RegistryValue value;
    value.name = lpValueName ? lpValueName : "";
    value.type = dwType;
    // An empty name means the default value and skips the name check.
    if (!value.name.empty() && !RegistryTree::IsValidName(value.name)) {
        return static_cast<LONG>(SetLastError(ERROR_INVALID_PARAMETER, "not a value name: " + value.name));
    }
    const auto* bytes = reinterpret_cast<const char*>(lpData);
    // The text ends at the first NUL or at cbData: the bytes "ab", NUL, "c" with cbData 4 store
    // "ab". Null data is accepted only with cbData 0, as an empty text.
    if (dwType == REG_SZ && (lpData || cbData == 0)) {
        value.text.assign(bytes ? bytes : "", bytes ? strnlen(bytes, cbData) : 0);
    } else if (dwType == REG_DWORD && lpData && cbData == sizeof(DWORD)) {
        // Copied bytewise because lpData need not be aligned for a DWORD.
        std::memcpy(&value.number, lpData, sizeof(DWORD));
    } else {
        return static_cast<LONG>(
            SetLastError(ERROR_INVALID_PARAMETER, "a value is a REG_SZ text or a REG_DWORD of 4 bytes"));
    }
    // The value is complete and checked by now, so bad arguments never start a change.
    result = static_cast<LONG>(ChangeRegistry([&](RegistryChange& change) {
        if (!change.HasKey(path)) return DWORD{ERROR_KEY_DELETED};
        change.Written().SetValue(change.PathOf(path), value);
        return DWORD{ERROR_SUCCESS};
    }));
    return result == ERROR_KEY_DELETED ? Missing(ERROR_KEY_DELETED, path) : result;
}

LONG RegQueryValueEx(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                     LPDWORD lpcbData) {
    std::string path;
    LONG result = PathOf(hKey, nullptr, &path);
    if (result != ERROR_SUCCESS) return result;
    const std::string name = lpValueName ? lpValueName : "";
    return WithView([&](const RegistryView& view) -> LONG {
        if (!view.HasKey(path)) return Missing(ERROR_KEY_DELETED, path);
        const RegistryValue* value = view.FindValue(path, name);
        if (!value) {
            return static_cast<LONG>(SetLastError(ERROR_FILE_NOT_FOUND,
                                                  "no value " + (name.empty() ? "@" : name) + " in " + path));
        }
        std::string bytes;
        if (value->type == REG_DWORD) {
            bytes.assign(reinterpret_cast<const char*>(&value->number), sizeof(DWORD));
        } else {
            // The NUL is part of the data and of its size, so "abc" counts 4 bytes.
            bytes = value->text + '\0';
        }
        if (lpType) *lpType = value->type;
        if (!lpcbData) return lpData ? static_cast<LONG>(ERROR_INVALID_PARAMETER) : ERROR_SUCCESS;
        // The caller's room is saved before the needed size replaces it. With "abc" and room 3,
        // *lpcbData becomes 4, nothing is copied and ERROR_MORE_DATA returns.
        const DWORD room = *lpcbData;
        *lpcbData = static_cast<DWORD>(bytes.size());
        if (!lpData) return ERROR_SUCCESS;
        if (room < bytes.size()) return static_cast<LONG>(ERROR_MORE_DATA);
        std::copy(bytes.begin(), bytes.end(), lpData);
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD, LPSTR lpClass,
                  LPDWORD lpcchClass, PFILETIME lpftLastWriteTime) {
    std::string path;
    LONG result = PathOf(hKey, nullptr, &path);
    if (result != ERROR_SUCCESS) return result;
    if (!lpName || !lpcchName)
        return static_cast<LONG>(SetLastError(ERROR_INVALID_PARAMETER, "no room for the name"));
    return WithView([&](const RegistryView& view) -> LONG {
        if (!view.HasKey(path)) return Missing(ERROR_KEY_DELETED, path);
        const std::vector<std::string> names = view.SubkeyNames(path);
        // The names are listed again on each call, so an index is only a position: once "a" is
        // gone from "a", "b", "c", index 0 means "b". Deleting while counting upwards therefore
        // skips keys.
        if (dwIndex >= names.size()) return static_cast<LONG>(ERROR_NO_MORE_ITEMS);
        const std::string& name = names[dwIndex];
        // Equal is too small because the NUL needs a byte: "abc" needs room for 4. On this return
        // *lpcchName stays as it was.
        if (*lpcchName <= name.size()) return static_cast<LONG>(ERROR_MORE_DATA);
        std::memcpy(lpName, name.c_str(), name.size() + 1);
        *lpcchName = static_cast<DWORD>(name.size());
        // Keys have no class or write time here, so these outputs are blanked instead of left
        // unset.
        if (lpClass && lpcchClass && *lpcchClass > 0) *lpClass = '\0';
        if (lpcchClass) *lpcchClass = 0;
        if (lpftLastWriteTime) *lpftLastWriteTime = {};
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteKey(HKEY hKey, LPCSTR lpSubKey) {
    // Null is refused, while "" passes and names the handle's own key.
    if (!lpSubKey) return static_cast<LONG>(SetLastError(ERROR_INVALID_PARAMETER, "no key named"));
    std::string path;
    LONG result = PathOf(hKey, lpSubKey, &path);
    if (result != ERROR_SUCCESS) return result;
    // The checks run inside the change, on the same state that DeleteKey then alters. Open handles
    // to the key stay in g_open and must still be closed.
    return static_cast<LONG>(ChangeRegistry([&](RegistryChange& change) {
        if (!change.HasKey(path)) return SetLastError(ERROR_FILE_NOT_FOUND, "no key " + path);
        if (RegistryTree::IsRoot(path)) return SetLastError(ERROR_ACCESS_DENIED, "a root cannot be deleted");
        if (!change.SubkeyNames(path).empty()) {
            return SetLastError(ERROR_ACCESS_DENIED, "the key " + path + " has subkeys");
        }
        // False means the key was seen by HasKey but the written file did not hold it.
        if (!change.Written().DeleteKey(path)) {
            return SetLastError(
                ERROR_ACCESS_DENIED,
                "the key " + path + " is in a registry file that this process does not write");
        }
        return DWORD{ERROR_SUCCESS};
    }));
}

LONG RegCloseKey(HKEY hKey) {
    if (RootName(hKey)) return ERROR_SUCCESS;
    const std::lock_guard lock(g_mutex);
    // Erasing first makes a second close of the same handle fail here instead of deleting it
    // twice.
    if (!g_open.erase(hKey)) return static_cast<LONG>(SetLastError(ERROR_INVALID_HANDLE, "not an open key"));
    delete hKey;
    return ERROR_SUCCESS;
}
