/*
 * Lets callers work on a key by its root and path without handling open keys themselves. Functions
 * that open a key do so through a holder that closes it on every return path, and they pass back
 * the code of the first call that fails. Deleting a tree is built on the listing of subkeys and
 * calls itself for each name found.
 */
#include "platform/kernel/RegistryHelpers.h"

namespace duvo::kernel {
namespace {

// An open key, closed with its holder.
class HeldKey {
public:
    HeldKey() = default;
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey() {
        if (m_key) RegCloseKey(m_key);
    }
    // Meant to be filled once per holder: a second handle written here would replace the first,
    // which would then not be closed.
    PHKEY Out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

}  // namespace

LONG CreateKey(HKEY root, const std::string& subKey) {
    HeldKey key;
    return RegCreateKeyEx(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                          key.Out(), nullptr);
}

LONG SetKeyText(HKEY root, const std::string& subKey, LPCSTR name, const std::string& text) {
    HeldKey key;
    const LONG result = RegCreateKeyEx(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                       nullptr, key.Out(), nullptr);
    if (result != ERROR_SUCCESS) return result;
    return RegSetValueEx(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1));
}

LONG ReadKeyText(HKEY root, const std::string& subKey, LPCSTR name, std::string* text) {
    HeldKey key;
    LONG result = RegOpenKeyEx(root, subKey.c_str(), 0, KEY_READ, key.Out());
    if (result != ERROR_SUCCESS) return result;
    DWORD type = 0;
    DWORD size = 0;
    // Asks without a buffer first, to learn the type and the size in bytes for the buffer below.
    result = RegQueryValueEx(key.get(), name, nullptr, &type, nullptr, &size);
    if (result != ERROR_SUCCESS) return result;
    if (type != REG_SZ) {
        return static_cast<LONG>(
            SetLastError(ERROR_FILE_NOT_FOUND, "the value of " + subKey + " is no text"));
    }
    std::string data(size, '\0');
    result = RegQueryValueEx(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()), &size);
    if (result != ERROR_SUCCESS) return result;
    // The size counts the closing NUL that SetKeyText stores: "abc" is held as 4 bytes and comes
    // back as 3.
    data.resize(size > 0 ? size - 1 : 0);
    *text = std::move(data);
    return ERROR_SUCCESS;
}

LONG DeleteKeyTree(HKEY root, const std::string& subKey) {
    std::vector<std::string> names;
    LONG result = SubkeyNames(root, subKey, &names);
    if (result != ERROR_SUCCESS) return result;
    // Subkeys go first, because RegistryTree::DeleteKey refuses a key that still has some. A
    // failure midway does not bring back those already deleted.
    for (const std::string& name : names) {
        result = DeleteKeyTree(root, subKey + "\\" + name);
        if (result != ERROR_SUCCESS) return result;
    }
    result = RegDeleteKey(root, subKey.c_str());
    return result == static_cast<LONG>(ERROR_FILE_NOT_FOUND) ? ERROR_SUCCESS : result;
}

LONG SubkeyNames(HKEY root, const std::string& subKey, std::vector<std::string>* names) {
    names->clear();
    HeldKey key;
    LONG result = RegOpenKeyEx(root, subKey.c_str(), 0, KEY_READ, key.Out());
    if (result == static_cast<LONG>(ERROR_FILE_NOT_FOUND)) return ERROR_SUCCESS;
    if (result != ERROR_SUCCESS) return result;
    char name[256];
    for (DWORD index = 0;; ++index) {
        // Set anew in each round, since the call takes the room of the buffer here and gives back
        // the length of the name.
        DWORD room = sizeof name;
        result = RegEnumKeyEx(key.get(), index, name, &room, nullptr, nullptr, nullptr, nullptr);
        if (result == static_cast<LONG>(ERROR_NO_MORE_ITEMS)) return ERROR_SUCCESS;
        if (result != ERROR_SUCCESS) return result;
        names->emplace_back(name, room);
    }
}

}  // namespace duvo::kernel
